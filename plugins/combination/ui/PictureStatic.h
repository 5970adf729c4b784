#pragma once

#include "plugins/combination/pages/ControlViews.h"
#include "plugins/combination/pages/DibPicture.h"

#include <QImage>
#include <QWidget>

namespace combination {

// Shows a catalogue picture fitted into its area with the aspect ratio kept: a JPEG of the catalogue file, which
// it decodes itself, or an article picture decoded already. A JPEG that cannot be decoded hides the control;
// while hidden it keeps its place in the layout.
class CPictureStatic : public QWidget, public IPictureView {
public:
    explicit CPictureStatic(QWidget* parent = nullptr);

    void Hide() override;
    bool SetPicture(std::string_view jpeg) override;
    // An article picture or the placeholder, decoded already; a null image shows nothing.
    void SetImage(QImage image);

    const CDibPicture& Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CDibPicture m_picture;
    QImage m_shown; // the decoded picture top-down, made once per picture
};

} // namespace combination
