#pragma once

#include "templates/file/LogFont.h"

// What a click in a view does.
enum class EditMode { Position = 1, Size = 2, Content = 3, New = 4, Delete = 5 };

// The kind of page that every view shows and edits.
enum class Site { FirstPage = 0, FollowingPages = 1 };

// The editing state that all windows of the designer share; it lives for the whole run and is never saved.
struct DesignerState {
    Site CurrentSite = Site::FirstPage;
    EditMode Mode = EditMode::Position;
    LogFont DefaultFont; // given to new fields and row texts: Arial, 10 points
};
