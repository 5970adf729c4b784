/*
 * Drives CVorlagenController through a scripted view and checks both the list shown and what
 * reaches the settings and their file. It also checks the refusals and messages of
 * AcceptTemplateName. The fixture points the settings at a temporary folder, gives three
 * templates, two of them named Flur, and starts the controller. Each test therefore begins with
 * the list shown and no file written. The tests use the file's absence to show that nothing was
 * written.
 */
#include "core/settings/tests/TempFolder.h"
#include "platform/Messages.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/templates/TemplateName.h"
#include "plugins/combination/templates/VorlagenController.h"
#include "plugins/combination/templates/VorlagenView.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace {

using namespace combination;

// The dialog as a user plays it: the selected row, and what is typed into each name dialog (none: cancelled).
class FakeVorlagenView : public IVorlagenView {
public:
    void FillList(const std::vector<std::string>& shown) override { names = shown; }
    int GetSelection() const override { return selection; }
    bool RunName(std::string& name) override
    {
        offered.push_back(name);
        // An empty queue counts as cancel, like a queued nullopt; the offered name is recorded
        // either way, so tests can check what the dialog opened with.
        const std::optional<std::string> answer = answers.empty() ? std::nullopt : answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (answer)
            name = *answer;
        return answer.has_value();
    }
    void End(int result) override { ended = result; }

    std::vector<std::string> names;
    int selection = -1;
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> offered;
    std::optional<int> ended;
};

// The text the controller is constructed with, which a template saved from the current combination
// must carry.
const char* const kCurrent = "1;0;11;12;1;0;0;0;101;4;1;7";

class VorlagenControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test has its own folder, so whether this file exists shows whether Write ran.
        settings.FilePath = folder / "Plavora.ini";
        settings.Templates = {{"Flur", "1;0;11;12;2;0;0;0;101;0;0;0;0;0"}, {"Bad", "2;1;21;21;1;0;0;0;50011;0;0"},
                              {"Flur", "1;1;11;12;1;0;0;0;102;0;0"}};
        controller.Start();
    }

    std::vector<std::string> NamesInSettings() const
    {
        std::vector<std::string> names;
        for (const CombiTemplate& entry : settings.Templates)
            names.push_back(entry.Name);
        return names;
    }

    platform::ScriptedMessages messages;
    TempFolder folder;
    platform::StringTable strings = MakePlavoraStrings();
    CUserSettings settings{strings};
    FakeVorlagenView view;
    // Declared last because members are initialized in declaration order, so settings and view
    // already exist when it binds to them.
    CVorlagenController controller{settings, view, kCurrent};
};

TEST_F(VorlagenControllerTest, ListsEveryTemplateInOrderAlsoUnderTheSameName)
{
    EXPECT_EQ(view.names, (std::vector<std::string>{"Flur", "Bad", "Flur"}));
}

TEST_F(VorlagenControllerTest, ButtonsThatNeedARowDoNothingWithoutOne)
{
    controller.OnUebernehmen();
    controller.OnUmbenennen();
    controller.OnLoeschen();
    // Three templates fill rows 0 to 2, so row 3 makes SelectedRow give -1.
    view.selection = 3; // past the list
    controller.OnUebernehmen();
    EXPECT_FALSE(view.ended);
    EXPECT_TRUE(view.offered.empty());
    EXPECT_EQ(view.names.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(settings.FilePath));
}

TEST_F(VorlagenControllerTest, ApplyingAnUnchangedListHandsBackTheTextWithoutWriting)
{
    view.selection = 1;
    controller.OnUebernehmen();
    EXPECT_EQ(view.ended, 1);
    EXPECT_EQ(controller.Chosen(), "2;1;21;21;1;0;0;0;50011;0;0");
    // Nothing was changed, so StoreChanges skips Write and no file appears.
    EXPECT_FALSE(std::filesystem::exists(settings.FilePath));
}

