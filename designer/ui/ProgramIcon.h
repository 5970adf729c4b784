#pragma once

#include <QIcon>

// The designer's program icon: a sheet with two fields and the blue work area, drawn at 16 and 32 pixels.
QIcon LayoutorIcon();
