/*
 * Drives the settings page through its view interface. Start copies the stored user settings and
 * the catalogue's version into the controls, and binds the programme, colour and frame selector to
 * three of the view's boxes. The selector is bound only in Start, so Start must run before the
 * change handlers. Edits stay in the controls until OnSpeichern copies them back into the settings
 * and writes the file; the external-price-list box only shows a note. OnExport writes the
 * catalogue's internal price list to a file the user picks and reports the outcome.
 */
#include "plugins/combination/settingspage/EinstellungenPageController.h"

#include "platform/Resources.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/pages/ControlViews.h"
#include "plugins/combination/pages/FormatCombos.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/settings/UserSettings.h"
#include "plugins/combination/settingspage/CatalogVersion.h"
#include "plugins/combination/settingspage/EinstellungenPageView.h"
#include "plugins/combination/settingspage/PriceListExport.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

namespace {

constexpr int kClosed = 2;
// What the program has always shown when the price list's file cannot be written.
constexpr const char* kExportFailed = "Error";

} // namespace

// Members are initialised in declaration order and m_selector comes last, so the references it may
// rely on are already set when it is built.
CEinstellungenPageController::CEinstellungenPageController(const CKatalog& katalog, CUserSettings& settings,
                                                           const platform::StringTable& strings,
                                                           IEinstellungenPageView& view)
    : m_katalog(katalog), m_settings(settings), m_strings(strings), m_view(view), m_selector(katalog.GetFile())
{
}

void CEinstellungenPageController::Start()
{
    // The format and orientation boxes are filled first because the selections below pick entries
    // by index.
    FillFormatCombo(m_view.Format(), m_strings);
    FillAusrichtungCombo(m_view.Ausrichtung(), m_strings);
    m_view.SetVersionText(CatalogVersionText(m_katalog.GetFile().GetHeader()));
    m_view.SetExternalPriceListChecked(m_settings.UseExternalPriceList != 0);
    m_view.SetExternalPriceFile(m_settings.ExternalPriceFile);
    // The selector drives the programme, colour and frame boxes; its fourth argument is left null.
    m_selector.Bind(m_view.Programm(), m_view.Farbe(), &m_view.Rahmen(), nullptr);
    m_selector.FillProgrammCombo();
    // Preselects from the stored colour and frame ids; in the tests, ids 12 and 11 pick the
    // programme, colour and frame shown on opening.
    m_selector.SelectProgFarbeRahmen(m_settings.KFID, m_settings.KRID);
    // KF is 1-based while the box index is 0-based: KF 3 selects index 2, "3-fach". OnSpeichern
    // adds the 1 back.
    m_view.Format().SetSelection(m_settings.KF - 1);
    // The stored orientation is mapped to a box index here and mapped back by OrientationAtIndex
    // on saving.
    m_view.Ausrichtung().SetSelection(AusrichtungIndex(m_settings.Orientation));
}

void CEinstellungenPageController::OnExternalPriceListClicked()
{
    // Only the note is shown; the box's state is read on Speichern.
    PlavoraMessage(m_strings.Get(PlavoraString::AfterRestart));
}

void CEinstellungenPageController::OnChoosePriceList()
{
    // When the dialog is cancelled, no path is returned and the field keeps its text. Only the
    // view changes here; the settings wait for Speichern.
    if (const auto file = m_view.AskOpenPriceList(m_strings.Get(PlavoraString::CsvFileFilter)))
        m_view.SetExternalPriceFile(file->string());
}

void CEinstellungenPageController::OnSpeichern()
{
    // The ids come from the selector, not from the boxes' positions.
    m_settings.KFID = m_selector.GetFarbeId();
    m_settings.KRID = m_selector.GetRahmenId();
    m_settings.KF = m_view.Format().GetSelection() + 1;
    m_settings.Orientation = OrientationAtIndex(m_view.Ausrichtung().GetSelection());
    m_settings.UseExternalPriceList = m_view.IsExternalPriceListChecked() ? 1 : 0;
    m_settings.ExternalPriceFile = m_view.GetExternalPriceFile();
    // The file is written only after every field has been set, so it holds the whole page's state
    // at once.
    m_settings.Write();
}

void CEinstellungenPageController::OnExport()
{
    // A cancelled dialog ends the export without any message.
    const auto file = m_view.AskSavePriceList(m_strings.Get(PlavoraString::CsvFileFilter));
    if (!file)
        return;
    // Success is reported only for a file that was written whole.
    if (ExportInternalPriceList(m_katalog.GetFile(), *file))
        PlavoraMessage(m_strings.Get(PlavoraString::ExportDone));
    else
        PlavoraMessage(kExportFailed);
}

void CEinstellungenPageController::OnSchliessen()
{
    m_view.Close(kClosed);
}

} // namespace combination
