/*
 * Draws a start-screen button from up to three pictures, which Configure loads once from the
 * picture folder by a case-insensitive file lookup. paintEvent picks the picture for the pressed
 * or focused state, falling back to the normal one. The normal picture also sets the button's
 * geometry and size hint.
 */
#include "edition/ui/StartScreenButton.h"

#include "edition/ui/PicturePath.h"
#include "platform/Files.h"

#include <QPainter>

namespace {

QPixmap LoadButtonPicture(const std::filesystem::path& folder, const std::string& fileName)
{
    // An empty name means that state has no picture, and the null pixmap makes paintEvent fall
    // back to the normal one.
    if (fileName.empty())
        return {};
    // A missing or unreadable file also gives a null pixmap, because LoadPicture then returns a
    // null image.
    return QPixmap::fromImage(LoadPicture(platform::FindFileNoCase(folder, fileName)));
}

} // namespace

CStartScreenButton::CStartScreenButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void CStartScreenButton::Configure(const StartScreenButtonConfig& config, const std::filesystem::path& pictureFolder)
{
    if (!config.Used) {
        hide();
        return;
    }
    m_normal = LoadButtonPicture(pictureFolder, config.NormalFile);
    m_pushed = LoadButtonPicture(pictureFolder, config.PushedFile);
    m_focus = LoadButtonPicture(pictureFolder, config.FocusFile);
    // Without its normal picture the button has no size and cannot be seen.
    setGeometry(config.PosX, config.PosY, m_normal.width(), m_normal.height());
}

QSize CStartScreenButton::sizeHint() const { return m_normal.size(); }

void CStartScreenButton::paintEvent(QPaintEvent*)
{
    const QPixmap* picture = &m_normal;
    // The pressed state is checked before focus, so a focused button that is being clicked shows
    // its pushed picture.
    if (isDown() && !m_pushed.isNull())
        picture = &m_pushed;
    else if (hasFocus() && !m_focus.isNull())
        picture = &m_focus;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture);
}
