/*
 * Tests the dialogs that edit a page object or the sheet: content, placeholder picker, object
 * type, sheet, picture, font choice and the about box. Each test builds the dialog on a local
 * object and finds its controls by object name. It drives them with buttons, or with a handler
 * given to OnNextModalDialog for a dialog that a click opens. It then checks what was written back
 * on OK or kept on cancel.
 */
#include "app/dialogs/tests/DialogTestSupport.h"
#include "designer/ui/dialogs/AboutDlg.h"
#include "designer/ui/dialogs/DlgBild.h"
#include "designer/ui/dialogs/DlgBlatt.h"
#include "designer/ui/dialogs/DlgDefinierteWerte.h"
#include "designer/ui/dialogs/DlgInhalt.h"
#include "designer/ui/dialogs/DlgObjekttyp.h"
#include "designer/ui/dialogs/FontChoice.h"
#include "designer/ui/tests/Screenshots.h"
#include "platform/Messages.h"
#include "platform/QtText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// This is a bold (weight 700), underlined text field 12 high, which the content dialog shows as
// "Arial 12,F,U"; its rect and FontNr are checked later to still be as set here.
SiteObject TextField()
{
    SiteObject field;
    field.rect = {100, 200, 500, 300};
    field.FontNr = 4;
    field.Value = "Angebot";
    field.Font.lfHeight = 12;
    field.Font.lfWeight = 700;
    field.Font.lfUnderline = 1;
    return field;
}

void Click(QWidget& dialog, const char* name)
{
    // Does nothing when no push button of that name is found, so the later expectations fail
    // rather than the test crashing.
    if (auto* button = Control<QPushButton>(dialog, name))
        button->click();
}

TEST(DlgInhalt, ShowsTheFieldAndStoresTextAlignmentAndFontOnOk)
{
    SiteObject field = TextField();
    CDlgInhalt dialog(field, nullptr);
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("dialog131-inhalt"));
    EXPECT_EQ(QStringLiteral("Arial 12,F,U"), Control<QLineEdit>(dialog, "Edit1057")->text());
    EXPECT_EQ(QStringLiteral("Links"), Control<QComboBox>(dialog, "Combo1012")->currentText());

    // The picker appends its line's placeholder at the end; a heading appends nothing.
    for (const auto& [line, expected] : {std::pair{2, "Angebot#DATE#"}, std::pair{0, "Angebot#DATE#"}}) {
        // The handler is set before the click that opens the picker; line is copied into the
        // lambda because a structured binding cannot be captured before C++20.
        OnNextModalDialog([line = line](QDialog& picker) {
            SaveScreenshot(picker, QStringLiteral("dialog139-definierte-werte"));
            Control<QListWidget>(picker, "List1056")->setCurrentRow(line);
            Click(picker, "IDOK");
        });
        // Row 2 appends "#DATE#" to "Angebot", and row 0 then adds nothing, so both rounds expect
        // the same text.
        Click(dialog, "Button1055");
        EXPECT_EQ(QString::fromUtf8(expected), Control<QPlainTextEdit>(dialog, "Edit1007")->toPlainText());
    }
    // Index 1 of the alignment box is stored as TextAdjust 1, while rect and FontNr must come back
    // unchanged.
    Control<QComboBox>(dialog, "Combo1012")->setCurrentIndex(1);
    Click(dialog, "IDOK");
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ("Angebot#DATE#", field.Value);
    EXPECT_EQ(1, field.TextAdjust);
    EXPECT_EQ((TemplateRect{100, 200, 500, 300}), field.rect);
    EXPECT_EQ(4, field.FontNr);
}

TEST(DlgDefinierteWerte, TakingWithoutASelectionKeepsThePickerOpen)
{
    CDlgDefinierteWerte picker(nullptr);
    picker.show();
    // OK with no row chosen leaves the picker open and Placeholder empty; choosing row 7 then
    // yields "#POS_NR#".
    Click(picker, "IDOK");
    EXPECT_TRUE(picker.isVisible());
    EXPECT_FALSE(picker.Placeholder());
    Control<QListWidget>(picker, "List1056")->setCurrentRow(7);
    Click(picker, "IDOK");
    EXPECT_EQ(std::optional<std::string>("#POS_NR#"), picker.Placeholder());
}

TEST(DlgObjekttyp, TextAndPictureEndTheDialogWithTheirAnswers)
{
    // Each round answers one question: Button10 yields Text, Button11 yields Picture and IDCANCEL
    // yields Cancel.
    for (const auto& [button, expected] :
         {std::pair{"Button10", ObjectType::Text}, std::pair{"Button11", ObjectType::Picture},
          std::pair{"IDCANCEL", ObjectType::Cancel}}) {
        OnNextModalDialog([button = button](QDialog& dialog) {
            SaveScreenshot(dialog, QStringLiteral("dialog141-objekttyp"));
            Click(dialog, button);
        });
        EXPECT_EQ(expected, CDlgObjekttyp::Ask(nullptr));
    }
}

