// Linked into every test program: before anything else runs, the program's home, data, configuration,
// cache and temporary folders point into one private folder of its own, which goes when the program
// ends. A test that names folders of its own still does so; one that names none (its logs, a settings
// store, a library's cache) writes there instead of into the user's home or the build folder, and so
// do the programs it starts.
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

// A test that needs the product's names, or names of its own, still sets them.
struct TestProcessNames
{
    TestProcessNames() { QCoreApplication::setOrganizationName(QStringLiteral("TintorraTests")); }
};

const TestProcessHome home;
const TestProcessNames names;

} // namespace
