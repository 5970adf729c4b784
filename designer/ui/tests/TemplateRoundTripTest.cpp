/*
 * Drives the designer through its own dialogs and mouse clicks to draw a template, save it, and
 * check the saved file and a reopen-and-save round trip. RoundTripFixture wraps the recurring
 * gestures. Each helper presses a mode button, queues a handler for the modal dialog that the next
 * action opens, and then performs that action, so the handler is already waiting when the dialog
 * appears. Dialog controls are found by their object names. The second test runs the shipped demo
 * forms through the work-area dialog and requires the saved bytes to equal the shipped ones.
 */
#include "designer/ui/tests/DesignerAppFixture.h"

#include "designer/ui/DesignerCommandIds.h"
#include "platform/IniFile.h"
#include "templates/file/TemplateRowKeys.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

using namespace DesignerCommandId;

// Selects the row and emits itemClicked by hand, because setCurrentItem alone does not emit the
// click signal that a real click would.
void ClickRow(QTreeWidget& list, int row)
{
    list.setCurrentItem(list.topLevelItem(row));
    emit list.itemClicked(list.topLevelItem(row), 0);
}

// Clicks the named push button if the parent has one; a name that is not found is passed over
// without failing the test.
void ClickButton(QWidget& parent, const char* name)
{
    if (auto* button = Control<QPushButton>(parent, name))
        button->click();
}

struct RoundTripFixture : DesignerAppFixture {
    // A field of the kind answered in "Neu" mode at the point.
    void NewField(QPoint at, const char* kindButton)
    {
        Button(ModeNew);
        // Answers the object-type question that a click in new mode asks. Button10 is the text
        // kind and Button11 the picture kind, as the saved IsPicture values show.
        OnNextModalDialog([kindButton](QDialog& question) { ClickButton(question, kindButton); });
        Click(at);
    }
    // The content dialog on the field at the point: the text typed, then a placeholder picked.
    void EditText(QPoint at, const QString& text, int placeholderLine)
    {
        Button(ModeContent);
        OnNextModalDialog([text, placeholderLine](QDialog& content) {
            Control<QPlainTextEdit>(content, "Edit1007")->setPlainText(text);
            // The picker's handler is queued inside the content dialog's handler, before
            // Button1055 opens it. placeholderLine is the row in List1056, and its placeholder
            // follows the typed text: "Firma:\n" plus row 22 is expected back as
            // "Firma:#BR##COMPANY_NAME1#".
            OnNextModalDialog([placeholderLine](QDialog& picker) {
                Control<QListWidget>(picker, "List1056")->setCurrentRow(placeholderLine);
                ClickButton(picker, "IDOK");
            });
            ClickButton(content, "Button1055");
            SaveScreenshot(content, QStringLiteral("dialog131-im-programm"));
            ClickButton(content, "IDOK");
        });
        Click(at);
    }
    void EditPicture(QPoint at, const std::filesystem::path& picture)
    {
        Button(ModeContent);
        OnNextModalDialog([picture](QDialog& dialog) {
            // The path goes in as text, and the saved Value is expected to be exactly this path.
            Control<QLineEdit>(dialog, "Edit1061")->setText(QString::fromStdString(picture.string()));
            ClickButton(dialog, "IDOK");
        });
        Click(at);
    }
    // Columns of 15 mm, the remaining width and 30 mm, and a row with a text and a line for every row type.
    void DefineWorkArea()
    {
        OnNextModalDialog([](QDialog& workArea) {
            auto* tabs = Control<QTabWidget>(workArea, "Tab1034");
            QWidget& columns = *tabs->widget(0);
            // Type 0 takes a width in millimetres and type 1 an empty one. The test later expects
            // COLUMN1 to have Typ 1 and 1700 − 450 tenths, which is what remains of 1700 after the
            // 150 and 300 of the other two columns.
            for (const auto& [type, width] : {std::pair{0, "15"}, std::pair{1, ""}, std::pair{0, "30"}}) {
                Control<QComboBox>(columns, "Combo1026")->setCurrentIndex(type);
                Control<QLineEdit>(columns, "Edit1027")->setText(QString::fromLatin1(width));
                ClickButton(columns, "Button1040");
            }
            tabs->setCurrentIndex(1);
            QWidget& rows = *tabs->widget(1);
            auto* rowTypes = Control<QTreeWidget>(rows, "List1051");
            // One pass per entry of List1051. The checks below tie its order to RowTypeEntries and
            // expect it to hold 14 entries.
            for (int type = 0; type < rowTypes->topLevelItemCount(); ++type) {
                ClickRow(*rowTypes, type);
                // Radio1046 adds a text. Edit1039's "2" is expected back as ToColumn 1 on
                // ROWnCOLUMN0, so the file holds the column one lower than typed.
                Control<QRadioButton>(rows, "Radio1046")->setChecked(true);
                Control<QLineEdit>(rows, "Edit1038")->setText(QStringLiteral("1"));
                Control<QLineEdit>(rows, "Edit1039")->setText(QStringLiteral("2"));
                Control<QPlainTextEdit>(rows, "Edit1007")->setPlainText(
                    rowTypes->topLevelItem(type)->text(0) + QStringLiteral(" #POS_DESCRIPTION#"));
                ClickButton(rows, "Button1040");
                // Radio1047 adds a line. Edit1039's "3" returns as ToColumn 2, and Edit1050's type
                // × 5 returns unchanged as LINE0 PosY, e.g. 15 for type 3.
                Control<QRadioButton>(rows, "Radio1047")->setChecked(true);
                Control<QLineEdit>(rows, "Edit1039")->setText(QStringLiteral("3"));
                Control<QLineEdit>(rows, "Edit1050")->setText(QString::number(type * 5));
                ClickButton(rows, "Button1040");
                // The number typed here is the type, and the file is expected to hold ten times it
                // as DistanceBefore, e.g. 3 becomes 30.
                Control<QLineEdit>(rows, "Edit1044")->setText(QString::number(type));
                ClickButton(rows, "Button1043");
            }
            SaveScreenshot(workArea, QStringLiteral("dialog136-im-programm"));
            // Even though the dialog is closed this way, the columns and rows added with
            // Button1040 and Button1043 are expected in the saved file.
            workArea.reject(); // Escape
        });
        Button(WorkArea);
    }
};

