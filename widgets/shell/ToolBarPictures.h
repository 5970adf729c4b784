#pragma once

#include <QImage>

// The 16 x 15 pictures of the main window's tool bar, drawn by us and compiled in.

// The picture of a tool-bar command (CommandId.h), transparent around the drawing; a null image for a
// command without one.
QImage ToolBarPicture(int commandId);
