#pragma once

#include <QIcon>

#include <array>

// The list's four status pictures, in the order of StatusPicture (ListLines.h): none, correct, error,
// incomplete.
std::array<QIcon, 4> MakeStatusPictures();