TEST_F(RoundTripFixture, ATemplateDrawnWithTheMouseIsSavedAndReopenedUnchanged)
{
    const auto path = folder / "angebot.tp1";
    const auto picture = folder / "logo.png";
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(QColor(200, 30, 30));
    ASSERT_TRUE(logo.save(QString::fromStdString(picture.string())));
    ASSERT_TRUE(Start({path.string()}));
    // The click points below are chosen for a frame of this size.
    Frame().resize(1066, 666);

    // First page: an address with a placeholder, a title moved into place and a logo; then the work area.
    NewField({40, 60}, "Button10");
    // Each edit clicks 5 pixels right of and below the point where the field was placed, so the
    // hit test lands on the new field.
    EditText({45, 65}, QStringLiteral("Firma:\n"), 22); // Ihre Firma: Name (1. Zeile)
    NewField({40, 120}, "Button10");
    EditText({45, 125}, QStringLiteral("Angebot "), 43); // Projektnummer
    Button(ModePosition);
    // In position mode, a drag that starts inside the title moves it, and the drop adds one pixel
    // of its own.
    Drag({45, 125}, {45, 165});
    NewField({500, 40}, "Button11");
    EditPicture({505, 45}, picture);
    DefineWorkArea();
    SaveScreenshot(Frame(), QStringLiteral("layoutor-erste-seite"));

    // Following pages: the page number.
    Button(FollowingPages);
    NewField({300, 40}, "Button10");
    EditText({305, 45}, QStringLiteral("Seite "), 45); // Seitennummer
    SaveScreenshot(Frame(), QStringLiteral("layoutor-folgeseiten"));

    Command(CommandId::FileSave);
    EXPECT_FALSE(Document().IsModified());
    const std::vector<std::string> shown = messages.ShownTexts();
    EXPECT_EQ(1u, shown.size()) << "only the message about the new file";

    platform::IniFile file(path);
    // Three fields on the first page and one on the following pages. One font is expected, since
    // all fields and row texts were given the same default font.
    EXPECT_EQ(3, file.GetInt("GENERAL", "NrOfSiteObjects1", 0));
    EXPECT_EQ(1, file.GetInt("GENERAL", "NrOfSiteObjects2", 0));
    EXPECT_EQ(3, file.GetInt("GENERAL", "NrOfWorkAreaColumns", 0));
    EXPECT_EQ(14, file.GetInt("GENERAL", "NrOfRows", 0));
    EXPECT_EQ(1, file.GetInt("GENERAL", "NrOfFonts", 0));
    EXPECT_EQ("Firma:#BR##COMPANY_NAME1#", file.GetString("SITE1OBJECT0", "Value"));
    EXPECT_EQ("Angebot #PROJECT_NR#", file.GetString("SITE1OBJECT1", "Value"));
    EXPECT_EQ(1, file.GetInt("SITE1OBJECT2", "IsPicture", 0));
    EXPECT_EQ(picture.string(), file.GetString("SITE1OBJECT2", "Value"));
    EXPECT_EQ("Seite #PAGE_NR#", file.GetString("SITE2OBJECT0", "Value"));
    EXPECT_EQ(1, file.GetInt("COLUMN1", "Typ", -1));
    EXPECT_EQ(1700 - 450, file.GetInt("COLUMN1", "Width", 0));
    // The ROW sections follow the order of RowTypeEntries, so row n holds what the loop in
    // DefineWorkArea typed for list entry n.
    for (int row = 0; row < 14; ++row) {
        const RowTypeEntry& key = RowTypeEntries()[static_cast<std::size_t>(row)];
        const std::string section = "ROW" + std::to_string(row);
        EXPECT_EQ(key.PlugInTyp, file.GetInt(section, "PlugInTyp", -1)) << section;
        EXPECT_EQ(key.PlugInPositionID, file.GetInt(section, "PlugInPositionID", -1)) << section;
        EXPECT_EQ(row * 10, file.GetInt(section, "DistanceBefore", -1)) << section;
        EXPECT_EQ(std::string(key.name) + " #POS_DESCRIPTION#", file.GetString(section + "COLUMN0", "Value"));
        EXPECT_EQ(1, file.GetInt(section + "COLUMN0", "ToColumn", -1)) << section;
        EXPECT_EQ(row * 5, file.GetInt(section + "LINE0", "PosY", -1)) << section;
        EXPECT_EQ(2, file.GetInt(section + "LINE0", "ToColumn", -1)) << section;
    }
    // The title was placed at 120 pixels, then dragged 40 pixels down and one further pixel.
    const ViewGeometry geometry(Sheet().logicalDpiX(), Sheet().logicalDpiY(), 1.0);
    // The title's top was set to ToTenths(120) when it was placed. On the drop it went to pixels,
    // moved 40 with the drag and 1 more, then went back to tenths. The check repeats that chain
    // instead of using a fixed number that would vary with the screen's dpi.
    EXPECT_EQ(geometry.ToTenths(geometry.ToPixels(geometry.ToTenths(120)) + 41), file.GetInt("SITE1OBJECT1", "PosY", 0));

    // Reopened, the template is the same and saves to the same bytes.
    const std::string saved = ReadTestFile(path);
    // Copies of the vectors are taken before the close, to compare with what the reopened file
    // yields.
    CLayoutorDoc& first = Document();
    const auto site1 = first.Site1Objects;
    const auto site2 = first.Site2Objects;
    const auto columns = first.Columns;
    const auto rows = first.Rows;
    Command(CommandId::FileClose);
    ASSERT_TRUE(Frame().MdiArea().subWindowList().isEmpty());
    // Entry 0 of the recent files is expected to be the file that was just saved and closed.
    ASSERT_NE(app->Documents().OpenRecentFile(0), nullptr);
    EXPECT_EQ(site1, Document().Site1Objects);
    EXPECT_EQ(site2, Document().Site2Objects);
    EXPECT_EQ(columns, Document().Columns);
    EXPECT_EQ(rows, Document().Rows);
    EXPECT_FALSE(Document().IsModified());
    // The shared designer state still shows the following pages from earlier in the test, so the
    // view is switched back before the screenshot.
    Button(FirstPage);
    SaveScreenshot(Frame(), QStringLiteral("layoutor-wieder-geoeffnet"));
    Command(CommandId::FileSave);
    // The second save must write exactly the bytes the first save wrote.
    EXPECT_EQ(saved, ReadTestFile(path));
}

