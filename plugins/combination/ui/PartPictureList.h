#pragma once

#include <QListWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class StringTable;
}

namespace combination {

class CKatalog;

// A column of thumbnails of the parts' pictures, each labelled with its article number and, when the
// picture is only similar, a note on how it differs. A part without a readable picture shows the
// placeholder picture of the plug-in's folder. Every picture is read and decoded again on each fill.
class CPartPictureList : public QListWidget {
public:
    CPartPictureList(const CKatalog& katalog, const platform::StringTable& strings, QWidget* parent = nullptr);

    // The thumbnails' side follows from the list's width; call once it has its width.
    void SetUp();
    void FillPictureList(const std::vector<std::string>& keys);
    int ThumbnailSide() const { return m_side; }

private:
    const CKatalog& m_katalog;
    const platform::StringTable& m_strings;
    int m_side = 0;
};

} // namespace combination