TEST_F(VorlagenControllerTest, ChangesAreStoredAndWrittenWhenApplyingOrClosing)
{
    struct Case {
        const char* name;
        bool apply; // else "Schließen"
    };
    for (const Case& c : {Case{"Übernehmen", true}, Case{"Schließen", false}}) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file and with its own two templates, so the second case does
        // not see what the first one wrote.
        std::filesystem::remove(settings.FilePath);
        settings.Templates = {{"Flur", "1;0;11;12;1;0;0;0;101;0;0"}, {"Bad", "2;1;21;21;1;0;0;0;50011;0;0"}};
        FakeVorlagenView fresh;
        // A new controller for each case, because the fixture's controller already copied the
        // three-template list when it started.
        CVorlagenController dialog(settings, fresh, kCurrent);
        dialog.Start();
        fresh.selection = 1;
        dialog.OnLoeschen(); // no question asked
        EXPECT_EQ(fresh.names, (std::vector<std::string>{"Flur"}));
        fresh.selection = 0;
        fresh.answers = {std::string("Diele")};
        dialog.OnUmbenennen();
        EXPECT_EQ(fresh.offered, (std::vector<std::string>{"Flur"}));
        // The name is passed as raw bytes, and the file check below compares it byte for byte.
        fresh.answers = {std::string("K\xFC" "che")};
        dialog.OnAlsVorlageSpeichern();
        EXPECT_EQ(fresh.offered.back(), ""); // a new template starts without a name
        EXPECT_EQ(fresh.names, (std::vector<std::string>{"Diele", "K\xFC" "che"}));
        EXPECT_EQ(NamesInSettings(), (std::vector<std::string>{"Flur", "Bad"})); // not yet

        if (c.apply)
            dialog.OnUebernehmen();
        else
            dialog.OnSchliessen();
        EXPECT_EQ(fresh.ended, c.apply ? 1 : 2);
        // Apply hands back row 0's text, which the rename left unchanged; close leaves Chosen
        // empty.
        EXPECT_EQ(dialog.Chosen(), c.apply ? "1;0;11;12;1;0;0;0;101;0;0" : "");
        EXPECT_EQ(NamesInSettings(), (std::vector<std::string>{"Diele", "K\xFC" "che"}));
        const std::string file = folder.Read("Plavora.ini");
        // The new template's line carries kCurrent as its text, and the renamed template keeps its
        // old text.
        EXPECT_NE(file.find("[COMBITEMPLATES]\r\nCount=2\r\n0=Diele;1;0;11;12;1;0;0;0;101;0;0\r\n"
                            "1=K\xFC" "che;1;0;11;12;1;0;0;0;101;4;1;7\r\n"),
                  std::string::npos)
            << file;
    }
}

TEST_F(VorlagenControllerTest, EscapeDropsEveryChange)
{
    view.answers = {std::string("Neu")};
    controller.OnAlsVorlageSpeichern();
    view.selection = 0;
    controller.OnLoeschen();
    controller.OnEscape();
    EXPECT_EQ(view.ended, 2);
    EXPECT_EQ(NamesInSettings(), (std::vector<std::string>{"Flur", "Bad", "Flur"}));
    EXPECT_FALSE(std::filesystem::exists(settings.FilePath));
}

TEST_F(VorlagenControllerTest, ACancelledNameDialogChangesNothing)
{
    view.selection = 0;
    // One cancel for the rename and one for the new template. Schließen then writes nothing,
    // because m_modified stayed false.
    view.answers = {std::nullopt, std::nullopt};
    controller.OnUmbenennen();
    controller.OnAlsVorlageSpeichern();
    controller.OnSchliessen();
    EXPECT_EQ(view.names, (std::vector<std::string>{"Flur", "Bad", "Flur"}));
    EXPECT_FALSE(std::filesystem::exists(settings.FilePath));
}

TEST(TemplateNameTest, RefusesNamesThatTheSettingsFileCannotKeep)
{
    const platform::StringTable strings = MakePlavoraStrings();
    struct Case {
        const char* name;
        const char* message; // none: accepted
    };
    // Leading blanks are accepted. A ";" anywhere in a name is refused, and so is a name that is
    // empty or made only of spaces and tabs.
    const Case cases[] = {
        {"Flur 2-fach", nullptr},
        {" Bad", nullptr},
        {"Flur;Bad", "Semikolon im Text nicht erlaubt"},
        {";", "Semikolon im Text nicht erlaubt"},
        {"", "Bitte einen Namen f\xFCr die Vorlage eingeben!"},
        {" \t ", "Bitte einen Namen f\xFCr die Vorlage eingeben!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedMessages messages;
        EXPECT_EQ(AcceptTemplateName(c.name, strings), c.message == nullptr);
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.Shown().empty());
        } else {
            // ASSERT stops the case before Shown()[0] is read when there is not exactly one
            // message.
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text, c.message);
        }
    }
}

} // namespace