// The work-area dialog lays the columns out as it opens; a shipped form must come back from it unchanged.
TEST_F(RoundTripFixture, AShippedFormThroughTheWorkAreaDialogUnchangedSavesItsOwnBytes)
{
    const std::filesystem::path forms = std::filesystem::path(PLAVORA_SOURCE_DIR) / "demo" / "Formulare";
    for (const char* name : {"Angebot.tp1", "Leistungsverzeichnis.tp1"}) {
        std::filesystem::copy_file(forms / name, folder / name);
        // Drops the previous pass's application, so each form starts in a fresh one.
        app.reset();
        ASSERT_TRUE(Start({(folder / name).string()})) << name;
        Frame().resize(1066, 666);
        SaveScreenshot(Frame(), QStringLiteral("layoutor-") + QString::fromLatin1(name));
        bool shown = false;
        OnNextModalDialog([&shown, name](QDialog& workArea) {
            shown = true;
            SaveScreenshot(workArea, QStringLiteral("dialog136-") + QString::fromLatin1(name));
            QTest::keyClick(&workArea, Qt::Key_Escape);
        });
        // Opens the dialog with a real mouse click on the dialog-bar button; the handler queued
        // above closes it with Escape.
        QTest::mouseClick(Frame().DialogBarButton(WorkArea), Qt::LeftButton);
        ASSERT_TRUE(shown) << name;
        // The layout the dialog performs on opening marks the document modified, even though the
        // dialog was escaped.
        EXPECT_TRUE(Document().IsModified()) << name;
        ClickMenuEntry(*Frame().menuBar(), QStringLiteral("&Datei"), QStringLiteral("S&peichern"));
        EXPECT_FALSE(Document().IsModified()) << name;
        const std::string shipped = ReadTestFile(forms / name);
        const std::string saved = ReadTestFile(folder / name);
        // When the files differ, the message gives the first differing offset and up to 60 bytes
        // of the saved file from there; when they are equal, the mismatch result is not used.
        const auto differ = std::mismatch(shipped.begin(), shipped.end(), saved.begin(), saved.end());
        EXPECT_TRUE(shipped == saved) << name << " differs from byte " << differ.first - shipped.begin() << ": "
                                      << std::string(differ.second, std::min(differ.second + 60, saved.end()));
    }
}

} // namespace
