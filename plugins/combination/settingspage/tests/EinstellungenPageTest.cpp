/*
 * Exercises the settings page controller through a fake view whose controls are plain fields,
 * using the katalog, settings and strings of PagesFixture. SetUp seeds the user settings with
 * known values and a file path in a temporary folder, then calls Start. Every test therefore
 * begins on a filled page with nothing written yet. The tests cover opening, saving, the export's
 * two messages and closing.
 */
#include "core/settings/tests/TempFolder.h"
#include "plugins/combination/pages/tests/FakeViews.h"
#include "plugins/combination/pages/tests/PagesFixture.h"
#include "plugins/combination/settingspage/EinstellungenPageController.h"
#include "plugins/combination/settingspage/EinstellungenPageView.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

// The settings page's controls as values; texts in UTF-8.
struct FakeEinstellungenView : IEinstellungenPageView {
    IComboView& Programm() override { return ProgrammCombo; }
    IComboView& Farbe() override { return FarbeCombo; }
    IComboView& Rahmen() override { return RahmenCombo; }
    IComboView& Format() override { return FormatCombo; }
    IComboView& Ausrichtung() override { return AusrichtungCombo; }
    void SetVersionText(const std::string& text) override { Version = text; }
    bool IsExternalPriceListChecked() const override { return External; }
    void SetExternalPriceListChecked(bool checked) override { External = checked; }
    std::string GetExternalPriceFile() const override { return PriceFile; }
    void SetExternalPriceFile(const std::string& path) override { PriceFile = path; }
    // Both dialogs record the filter and return Chosen; an empty Chosen plays a cancelled dialog.
    std::optional<std::filesystem::path> AskOpenPriceList(const std::string& filter) override
    {
        Filter = filter;
        return Chosen;
    }
    std::optional<std::filesystem::path> AskSavePriceList(const std::string& filter) override
    {
        Filter = filter;
        return Chosen;
    }
    // Closed stays 0 until Close is called, so 0 means the page never closed.
    void Close(int result) override { Closed = result; }

    FakeCombo ProgrammCombo, FarbeCombo, RahmenCombo, FormatCombo, AusrichtungCombo;
    std::string Version;
    bool External = false;
    std::string PriceFile;
    std::string Filter;
    std::optional<std::filesystem::path> Chosen;
    int Closed = 0;
};

class EinstellungenPageTest : public PagesFixture {
protected:
    void SetUp() override
    {
        // The settings file lives in the temporary folder, so Speichern writes there and the test
        // can check whether the file exists.
        settings.FilePath = folder / "Plavora.ini";
        settings.KFID = 12;
        settings.KRID = 11;
        settings.KF = 3;
        settings.Orientation = Horizontal;
        settings.ExternalPriceFile = "preise.csv";
        controller.Start();
    }

    TempFolder folder;
    FakeEinstellungenView view;
    // Declared after view, so the view is built before the controller that holds a reference to
    // it.
    CEinstellungenPageController controller{katalog, settings, strings, view};
};

} // namespace

TEST_F(EinstellungenPageTest, OpensOnTheSettingsAndTheCatalogueVersion)
{
    EXPECT_EQ(view.Version, "1.0.0, 01.01.2024 00:00:00");
    EXPECT_EQ(view.FormatCombo.Items, (std::vector<std::string>{"1-fach", "2-fach", "3-fach", "4-fach", "5-fach"}));
    // KF 3 becomes index 2, which is the third entry.
    EXPECT_EQ(view.FormatCombo.Selected(), "3-fach");
    EXPECT_EQ(view.AusrichtungCombo.Selected(), "waagerecht");
    EXPECT_EQ(view.ProgrammCombo.Selected(), "Lemra Anzeige");
    EXPECT_EQ(view.FarbeCombo.Selected(), "alu");
    EXPECT_EQ(view.RahmenCombo.Selected(), "Lemra | reinweiß");
    EXPECT_FALSE(view.External);
    EXPECT_EQ(view.PriceFile, "preise.csv");
    // Start writes nothing: the settings file does not exist yet.
    EXPECT_FALSE(std::filesystem::exists(settings.FilePath));
}

TEST_F(EinstellungenPageTest, SpeichernTakesTheControlsAndWritesTheFile)
{
    // Index 0 of each box: format 0 is saved as KF 1, and orientation 0 as Vertical.
    view.FormatCombo.SetSelection(0);
    view.AusrichtungCombo.SetSelection(0);
    view.FarbeCombo.SetSelection(0);
    // The selector learns of the colour change only through this handler; after saving, KFID is 11
    // rather than the seeded 12.
    controller.OnFarbeChange();
    // The box shows its note on every click and changes nothing before "Speichern".
    view.External = true;
    controller.OnExternalPriceListClicked();
    view.External = false;
    controller.OnExternalPriceListClicked();
    view.External = true;
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Änderung wird erst nach Neustart des Programms übernommen!",
                                                 "Änderung wird erst nach Neustart des Programms übernommen!"}));
    // The clicks left the settings untouched even though the box was checked in between.
    EXPECT_EQ(settings.UseExternalPriceList, 0);
    view.Chosen = folder / "extern.csv";
    controller.OnChoosePriceList();
    EXPECT_EQ(view.Filter, "CSV-Datei (*.csv)|*.csv|Alle Dateien (*.*)|*.*||");
    // Choosing a file changes only the view's field.
    EXPECT_EQ(settings.ExternalPriceFile, "preise.csv");

    controller.OnSpeichern();
    EXPECT_EQ(settings.KFID, 11);
    EXPECT_EQ(settings.KRID, 11);
    EXPECT_EQ(settings.KF, 1);
    EXPECT_EQ(settings.Orientation, Vertical);
    EXPECT_EQ(settings.UseExternalPriceList, 1);
    EXPECT_EQ(settings.ExternalPriceFile, (folder / "extern.csv").string());
    // A fresh settings object reading the same path proves that the values reached the file; Read
    // is expected to answer 1.
    CUserSettings read{strings};
    read.FilePath = settings.FilePath;
    ASSERT_EQ(read.Read(), 1);
    EXPECT_EQ(read.KFID, 11);
    EXPECT_EQ(read.KF, 1);
    EXPECT_EQ(read.UseExternalPriceList, 1);
    EXPECT_EQ(view.Closed, 0); // the page stays open
}

TEST_F(EinstellungenPageTest, ExportReportsSuccessOnlyForAFileWrittenWhole)
{
    view.Chosen = folder / "intern.csv";
    controller.OnExport();
    // The first 33 characters are the 22-character header and the 11-character first article line
    // "E-101;790" with CR LF.
    EXPECT_EQ(folder.Read("intern.csv").substr(0, 33), "#UnitNr;ListPrice100\r\nE-101;790\r\n");
    // A folder in place of the file cannot be written: the failure is said, not success.
    std::filesystem::create_directories(folder / "ordner.csv");
    view.Chosen = folder / "ordner.csv";
    controller.OnExport();
    // Cancelling the file dialog does nothing.
    view.Chosen.reset();
    controller.OnExport();
    // Only two messages appear: the cancelled third export shows none.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Export erfolgreich beendet", "Error"}));
}

TEST_F(EinstellungenPageTest, SchliessenClosesTheMainDialogWithTwo)
{
    controller.OnSchliessen();
    EXPECT_EQ(view.Closed, 2);
}
