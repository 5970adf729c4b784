#pragma once

#include "plugins/common/SaveContext.h"

#include <string>

class CMemStream;

namespace combination {

class IKombinationRecord;

// Builds the plug-in's positions and saves them into the save context: to the host, or with an out stream
// into the stream of the host's rebuild call. It also asks the host for prices, the price display mode and
// the number of a new position.
class CExeFunctions {
public:
    CSaveContext Context;

    // A combination (kind 1) or complete device (kind 2) with the caller's amount and typed-in number. The
    // no-refresh flag, passed on as 0 or 1, keeps the host from renumbering after a replacement. 1 done;
    // 0 after the failure was reported.
    int SaveKombination(IKombinationRecord& combination, double amount, int noRefresh, CMemStream* out,
                        int manualNrFlag, const std::string& manualNr);

    // The host's price display mode; 0 when the host cannot say.
    int GetPriceMode() const;
    // The number the host proposes for a new position; 0 when it has none.
    int GetNextNumber(std::string& number) const;
};

// A price as "%.2f"; returns 1.
int FormatPrice(double price, std::string& text);

} // namespace combination
