// The form list Templates.ini read as every form dialog reads it (a wrong header accepted), each form's price
// shown as the form dialogs show it, then written and read again: the same forms with the same options come
// back. Texts are not compared: the profile functions strip one pair of quotes on every read.

#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScratchFolder.h"
#include "output/forms/FormPriceChoice.h"
#include "output/forms/TemplateList.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool SameOptions(const TemplateEntry& a, const TemplateEntry& b)
{
    return a.PrintUnitsAsPositions == b.PrintUnitsAsPositions && a.AddSamePositions == b.AddSamePositions &&
           a.NoUnderPos == b.NoUnderPos && a.PriceMode == b.PriceMode && a.EndNetto == b.EndNetto &&
           a.EndTax == b.EndTax && a.EndBrutto == b.EndBrutto && a.EndText == b.EndText && a.EndPGSum == b.EndPGSum &&
           a.EndPGSumWithTax == b.EndPGSumWithTax;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AnswerMessagesWith(platform::MessageAnswer::Yes);
    const auto path = WriteScratchFile("ProgData/Templates.ini",
                                       std::string_view(reinterpret_cast<const char*>(data), size));
    CTemplateList forms(path);
    if (!forms.Load())
        return 0;
    for (const TemplateEntry& form : forms.Entries) {
        const int selection = FormSelectionPriceOf(form.PriceMode);
        Require(selection >= 0 && selection < FormSelectionPriceCount, "the price list shows an entry");
        PriceModeOfSelection(selection, (form.PriceMode & 8) != 0);
        PriceModeOf(FormPriceSettingOf(form.PriceMode));
    }
    Require(forms.Save(), "the form list is written");
    CTemplateList reread(path);
    Require(reread.Load(), "the written form list is read again");
    Require(reread.Entries.size() == forms.Entries.size(), "as many forms come back");
    for (std::size_t i = 0; i < forms.Entries.size(); ++i)
        Require(SameOptions(reread.Entries[i], forms.Entries[i]), "every form's options come back");
    return 0;
}
