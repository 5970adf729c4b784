/*
 * Prices one combination in every programme pair the catalogue lists. For each pair, the pair's
 * insert and frame programmes are set on the same combination object, which is then evaluated
 * again. On return, the combination is left set to the last pair. Each row takes its names from
 * the catalogue and its price from BuildTexts, then blanks any names that repeat the group above.
 */
#include "plugins/combination/settingspage/PriceComparison.h"

#include "core/strings/FormatText.h"
#include "platform/Resources.h"
#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/functions/KombinationStatus.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

std::vector<PriceRow> BuildPriceRows(CKombination& kombination, const CFileHersteller& catalog,
                                     const platform::StringTable& strings, int priceMode)
{
    std::vector<PriceRow> rows;
    std::string lastProgramme, lastColour;
    for (const auto& [insertId, frameId] : catalog.GetProgrammePairs()) {
        // The caller's combination is changed in place, and its earlier programmes are not
        // restored.
        kombination.SetInsertProgramme(insertId);
        kombination.SetFrameProgramme(frameId);
        std::string programme, colour, frameFamily, frameColour;
        catalog.GetProgrammeNames(insertId, programme, colour);
        catalog.GetProgrammeNames(frameId, frameFamily, frameColour);
        kombination.Evaluate();

        std::string price;
        // Errors win over priceMode: in the tests, a pair whose evaluation fails shows the
        // not-possible text even with mode 0.
        if ((kombination.GetStateBits() & KombinationState::Error) != 0) {
            price = strings.Get(PlavoraString::PriceNotPossible);
        } else if (priceMode != 0) {
            double unitPrice = 0;
            DescriptionLineArray lines;
            UnitDataArray parts;
            kombination.BuildTexts(TextForm::Dialog, unitPrice, lines, parts);
            // Only the unit price from BuildTexts is used; the lines and parts are discarded.
            price = FormatPrice(unitPrice);
        }

        PriceRow& row = rows.emplace_back(PriceRow{programme, colour, frameColour, price});
        // The last programme and colour are updated only when the programme changes, so a colour
        // is compared with the group's first colour. For rows (A, x), (A, x), (A, y), the second
        // row blanks both names and the third blanks only A, because y differs from x.
        if (programme == lastProgramme) {
            row[0].clear();
            if (colour == lastColour)
                row[1].clear();
        } else {
            lastProgramme = programme;
            lastColour = colour;
        }
    }
    return rows;
}

} // namespace combination
