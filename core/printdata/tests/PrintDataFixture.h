#pragma once

#include "core/host/FunctionRegistry.h"
#include "core/prices/DiscountSettings.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/printdata/tests/TestPositions.h"
#include "core/project/ProjectData.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <vector>

// A project with the numbering of a new project and two discount groups:
//   (RG1, Hersteller): purchase 0.5 x list, selling 1 = 1.6 x purchase;
//   ("0", no producer), the free positions' group: every price is the list price.
// VAT 19 %.
class PrintDataFixture : public testing::Test {
protected:
    PrintDataFixture()
    {
        project.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
        discounts.Tax = 19.0;
        discounts.Entries.push_back({"Hersteller", "RG1", 1, 0.5, 1.6, 2, 1.2, 1, 1.1, 1});
        discounts.Entries.push_back({"", "0", 1, 1.0, 1.0, 1, 1.0, 1, 1.0, 1});
    }

    void Add(const testpositions::Position& position) { project.AppendPosition(testpositions::Blob(position)); }

    // Stores the position numbers that single-part rows name as their source.
    void Renumber()
    {
        CFunctionRegistry registry;
        project.Renumber(0, registry);
    }

    int BuildPositionRows(int priceFlags)
    {
        return builder.CreatePrintPositionData(rows, priceFlags, total, &exportRows, &sums);
    }

    CProjectData project;
    CDiscountSettings discounts;
    CPrintDataBuilder builder{project, discounts};
    platform::ScriptedMessages messages;

    std::vector<PrintRow> rows;
    std::vector<ExportRow> exportRows;
    std::vector<PriceGroupSum> sums;
    double total = -1.0;
};
