/*
 * Tests the message box that ShowMessage opens by default. BoxClicker arms a zero-delay timer
 * before the blocking call. The timer fires inside the box's modal loop, records what the box
 * shows and clicks the chosen standard button. The test then checks which answer ShowMessage maps
 * that click to.
 */
#include "platform/Messages.h"

#include "platform/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Clicks a button of the message box as soon as it shows and remembers what it showed.
struct BoxClicker {
    explicit BoxClicker(QMessageBox::StandardButton toClick) : button(toClick) {}

    QMessageBox::StandardButton button;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttonTexts;

    void ClickWhenShown()
    {
        // A zero timeout runs on the next pass of the event loop, which is the box's own loop once
        // ShowMessage blocks, so the timer must be armed before the call.
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // If the box is not yet the active modal widget, the lambda re-arms itself for the
            // next pass instead of giving up.
            if (!box) {
                ClickWhenShown();
                return;
            }
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            for (QAbstractButton* shown : box->buttons())
                buttonTexts << shown->text();
            // Sorting makes the comparison independent of the order in which the box lays out its
            // buttons.
            buttonTexts.sort();
            // button() gives null for a standard button the box lacks, so every case clicks a
            // button that its set contains.
            box->button(button)->click();
        });
    }
};

TEST(DefaultMessageHandler, ShowsAMessageBoxAndReturnsTheClickedButton)
{
    // The clicker must outlive the ShowMessage call, because the timer lambda captures this.
    BoxClicker clicker{QMessageBox::No};
    clicker.ClickWhenShown();
    EXPECT_EQ(MessageAnswer::No, ShowMessage("Datei l\xF6schen?", MessageButtons::YesNoCancel,
                                             MessageIcon::Warning, "Plavora"));
    EXPECT_EQ(QString::fromUtf8("Datei löschen?"), clicker.text);
    EXPECT_EQ("Plavora", clicker.caption);
    EXPECT_EQ(QMessageBox::Warning, clicker.icon);
    EXPECT_EQ(QStringList({"&Ja", "&Nein", "Abbrechen"}), clicker.buttonTexts);
}

TEST(DefaultMessageHandler, MapsEveryAnswer)
{
    const struct {
        MessageButtons buttons;
        QMessageBox::StandardButton click;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes},
        {MessageButtons::YesNoCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh clicker, so each box has its own timer and records.
        BoxClicker clicker{c.click};
        clicker.ClickWhenShown();
        EXPECT_EQ(c.answer, ShowMessage("Frage", c.buttons, MessageIcon::Question));
    }
}

} // namespace
