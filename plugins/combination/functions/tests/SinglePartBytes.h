#pragma once

#include "plugins/common/tests/ByteBuilder.h"

#include <string>

// A catalogue article as a single-part position shows it.
struct SinglePartArticle {
    std::string ArticleNr;
    std::string Text;
    std::string Ean;
    std::string Description; // the text, with the extra text in brackets when there is one
    std::string DiscountGroup;
    double Price = 0;
};

// The blob of a catalogue single part, written out from the tables: kind 3 with the article number as its
// private data, one line "Einzelteil: (number) text", the article as its one part, the price as the
// position's price, status 1. The stored number, when given, is the private data instead.
inline std::string SinglePartBlob(const SinglePartArticle& article, double amount, int manualNrFlag = 0,
                                  const std::string& manualNr = {}, const std::string& storedNumber = {})
{
    PartBytes part;
    part.Producer = "Orvex";
    part.ArticleNr = article.ArticleNr;
    part.EAN = article.Ean;
    part.Description = article.Description;
    part.ExtraValue = 1;
    part.ListPrice = article.Price;
    part.DiscountGroup = article.DiscountGroup;
    CommonPartBytes common;
    common.Flags = 0x81;
    common.Status = 1;
    common.RangeStart = 1;
    common.Price = article.Price;
    common.PriceDecimals = 2;
    common.Amount = amount;
    common.UnitType = 1;
    common.Lines = {"Einzelteil: (" + article.ArticleNr + ") " + article.Text};
    common.PartCount = 1;
    common.PartBytes = part.Bytes();
    common.ManualNrFlag = manualNrFlag;
    common.ManualNr = manualNr;
    const std::string& number = storedNumber.empty() ? article.ArticleNr : storedNumber;
    return BlobBytes(1, 1, 3, ByteBuilder().Int(1).String(number), common.Bytes());
}

// The catalogue of the plug-in's tests, and its article B-200.
inline const char* const kTestCatalog = R"(
Text | 1 | Testkatalog
Text | 2 | Orvex
Rabattgruppen | 10 | 20
Artikel | A-100 | Steckdose | 4,10 | 10
  EAN | 4012345000017
Artikel | B-200 | Wippe | 12,34 | 20 | mit Symbol
  EAN | 4012345000024
)";

inline SinglePartArticle TestArticleB200(double price = 12.34)
{
    return {"B-200", "Wippe", "4012345000024", "Wippe (mit Symbol)", "20", price};
}
