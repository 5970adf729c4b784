/*
 * Implements the page and dialog view interfaces with public fields. Tests preset what a control
 * returns and read back what a controller wrote. Texts arriving in the program's ANSI code page
 * are converted to UTF-8, so expectations can be UTF-8 literals. Texts handed back to a
 * controller, such as the dialog title, are converted back with AnsiFromUtf8. Dialog runs record
 * their arguments and answer from preset fields.
 */
#pragma once

#include "platform/CodePage.h"
#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/pages/ControlViews.h"
#include "plugins/combination/pages/GeraetView.h"
#include "plugins/combination/pages/KombinationPageView.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pages/TemplateText.h"

#include <functional>

#include <string>
#include <vector>

// Controls of the pages as plain values, for the tests of the pages' logic; texts are kept in UTF-8.
struct FakeCombo : combination::IComboView {
    // Clearing also resets the selection to -1, so an old index never points past the new items.
    void Clear() override
    {
        Items.clear();
        Selection = -1;
    }
    void AddItem(const std::string& text) override { Items.push_back(platform::Utf8FromAnsi(text)); }
    int GetCount() const override { return static_cast<int>(Items.size()); }
    int GetSelection() const override { return Selection; }
    // An index at or past the item count stores -1, while a negative index is stored as given.
    // Selected() treats any negative value as nothing selected.
    void SetSelection(int index) override { Selection = index < GetCount() ? index : -1; }
    void SetEnabled(bool enabled) override { Enabled = enabled; }

    // Returns the selected text, or "<keine>" when nothing is selected, which keeps failure output
    // readable.
    std::string Selected() const { return Selection >= 0 ? Items[static_cast<std::size_t>(Selection)] : "<keine>"; }

    std::vector<std::string> Items;
    int Selection = -1;
    bool Enabled = true;
};

struct FakePicture : combination::IPictureView {
    void Hide() override { Shown.clear(); }
    // Keeps the bytes, counts the call and reports success every time.
    bool SetPicture(std::string_view jpeg) override
    {
        Shown = std::string(jpeg);
        ++Pictures;
        return true;
    }

    std::string Shown; // the bytes shown; empty while hidden
    // The number of SetPicture calls, so a test can tell whether the picture was set again.
    int Pictures = 0;
};

// The device dialog's controls as values; texts in UTF-8.
struct FakeGeraetView : combination::IGeraetView {
    // The title the controller reads is a UTF-8 literal converted to the program's code page.
    std::string GetTitle() const override { return platform::AnsiFromUtf8("Gerät"); }
    void SetTitle(const std::string& title) override { Title = platform::Utf8FromAnsi(title); }
    // Indexes RadioEnabled directly, so radio has to be 0 or 1.
    void EnableRadio(int radio, bool enabled) override { RadioEnabled[static_cast<std::size_t>(radio)] = enabled; }
    void SetRadio(int radio) override { Radio = radio; }
    int GetRadio() const override { return Radio; }
    // A new tree drops the selection, because the old indices no longer refer to these items.
    void SetTree(const std::vector<combination::DeviceTreeItem>& items) override
    {
        Tree = items;
        Selected = -1;
    }
    void SelectTreeItem(int index) override { Selected = index; }
    int GetSelectedTreeItem() const override { return Selected; }
    // Every new list of extras starts with all boxes unticked. SetExtraChecked and IsExtraChecked
    // index Checked, so their index must be below the count set here.
    void SetExtras(const std::vector<std::string>& texts) override
    {
        Extras.clear();
        for (const std::string& text : texts)
            Extras.push_back(platform::Utf8FromAnsi(text));
        Checked.assign(texts.size(), false);
    }
    void SetExtraChecked(int index, bool checked) override { Checked[static_cast<std::size_t>(index)] = checked; }
    bool IsExtraChecked(int index) const override { return Checked[static_cast<std::size_t>(index)]; }
    void SetExtraHighlights(const std::vector<bool>& highlighted) override { Highlights = highlighted; }
    combination::IComboView& Property1() override { return P1; }
    combination::IComboView& Property2() override { return P2; }
    void ShowProperty1(bool shown) override { P1Shown = shown; }
    void ShowProperty2(bool shown) override { P2Shown = shown; }
    void SetTexts(const std::vector<std::string>& texts) override
    {
        Texts.clear();
        for (const std::string& text : texts)
            Texts.push_back(platform::Utf8FromAnsi(text));
    }
    void SetParts(const std::vector<combination::PartRow>& parts) override { Parts = parts; }
    void SetTotal(const std::string& text, bool shown) override
    {
        Total = platform::Utf8FromAnsi(text);
        TotalShown = shown;
    }
    void SetValid(bool valid) override { Valid = valid; }
    void SetPictureKeys(const std::vector<std::string>& keys) override { Keys = keys; }
    void RedrawOverview() override {}
    // Counts the call, hands back the preset amount and keep flag, and answers with QuickSaveYes.
    bool RunQuickSave(int& amount, bool& keepChoice) override
    {
        ++QuickSaves;
        amount = QuickAmount;
        keepChoice = Keep;
        return QuickSaveYes;
    }
    // Ended stays -1 until End runs, then holds 1 for ok and 0 otherwise.
    void End(bool ok) override { Ended = ok ? 1 : 0; }

