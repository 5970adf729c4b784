#include "platform/QtDigitsField.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolTip>

namespace platform {

namespace {

// The balloon of one field: a window of its own that goes with the field.
class DigitsOnlyHint : public QLabel {
public:
    DigitsOnlyHint(QLineEdit& field, std::chrono::milliseconds duration)
        : QLabel(&field, Qt::ToolTip), m_field(field), m_duration(duration), m_digitsBefore(field.hasAcceptableInput())
    {
        setObjectName(QStringLiteral("DigitsOnlyHint"));
        setTextFormat(Qt::RichText);
        setText(QString::fromUtf8("<b>Unzulässiges Zeichen</b><br>Nur Ziffern sind hier zulässig."));
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(4);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
        // The field reports a refusal before it takes the change back. A text that the program sets (which
        // clears the undo history) is taken as it is, other characters and all, and so is a user's change to
        // such a text: neither is refused.
        connect(&field, &QLineEdit::inputRejected, this, [this] {
            if (m_field.isUndoAvailable() && m_digitsBefore)
                ShowBelowField();
        });
        connect(&field, &QLineEdit::textChanged, this, [this] { m_digitsBefore = m_field.hasAcceptableInput(); });
        connect(&field, &QLineEdit::textEdited, this, &QWidget::hide);
        field.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
            hide();
        return false;
    }

private:
    void ShowBelowField()
    {
        adjustSize();
        move(m_field.mapToGlobal(QPoint(m_field.height() / 2, m_field.height())));
        show();
        m_timer.start(m_duration);
    }

    QLineEdit& m_field;
    const std::chrono::milliseconds m_duration;
    bool m_digitsBefore;
    QTimer m_timer;
};

} // namespace

void MakeDigitsOnly(QLineEdit& field, std::chrono::milliseconds hintDuration)
{
    field.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &field));
    new DigitsOnlyHint(field, hintDuration);
}

} // namespace platform
