// The combination plug-in in the running main program on the demo catalogue: a user builds combinations and
// complete devices in its dialogs, adds them to the project, edits them again and sees their rows.

#include "app/tests/RunningProgram.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "output/ui/tests/Screenshot.h"
#include "plugins/combination/ui/tests/UiDriver.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using namespace uidriver;
using Strings = std::vector<std::string>;

// The middle of insert n of a vertical combination on the combination page, in its dialog units.
QPointF Insert(int number)
{
    return {32, 76 + 39.0 * (number - 1)};
}

void Click(QWidget& parent, const char* button)
{
    Find<QPushButton>(parent, button)->click();
}

// In the device dialog: a device of the tree with extras ticked.
void ChooseDevice(QDialog& geraet, const QString& device, const QStringList& extras = {})
{
    SelectTreeItem(*Find<QTreeWidget>(geraet, "Tree1013"), device);
    for (const QString& extra : extras)
        Tick(*Find<QListWidget>(geraet, "List1023"), extra);
}

class PlavoraInProgramTest : public RunningProgram {
protected:
    // "Hinzufügen" with the menu's "Kombination + Komplettgerät".
    void AddKombination()
    {
        ChooseInNextMenu(QStringLiteral("Kombination + Komplettgerät"));
        Button(1002).click();
        EXPECT_TRUE(script.Done());
    }

    // The article numbers and amounts of a position's parts.
    Strings Parts(std::size_t position) const
    {
        const std::string bytes = PositionBytes().at(position);
        CMemStream stream;
        stream.Write(bytes.data(), bytes.size());
        stream.SeekToBegin();
        PositionHeader header;
        PositionCommon common;
        UnitDataArray units;
        EXPECT_EQ(CPositionData::ReadPositionBlob(stream, &header, &common, nullptr, &units), 1);
        Strings parts;
        for (const UnitData& unit : units)
            parts.push_back(unit.ArticleNr + " x" + std::to_string(static_cast<int>(unit.Amount)));
        return parts;
    }
};

} // namespace

TEST_F(PlavoraInProgramTest, ThreeGangCombinationIsBuiltAddedEditedAndListedWithItsParts)
{
    Start();
    script.Then([](QDialog& main) {
        EXPECT_EQ(main.objectName(), QStringLiteral("Dialog9000"));
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Orvex Kombinationsplaner"));
        EXPECT_EQ(Find<QTabWidget>(main, "Tab9000")->tabText(0), QStringLiteral("Kombination + Komplettgerät"));
        // The start defaults of the demo settings: Lemra reinweiß, 2-fach, vertical.
        EXPECT_EQ(Find<QComboBox>(main, "Combo1008")->currentText(), QStringLiteral("2-fach"));
        Choose(*Find<QComboBox>(main, "Combo1008"), QStringLiteral("3-fach"));
        Choose(*Find<QComboBox>(main, "Combo1011"), QStringLiteral("anthrazit"));
        SaveScreenshot(main, "programm_9000_leer");
        ClickAt(*Find<combination::CDrawingView>(main, "Drawing"), Insert(1).x(), Insert(1).y());
        Find<QCheckBox>(main, "Check1035")->click(); // a label field on the frame
        SaveScreenshot(main, "programm_9000_fertig");
        Click(main, "Button1006");
    });
    script.Then([](QDialog& geraet) {
        ChooseDevice(geraet, QStringLiteral("Aus-/Wechselschalter"), {QStringLiteral("beleuchtet")});
        SaveScreenshot(geraet, "programm_geraet");
        Click(geraet, "Button1007"); // Sichern: on to insert 2
        ChooseDevice(geraet, QStringLiteral("Schutzkontakt-Steckdose"), {QStringLiteral("mit Klappdeckel")});
        Click(geraet, "Button1007");
        ChooseDevice(geraet, QStringLiteral("Jalousietaster"));
        Click(geraet, "Button1006"); // OK
    });
    AddKombination();
    const Strings rows = Rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], "1|Kombination 3-fach senkrecht|58.05");
    EXPECT_EQ(rows[1], "|Rahmen 3-fach senkrecht (OX 1003 AN, OX 1900 00, OX 1900 00, OX 1900 00)|");
    EXPECT_EQ(rows[3], "|1) Aus-/Wechselschalter (OX 2001 00, OX 2102 AN, OX 9001 00)|");
    EXPECT_EQ(rows[7], "|2) Schutzkontakt-Steckdose (OX 1525 AN)|");
    EXPECT_EQ(rows[10], "|3) Jalousietaster (OX 2041 00, OX 2141 AN)|");
    const Strings parts{"OX 1003 AN x1", "OX 1900 00 x3", "OX 2001 00 x1", "OX 2102 AN x1",
                        "OX 9001 00 x1", "OX 1525 AN x1", "OX 2041 00 x1", "OX 2141 AN x1"};
    EXPECT_EQ(Parts(0), parts);

    // "Bearbeiten": the stored combination comes back; two of them replace it.
    SelectRows({0});
    script.Then([](QDialog& main) {
        EXPECT_EQ(Find<QPushButton>(main, "Button1006")->text(), QStringLiteral("Ersetzen"));
        EXPECT_FALSE(Find<QPushButton>(main, "Button9010")->isVisible());
        EXPECT_EQ(Find<QComboBox>(main, "Combo1008")->currentText(), QStringLiteral("3-fach"));
        EXPECT_EQ(Find<QComboBox>(main, "Combo1011")->currentText(), QStringLiteral("anthrazit"));
        EXPECT_TRUE(Find<QCheckBox>(main, "Check1035")->isChecked());
        Find<QLineEdit>(main, "Edit1046")->setText(QStringLiteral("2"));
        Click(main, "Button1006");
    });
    Button(1003).click();
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(Rows().size(), rows.size());
    EXPECT_EQ(Rows()[0], "1|Kombination 3-fach senkrecht|116.10");
    EXPECT_EQ(Parts(0), parts);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(script.Unscripted(), 0);
}

TEST_F(PlavoraInProgramTest, CompleteDeviceIsSavedAtOnceFromTheDeviceDialog)
{
    Start();
    script.Then([](QDialog& main) {
        ClickAt(*Find<combination::CDrawingView>(main, "Drawing"), Insert(1).x(), Insert(1).y());
        Click(main, "Button2");
    });
    script.Then([](QDialog& geraet) {
        Find<QRadioButton>(geraet, "Radio9028")->click();
        ChooseDevice(geraet, QStringLiteral("Bewegungsmelder 180°"));
        Click(geraet, "Button1007"); // Sichern: offers to save it as a position at once
        Click(geraet, "Button2");
    });
    script.Then([](QDialog& sofort) {
        EXPECT_EQ(sofort.windowTitle(), QStringLiteral("Sofort als Position speichern ?"));
        Find<QLineEdit>(sofort, "Edit1046")->setText(QStringLiteral("3"));
        SaveScreenshot(sofort, "programm_sofort_speichern");
        DialogScript::Click(sofort, "IDOK");
    });
    AddKombination();
    EXPECT_EQ(Rows(), (Strings{"1|Komplettger\xE4t senkrecht: Bewegungsmelder 180\xB0 (OX 6101 RW)|258.00",
                               "|Erfassungswinkel 180\xB0, Reichweite 12 m|"}));
    EXPECT_EQ(Parts(0), Strings{"OX 6101 RW x1"});
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(script.Unscripted(), 0);
}