TEST(DlgBlatt, OkTakesSizesZoomAndFontAndARefusedFieldKeepsItOpen)
{
    // Width 2100 and height 2975 tenths; the height box shows 2975 as "297", dropping the last
    // digit rather than rounding.
    SheetSettings sheet{2100, 2975, 1.0, {}};
    CDlgBlatt dialog(sheet, nullptr);
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("dialog132-blatt"));
    EXPECT_GE(dialog.width(), UncutTitleWidth(dialog.windowTitle()));
    EXPECT_EQ(QStringLiteral("297"), Control<QLineEdit>(dialog, "Edit1009")->text());
    EXPECT_EQ(QStringLiteral("Arial 10"), Control<QLineEdit>(dialog, "Edit1057")->text());

    platform::ScriptedMessages messages;
    // A zoom that is no number refuses OK with a single message naming the zoom field, and the
    // dialog stays open.
    Control<QLineEdit>(dialog, "Edit1011")->setText(QStringLiteral("groß"));
    Click(dialog, "IDOK");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Bitte im Feld 'Zoomfaktor' eine Zahl wie 12.50 eingeben.", messages.Shown()[0].text);

    Control<QLineEdit>(dialog, "Edit1010")->setText(QStringLiteral("148"));
    Control<QLineEdit>(dialog, "Edit1009")->setText(QStringLiteral("210"));
    // The zoom is typed with a decimal comma and stored as 1.5, while 148 and 210 mm become Width
    // 1480 and Height 2100 tenths.
    Control<QLineEdit>(dialog, "Edit1011")->setText(QStringLiteral("1,5"));
    Click(dialog, "IDOK");
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(1480, sheet.Width);
    EXPECT_EQ(2100, sheet.Height);
    EXPECT_EQ(1.5, sheet.Zoom);
}

TEST(DlgBlatt, CancellingKeepsTheDefaultFontEvenAfterTheFontButton)
{
    SheetSettings sheet{2100, 2970, 1.0, {}};
    CDlgBlatt dialog(sheet, nullptr);
    dialog.show();
    // The font dialog is answered before the font button opens it, by setting Courier New at 14
    // points and accepting.
    OnNextModalDialog([](QDialog& fonts) {
        SaveScreenshot(fonts, QStringLiteral("font-dialog"));
        auto* fontDialog = qobject_cast<QFontDialog*>(&fonts);
        ASSERT_NE(fontDialog, nullptr);
        QFont courier(QStringLiteral("Courier New"));
        courier.setPointSize(14);
        fontDialog->setCurrentFont(courier);
        fontDialog->accept();
    });
    Click(dialog, "Button1008");
    // The line shows the new size at once, yet cancelling the sheet dialog must leave DefaultFont
    // as it was.
    EXPECT_TRUE(Control<QLineEdit>(dialog, "Edit1057")->text().endsWith(QStringLiteral(" 14")));
    Click(dialog, "IDCANCEL");
    EXPECT_EQ(LogFont{}, sheet.DefaultFont);
}

// The list of the font dialog that holds the line.
QListView* FontDialogListWith(QDialog& fonts, const QString& line)
{
    // Searches every list view of the font dialog for an exact match, starting at the first row;
    // it returns the first list that holds the line, or fails the test and returns null.
    for (QListView* list : fonts.findChildren<QListView*>())
        if (!list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, line, 1, Qt::MatchExactly).isEmpty())
            return list;
    ADD_FAILURE() << "no list holds " << line.toStdString();
    return nullptr;
}

// Scrolls the line into view and clicks it, as a user picks a family or a size.
void ClickLine(QListView& list, const QString& line)
{
    // When no row matches, value(0) gives an invalid index.
    const QModelIndex index =
        list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, line, 1, Qt::MatchExactly).value(0);
    list.scrollTo(index);
    // scrollTo gives the row a visible rectangle, and a real mouse click on its centre then goes
    // through the view's own event handling.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
}

