#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace combination {

class CKombination;

// A combination as the templates keep it: one line of decimal integers joined by ";": kind; orientation
// (0 vertical, 1 horizontal); insert programme id; frame programme id; gangs n; then for the frame slot and
// segments 1 to n: device id; extras mask; property count k; the k property ids.
struct KombinationTemplate {
    struct Segment {
        std::int32_t DeviceId = 0;
        std::int32_t ExtrasMask = 0;
        std::vector<std::int32_t> Properties;
    };
    int Kind = 0;
    bool Horizontal = false;
    std::int32_t InsertProgramme = 0;
    std::int32_t FrameProgramme = 0;
    int Gangs = 0;
    std::vector<Segment> Segments; // the frame slot, then 1 to n
};

std::string BuildTemplateText(const CKombination& kombination);

// The whole text read and checked before anything is used: every field a whole number, a kind of 1 or 2
// with gangs that fit it (1 to 5 inserts, one complete device), property counts of 0 to 255, and as many
// fields as the counts call for (a final ";" is allowed). None for any other text.
std::optional<KombinationTemplate> ParseTemplateText(std::string_view text);

} // namespace combination
