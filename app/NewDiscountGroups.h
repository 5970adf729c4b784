#pragma once

#include <string>
#include <vector>

class CDiscountSettings;
class CFunctionRegistry;
struct PlugInRecord;

// A discount group as a plug-in reports it.
struct ReportedDiscountGroup {
    std::string DiscountGroup;
    std::string Producer;
};

// Asks every plug-in whose record says so for its discount groups (function 5), in load order, and
// collects the pairs in the order reported. A reply whose bytes end early gives the pairs before the end.
std::vector<ReportedDiscountGroup> CollectPlugInDiscountGroups(const std::vector<PlugInRecord>& plugIns,
                                                               const CFunctionRegistry& registry);

// Appends an entry with the default factors for every pair that the table does not know (comparing group
// and producer ignoring case; a pair reported twice is added once). Returns the lines "producer group" of
// the added pairs.
std::vector<std::string> AddMissingDiscountGroups(CDiscountSettings& discounts,
                                                  const std::vector<ReportedDiscountGroup>& reported);

// Message 4029 followed by one line break and then, per added pair, a line break and its line.
std::string NewDiscountGroupsMessage(const std::vector<std::string>& addedLines);
