#include "core/position/PositionCodes.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/tests/ModelCatalog.h"
#include "plugins/combination/settingspage/PriceComparison.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

class PriceComparisonTest : public ::testing::Test {
protected:
    // A 1-gang combination of one device; the pairs to price come from the catalogue.
    CKombination& OneGang(std::int32_t deviceId)
    {
        kombination.SetType(PositionKind::Kombination);
        kombination.SetGangs(1);
        kombination.GetSegment(1)->DeviceId = deviceId;
        return kombination;
    }

    ModelCatalog model;
    CKombination kombination{model.katalog, model.strings, model.exe};
};

TEST_F(PriceComparisonTest, EveryPairIsPricedAndRepeatedNamesAreBlanked)
{
    // Pairs (11, 11), (11, 21), (21, 21): Lemra reinweiß twice, then Tesvar cremeweiß. The host's price of
    // E-101, W-101 and the 1-gang frame: (7.90 + 4.10 + 2.95) x 10.
    EXPECT_EQ(BuildPriceRows(OneGang(101), model.catalog, model.strings, 1),
              (std::vector<PriceRow>{{"Lemra", "reinwei\xDF", "reinwei\xDF", "149.50"},
                                     {"", "", "cremewei\xDF", "149.50"},
                                     {"Tesvar", "cremewei\xDF", "cremewei\xDF", "149.50"}}));
}

TEST_F(PriceComparisonTest, AProgrammeWithoutTheDeviceIsNotPossibleAndNoPricesLeaveThePriceEmpty)
{
    EXPECT_EQ(BuildPriceRows(OneGang(201), model.catalog, model.strings, 0),
              (std::vector<PriceRow>{{"Lemra", "reinwei\xDF", "reinwei\xDF", ""},
                                     {"", "", "cremewei\xDF", ""},
                                     {"Tesvar", "cremewei\xDF", "cremewei\xDF", "Nicht m\xF6glich"}}));
}

} // namespace
