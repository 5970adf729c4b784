/*
 * Adds the project file extension only to a path that has no extension at all, so "Bau.v2" stays
 * as it is and "Bau" becomes "Bau.spr".
 */
#include "app/ProjectFileFilter.h"

std::filesystem::path WithProjectExtension(std::filesystem::path path)
{
    if (!path.has_extension())
        path += ProjectFileExtension;
    return path;
}
