#pragma once

#include <string>

// One print form: a template file bound to a name, a document title and the options of one kind of document.
struct TemplateEntry {
    // Shown in the lists; not printed.
    std::string Name;
    // The document title, placeholder "#DOC_TITLE#".
    std::string DocTitle;
    // The template's file name, relative to the forms folder.
    std::string TemplateIniPath;
    // Print the single parts of the positions as rows; merge equal ones; without the outline of titles.
    bool PrintUnitsAsPositions = false;
    bool AddSamePositions = false;
    bool NoUnderPos = false;
    // The price display mode: 0 none, 1 list, 2 purchase, 4 selling price, plus 8 including VAT.
    int PriceMode = 1;
    // The closing rows: net, VAT, gross, closing text, one sum per discount group (with VAT or not).
    bool EndNetto = false;
    bool EndTax = false;
    bool EndBrutto = false;
    bool EndText = false;
    bool EndPGSum = false;
    bool EndPGSumWithTax = false;

    bool operator==(const TemplateEntry&) const = default;
};
