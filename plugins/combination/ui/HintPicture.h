#pragma once

#include <QWidget>

namespace combination {

// The combination page's hint: a yellow label with an arrow pointing left at the first segment, asking in
// two lines (the caption) to click there to edit.
class CHintPicture : public QWidget {
public:
    explicit CHintPicture(QString caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

} // namespace combination
