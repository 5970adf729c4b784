#pragma once

#include "demo/catalog/RgbImage.h"

#include <cstdint>
#include <string>

// The pictures of the demo catalogue, drawn from simple shapes.
namespace democatalog {

// A switch programme: a central plate with a rocker in the programme's colour.
RgbImage DrawProgramme(std::uint32_t insertRgb);
// An insert of one programme in a frame of another.
RgbImage DrawCombination(std::uint32_t insertRgb, std::uint32_t frameRgb);
// An article picture: glyph names the kind of part ("wippe", "steckdose", "rahmen1" to "rahmen5", "einsatz",
// "melder", "taster", "dimmer", "daten", "usb", "zubehoer"); unknown glyphs draw a plain plate.
RgbImage DrawArticle(const std::string& glyph, std::uint32_t rgb);
// picture_none.png: a grey plate crossed out.
RgbImage DrawNoPicture();

} // namespace democatalog
