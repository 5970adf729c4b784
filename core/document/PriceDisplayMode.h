#pragma once

// The price display mode: 0 no price, 1 list price, 2 purchase price, 4 selling price, plus 8 when prices
// include VAT.
namespace PriceDisplayMode {

// The simple price switch: purchase -> selling -> list -> no price -> purchase. The VAT choice survives
// every step but the step to no price.
int NextSimpleMode(int mode);
// The mode of the price display dialog's answer: no price is 0 whatever the VAT box says.
int FromDialog(int price, bool withVat);

} // namespace PriceDisplayMode
