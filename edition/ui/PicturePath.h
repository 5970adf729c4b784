#pragma once

#include <QFile>
#include <QImage>

#include <filesystem>

// A picture file as Qt reads it; a null picture when it is missing or unreadable.
inline QImage LoadPicture(const std::filesystem::path& path)
{
    return QImage(QFile::decodeName(QByteArray(path.c_str())));
}
