#pragma once

#include "edition/StartScreenConfig.h"

#include <QFont>
#include <QImage>

// The font a start-screen font element describes.
QFont FontOf(const StartScreenFont& font);

// The start screen's surface: a copy of the background with every text drawn on it, each with its
// bottom-right corner at its point. A text whose font id names no font keeps the font of the text before
// (the initial font for the first).
QImage ComposeStartScreen(const QImage& background, const StartScreenConfig& config, const QFont& initialFont);
