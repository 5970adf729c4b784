#include "platform/tests/TestApplication.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One QApplication for all tests of this executable, speaking German as PlavoraExe and Layoutor do.
class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // Dialog states that Qt keeps (file dialogs) go to the test folder, not to the user's settings.
        QStandardPaths::setTestModeEnabled(true);
        m_application = MakeTestApplication(m_argc, m_argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[18] = "platform_qt_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
