// The start-screen description (Resource/Start/startscreen.xml) read as the edition library reads it (a
// foreign header accepted), its texts drawn onto a small background as the start screen draws them, and
// the ';' list tokenizer on the whole input.

#include "edition/StringTokenizer.h"
#include "edition/VitrineApp.h"
#include "edition/ui/StartScreenPainter.h"
#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/ScratchFolder.h"

#include <QApplication>
#include <QFont>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void Tokenize(std::string_view text)
{
    CStringTokenizer tokens;
    tokens.Split(text);
    for (int i = -1; i <= tokens.GetCount(); ++i) {
        tokens.GetToken(i);
        tokens.GetInt(i, -1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Drawing needs the fonts of an application; made once and kept for the whole run.
    static int argc = 1;
    static char name[] = "fuzz_start_screen";
    static char* argv[] = {name, nullptr};
    static QApplication* const application = new QApplication(argc, argv);
    (void)application;
    AnswerMessagesWith(platform::MessageAnswer::Yes);
    static const QImage background = [] {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Tokenize(text);
    WriteScratchFile("Resource/Start/startscreen.xml", text);
    CVitrineApp app(ScratchFolder());
    if (app.ReadStartScreenXml())
        ComposeStartScreen(background, app.StartScreen(), QFont());
    return 0;
}
