#pragma once

class CColorScheme;
class CDiscountSettings;
class CEditionPictures;
class CFunctionRegistry;
class CPlugInManager;
class CProgramSettings;

// What the position list takes from the application; everything outlives the view.
struct ListViewEnvironment {
    const CPlugInManager& PlugIns;     // the plug-in numbers of the kinds of position
    const CFunctionRegistry& Registry;
    const CProgramSettings& Settings;  // the column widths
    const CDiscountSettings& Discounts; // prices and the currency
    const CColorScheme& Scheme;
    const CEditionPictures& Pictures;  // the price-display pictures
};