TEST(FontButton, KeepsAFaceNameThatIsNotInstalledUnlessTheUserPicksAnotherFamily)
{
    SiteObject field = TextField();
    // The face name is not installed, so the font dialog opens on some other family; the field
    // must keep its own name unless the user picks a family.
    field.Font.lfFaceName = "Fehlt auf diesem Rechner";
    field.Font.lfCharSet = 0;
    // What the user does in the font dialog, and the face name and size that the field keeps.
    struct Case {
        const char* what;
        std::function<QString(QDialog&)> pick; // the family picked, or none
        int height;
    };
    // The expected heights are 12 when nothing changes, 14 after clicking size 14, and 12 after
    // clicking a family.
    const Case cases[] = {
        {"OK without a change", [](QDialog&) { return QString(); }, 12},
        {"another size",
         [](QDialog& fonts) {
             ClickLine(*FontDialogListWith(fonts, QStringLiteral("14")), QStringLiteral("14"));
             return QString();
         },
         14},
        {"another family",
         [](QDialog& fonts) {
             // The first family of the list that the dialog did not open on.
             const QString shown = qobject_cast<QFontDialog*>(&fonts)->currentFont().family();
             QListView* families = FontDialogListWith(fonts, shown);
             const QModelIndex first = families->model()->index(0, 0);
             // Takes the first family unless the dialog opened on it, in which case it takes the
             // second, so the pick always differs from the family shown.
             const QString other = first.data().toString() != shown ? first.data().toString()
                                                                   : families->model()->index(1, 0).data().toString();
             ClickLine(*families, other);
             return other;
         },
         12},
    };
    for (const Case& c : cases) {
        // Each case edits a fresh copy, so every case starts from the same uninstalled font.
        SiteObject edited = field;
        CDlgInhalt dialog(edited, nullptr);
        dialog.show();
        QString picked;
        OnNextModalDialog([&](QDialog& fonts) {
            SaveScreenshot(fonts, QStringLiteral("font-dialog-fehlende-schrift"));
            picked = c.pick(fonts);
            QPushButton* ok = fonts.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QTest::mouseClick(Control<QPushButton>(dialog, "Button1008"), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(dialog, "IDOK"), Qt::LeftButton);
        LogFont expected = field.Font;
        expected.lfHeight = c.height;
        // A picked family replaces the face name in its ANSI form; otherwise the stored name is
        // expected back.
        if (!picked.isEmpty())
            expected.lfFaceName = platform::ToAnsi(picked);
        EXPECT_EQ(expected.lfFaceName, edited.Font.lfFaceName) << c.what;
        EXPECT_EQ(expected.lfHeight, edited.Font.lfHeight) << c.what;
        // The whole font is compared only when no family was picked.
        if (picked.isEmpty()) {
            EXPECT_EQ(expected, edited.Font) << c.what << ": every other field as stored";
        }
    }
}

TEST(DlgBild, OkTakesThePathAsTyped)
{
    SiteObject field = TextField();
    field.IsPicture = 1;
    // The path need not exist: OK stores it as typed, and IsPicture stays 1.
    field.Value = "/bilder/alt.png";
    CDlgBild dialog(field, nullptr);
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("dialog140-bild"));
    Control<QLineEdit>(dialog, "Edit1061")->setText(QStringLiteral("/bilder/fehlt.png"));
    Click(dialog, "IDOK");
    EXPECT_EQ("/bilder/fehlt.png", field.Value);
    EXPECT_EQ(1, field.IsPicture);
}

TEST(FontChoice, TheChosenFontKeepsTheOtherFieldsAndCutsTheFaceName)
{
    LogFont font;
    font.lfCharSet = 0;
    font.lfQuality = 5;
    QFont chosen(QStringLiteral("Ein sehr langer Schriftname mit vielen Zeichen"));
    chosen.setPointSizeF(11.5);
    chosen.setBold(true);
    chosen.setItalic(true);
    chosen.setStrikeOut(true);
    const LogFont taken = FontAfterDialog(font, DialogFontOf(QFontOf(font)), DialogFontOf(chosen));
    // The 46-character family name is cut to its first 31 characters.
    EXPECT_EQ("Ein sehr langer Schriftname mit", taken.lfFaceName);
    // 11.5 points become height 11 and bold becomes weight 700; italic and strike-out become 1,
    // underline stays 0, and CharSet 0 and Quality 5 are kept from the input font.
    EXPECT_EQ(11, taken.lfHeight);
    EXPECT_EQ(700, taken.lfWeight);
    EXPECT_EQ(1, taken.lfItalic);
    EXPECT_EQ(0, taken.lfUnderline);
    EXPECT_EQ(1, taken.lfStrikeOut);
    EXPECT_EQ(0, taken.lfCharSet);
    EXPECT_EQ(5, taken.lfQuality);
    // Converting the result back gives 11 points and bold, so the stored values map onto the same
    // size and weight.
    const QFont shown = QFontOf(taken);
    EXPECT_EQ(11, shown.pointSize());
    EXPECT_TRUE(shown.bold());
}

TEST(AboutDlg, NamesTheProgramAndItsVersion)
{
    CAboutDlg about(nullptr);
    about.show();
    SaveScreenshot(about, QStringLiteral("dialog100-info"));
    EXPECT_EQ(QString::fromUtf8("Info über Layoutor"), about.windowTitle());
    bool versionShown = false;
    // Any label with exactly this text passes; the other labels are not checked.
    for (const QLabel* label : about.findChildren<QLabel*>())
        versionShown = versionShown || label->text() == QStringLiteral("Layoutor Version 1.5   DE");
    EXPECT_TRUE(versionShown);
}

} // namespace