    // Selects the tree item with this label, as the user would.
    void Choose(const char* label)
    {
        // The last item whose label matches wins. Without a match the selection stays as it was,
        // and no selection notification is sent.
        for (std::size_t i = 0; i < Tree.size(); ++i)
            if (platform::Utf8FromAnsi(Tree[i].Label) == label)
                Selected = static_cast<int>(i);
    }
    // The article numbers of the part rows in order, for compact comparisons.
    std::vector<std::string> PartNumbers() const
    {
        std::vector<std::string> numbers;
        for (const combination::PartRow& row : Parts)
            numbers.push_back(row.ArticleNr);
        return numbers;
    }

    std::string Title;
    bool RadioEnabled[2] = {true, true};
    int Radio = -2;
    std::vector<combination::DeviceTreeItem> Tree;
    int Selected = -1;
    std::vector<std::string> Extras;
    std::vector<bool> Checked;
    std::vector<bool> Highlights;
    FakeCombo P1, P2;
    bool P1Shown = false, P2Shown = false;
    std::vector<std::string> Texts;
    std::vector<combination::PartRow> Parts;
    std::string Total;
    bool TotalShown = false;
    bool Valid = false;
    std::vector<std::string> Keys;
    // By default the quick-save dialog answers no, with amount 1 and the choice kept.
    bool QuickSaveYes = false;
    int QuickAmount = 1;
    bool Keep = true;
    int QuickSaves = 0;
    int Ended = -1;
};

// The combination page's controls as values; texts in UTF-8.
struct FakePageView : combination::IKombinationPageView {
    combination::IComboView& Format() override { return FormatCombo; }
    combination::IComboView& Ausrichtung() override { return AusrichtungCombo; }
    combination::IComboView& Programm() override { return ProgrammCombo; }
    combination::IComboView& Farbe() override { return FarbeCombo; }
    combination::IComboView& Rahmen() override { return RahmenCombo; }
    combination::IPictureView& RahmenPicture() override { return Picture; }
    bool IsWithoutFrameChecked() const override { return WithoutFrame; }
    void SetWithoutFrameChecked(bool checked) override { WithoutFrame = checked; }
    bool IsLabelFieldChecked() const override { return LabelField; }
    void SetLabelFieldChecked(bool checked) override { LabelField = checked; }
    void ShowFrameControls(bool shown) override { FrameShown = shown; }
    // Only disabling is recorded; no call sets FrameEnabled back to true.
    void DisableFrameControls() override { FrameEnabled = false; }
    void SetDescriptionTexts(const std::vector<std::string>& texts) override
    {
        Texts.clear();
        for (const std::string& text : texts)
            Texts.push_back(platform::Utf8FromAnsi(text));
    }
    std::string GetAmount() const override { return Amount; }
    // The amount and manual-number texts are stored and returned as given, without conversion.
    void SetAmount(const std::string& text) override { Amount = text; }
    void SetUnitPrice(const std::string& text) override { UnitPrice = text; }
    bool IsManualNrChecked() const override { return ManualNrChecked; }
    void SetManualNrChecked(bool checked) override { ManualNrChecked = checked; }
    std::string GetManualNr() const override { return ManualNr; }
    void SetManualNr(const std::string& text) override { ManualNr = text; }
    void EnableManualNr(bool enabled) override { ManualNrEnabled = enabled; }
    void SetReplacing(const std::string& saveText) override { SaveText = saveText; }
    void ShowAcknowledge(bool shown) override { AcknowledgeShown = shown; }
    void ShowDesign(bool shown) override { DesignShown = shown; }
    void RedrawKombination() override {}
    // Records each segment the device dialog is opened on and the programme it gets. It then runs
    // OnGeraet when that is set, so a test can change the combination as the dialog would.
    void RunGeraet(combination::CKombination& kombination, int segment, const combination::ProgrammeEntry& entry) override
    {
        GeraetSegments.push_back(segment);
        GeraetProgramme = entry.ProgrammeId;
        if (OnGeraet)
            OnGeraet(kombination, segment);
    }
    bool RunAcknowledge() override { return AcknowledgeYes; }
    // Keeps the copy as template text, so a test can compare the whole combination as one string.
    void RunPrices(combination::CKombination& copy) override { PricesCopy = combination::BuildTemplateText(copy); }
    void RunParts(const UnitDataArray& parts) override { Parts = parts; }
    // Records the current template text and returns false when TemplateChosen is empty, as a
    // cancelled choice.
    bool RunTemplates(const std::string& current, std::string& chosen) override
    {
        TemplateShown = current;
        chosen = TemplateChosen;
        return !TemplateChosen.empty();
    }
    // Closed stays 0 until Close runs.
    void Close(int result) override { Closed = result; }

    FakeCombo FormatCombo, AusrichtungCombo, ProgrammCombo, FarbeCombo, RahmenCombo;
    FakePicture Picture;
    bool WithoutFrame = false, LabelField = false, FrameShown = false, FrameEnabled = true;
    std::vector<std::string> Texts;
    std::string Amount, UnitPrice;
    bool ManualNrChecked = false, ManualNrEnabled = true;
    std::string ManualNr;
    std::string SaveText;
    bool AcknowledgeShown = false, DesignShown = false;
    std::vector<int> GeraetSegments;
    std::int32_t GeraetProgramme = 0;
    std::function<void(combination::CKombination&, int)> OnGeraet;
    bool AcknowledgeYes = false;
    std::string PricesCopy;
    UnitDataArray Parts;
    std::string TemplateShown, TemplateChosen;
    int Closed = 0;
};

