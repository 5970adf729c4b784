#pragma once

#include <QListWidget>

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
// The thumbnails' side follows the list's width, once it is laid out and whenever it changes.
class CPartPictureList : public QListWidget {
public:
    CPartPictureList(const CKatalog& katalog, const platform::StringTable& strings, QWidget* parent = nullptr);

    // The pictures of the parts' article numbers, shown now or as soon as the list has its width.
    void FillPictureList(const std::vector<std::string>& keys);
    int ThumbnailSide() const { return m_side; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();

    const CKatalog& m_katalog;
    const platform::StringTable& m_strings;
    std::vector<std::string> m_keys;
    int m_side = 0;
};

} // namespace combination
