#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace combination {

class IComboView;

// The controls of the settings page "Standardeinstellungen" as its logic drives them. Texts are Windows-1252.
class IEinstellungenPageView {
public:
    virtual ~IEinstellungenPageView() = default;

    // The selector's boxes: programme, colour and frame of a new combination.
    virtual IComboView& Programm() = 0;
    virtual IComboView& Farbe() = 0;
    virtual IComboView& Rahmen() = 0;
    // "...-fach" and "Ausrichtung:".
    virtual IComboView& Format() = 0;
    virtual IComboView& Ausrichtung() = 0;

    virtual void SetVersionText(const std::string& text) = 0;
    // "Externe Preisliste verwenden:" and the path of the list.
    virtual bool IsExternalPriceListChecked() const = 0;
    virtual void SetExternalPriceListChecked(bool checked) = 0;
    virtual std::string GetExternalPriceFile() const = 0;
    virtual void SetExternalPriceFile(const std::string& path) = 0;

    // The file dialogs for a price list, with a filter in the framework's form ("Text (*.x)|*.x|...||");
    // none when cancelled. The save dialog asks before it overwrites a file.
    virtual std::optional<std::filesystem::path> AskOpenPriceList(const std::string& filter) = 0;
    virtual std::optional<std::filesystem::path> AskSavePriceList(const std::string& filter) = 0;

    // Closes the main dialog: 2, nothing saved by the page itself.
    virtual void Close(int result) = 0;
};

} // namespace combination
