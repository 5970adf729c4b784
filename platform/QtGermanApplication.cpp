#include "platform/QtGermanApplication.h"

#include "platform/QtDialogTitles.h"
#include "platform/QtFileDialogColumns.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QLocale>

#include <clocale>
#include <optional>

namespace platform {

namespace {

// Sets an environment variable until destroyed, then restores it (or removes it when it was not set).
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_previous = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_previous)
            qputenv(m_name, *m_previous);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_previous;
};

} // namespace

std::unique_ptr<QApplication> MakeGermanApplication(int& argc, char** argv)
{
    std::unique_ptr<QApplication> application;
    {
        // Qt takes its system locale from the environment once, while the application is made.
        const ScopedVariable all("LC_ALL", "de_DE.UTF-8");
        const ScopedVariable language("LANGUAGE", "de");
        application = std::make_unique<QApplication>(argc, argv);
        QLocale::system();
    }
    // The application set the C library's locale from the borrowed environment: the user's again, with
    // numbers in the "C" locale.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    LoadGermanQtTranslations();
    FitFileDialogColumnsToContents(*application);
    FitDialogsToTheirTitles(*application);
    return application;
}

} // namespace platform
