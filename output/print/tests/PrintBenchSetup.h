/*
 * Builds a project, discount settings and template large enough to time the layout of a long
 * print. The constructor fills the public members; sources is built from settings, project and
 * discounts, so those are declared above it. The form asks for the net closing row and the
 * discount-group sums besides the positions, and its price mode lacks the VAT flag 8, so the
 * project's total is taken as net.
 */
#pragma once

#include "core/placeholders/ReplaceString.h"
#include "core/prices/DiscountSettings.h"
#include "core/printdata/tests/TestPositions.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"
#include "output/forms/TemplateEntry.h"
#include "templates/model/PrintTemplate.h"

#include <string>
#include <utility>
#include <vector>

// Rooms of 18 combinations of two parts under a title, closed by their title sum; an A4 template of five
// columns with a header, a general row, title rows and the closing rows.
struct PrintBenchSetup {
    explicit PrintBenchSetup(int positions)
    {
        project.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
        discounts.Tax = 19.0;
        // A single discount entry, for the producer and group that both parts use.
        discounts.Entries.push_back({"Hersteller", "RG1", 1, 0.5, 1.6, 2, 1.2, 1, 1.1, 1});
        using namespace testpositions;
        // Every combination gets these same two parts, all in group RG1.
        const UnitDataArray parts{Part("Hersteller", "R1", "RG1", 3.5, 1.0), Part("Hersteller", "E1", "RG1", 12.25, 1.0)};
        int index = 0;
        // Each room takes 20 indices: its title, up to 18 combinations and its title sum, so 10000
        // positions make 500 rooms. The title sum is appended even for a room cut short, so a
        // count that is not a multiple of 20 gives one position more.
        while (index < positions) {
            const int title = index;
            project.AppendPosition(Blob(Title("Raum " + std::to_string(index))));
            ++index;
            for (int i = 0; i < 18 && index < positions; ++i, ++index)
                project.AppendPosition(
                    Blob(Catalogue(1, 2.0, parts, "Kombination 2-fach Rahmen reinweiss mit Wippe und Abdeckung")));
            // TitleSum gets the title's index and the index of the last position before the sum.
            project.AppendPosition(Blob(TitleSum(title, index - 1)));
            ++index;
        }
        // Font 0 for the positions and the net row, font 1 for the header and the title rows.
        printTemplate.Fonts = {LogFont{}, LogFont{10, 0, 0, 0, 700}};
        // Five columns over 1800 units; the description column is 1000 wide.
        for (const auto& [left, right] : {std::pair{0, 150}, {150, 300}, {300, 1300}, {1300, 1550}, {1550, 1800}})
            printTemplate.Columns.push_back({0, left, right});
        // The first page's work area starts at 900, following pages at 300; both end at 2700.
        printTemplate.WorkAreaSite1 = {150, 900, 1950, 2700};
        printTemplate.WorkAreaSite2 = {150, 300, 1950, 2700};
        // Every row definition keeps 10 units below it; the distance before stays at its default.
        const auto row = [](int typ, int id, std::vector<TemplateRowText> texts) {
            TemplateRowDef def;
            def.PlugInTyp = typ;
            def.PlugInPositionID = id;
            def.DistanceAfter = 10;
            def.Texts = std::move(texts);
            return def;
        };
        printTemplate.Rows = {
            row(0, 800, {{0, 0, 0, 1, "Pos"}, {1, 1, 1, 1, "Menge"}, {2, 2, 0, 1, "Text"}, {3, 3, 1, 1, "EP"},
                         {4, 4, 1, 1, "GP"}}),
            row(0, 0, {{0, 0, 0, 0, "#POS_NR#"}, {1, 1, 1, 0, "#POS_AMOUNT# #POS_UNIT#"},
                       {2, 2, 0, 0, "#POS_DESCRIPTION#"}, {3, 3, 1, 0, "#POS_EPRICE#"}, {4, 4, 1, 0, "#POS_GPRICE#"}}),
            row(2, 1, {{0, 0, 0, 1, "#POS_NR#"}, {2, 4, 0, 1, "#POS_DESCRIPTION#"}}),
            row(0, 1000, {{2, 2, 0, 0, "Netto"}, {4, 4, 1, 0, "#TOTALPRICE_NETTO#"}}),
        };
        form.PriceMode = 4;
        form.EndNetto = form.EndPGSum = true;
    }

    CProjectData project;
    CDiscountSettings discounts;
    CProgramSettings settings;
    PlaceholderSources sources{settings, project, discounts};
    CPrintTemplate printTemplate;
    TemplateEntry form;
};
