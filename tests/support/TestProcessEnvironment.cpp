// Linked into every test program: before anything else runs, the program's home, data, configuration,
// cache and temporary folders point into one private folder of its own, which goes when the program
// ends. A test that names folders of its own still does so; one that names none (its logs, a settings
// store, a library's cache) writes there instead of into the user's home or the build folder, and so
// do the programs it starts.
//
// The program also speaks English and writes its numbers and dates as the C locale does, however and
// wherever it is started, since those are the texts and numbers its tests compare; the programs it
// starts inherit the same. A program built with TINTORRA_TEST_KEEPS_LOCALE (tintorra_test_german) runs
// on a German system on purpose as well, and keeps the locale it is started in.
//
// Its organisation is the tests' own: the workspace is known by "<organisation>/<application>/" in a
// path, and with no organisation that mark is just the program's name, which any folder named after
// the program would carry.
#include <QCoreApplication>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace {

class TestProcessHome
{
public:
    TestProcessHome()
    {
        const char* shared = std::getenv("TMPDIR");
        std::string pattern = std::string(shared && *shared ? shared : "/tmp") + "/tintorra-test-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return;
        m_folder = pattern;
        use("HOME", "");
        use("XDG_DATA_HOME", "/data");
        use("XDG_CONFIG_HOME", "/config");
        use("XDG_CACHE_HOME", "/cache");
        use("TMPDIR", "/tmp");
    }

    ~TestProcessHome()
    {
        if (m_folder.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    void use(const char* variable, const char* below)
    {
        const std::string folder = m_folder + below;
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        ::setenv(variable, folder.c_str(), 1);
    }

    std::string m_folder;
};

// Qt and the C library read the locale from these when the application starts.
struct TestProcessLocale
{
    TestProcessLocale()
    {
#ifndef TINTORRA_TEST_KEEPS_LOCALE
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::setenv("LANG", "C.UTF-8", 1);
        ::unsetenv("LANGUAGE");
#endif
    }
};

// A test that needs the product's names, or names of its own, still sets them.
struct TestProcessNames
{
    TestProcessNames() { QCoreApplication::setOrganizationName(QStringLiteral("TintorraTests")); }
};

const TestProcessHome home;
const TestProcessLocale locale;
const TestProcessNames names;

} // namespace
