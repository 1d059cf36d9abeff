// The library log: "CorvaneDevice.txt" in the user's Logger folder, level from CORVANE_LOG_LEVEL.
#include "CorvaneDevice.h"
#include "Objects.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

struct LogState
{
    std::mutex mutex;
    std::string fileName = "CorvaneDevice.txt";
    int level = -1;
};

LogState& state()
{
    static auto* log = new LogState;
    return *log;
}

int levelFromEnvironment()
{
    const char* text = std::getenv("CORVANE_LOG_LEVEL");
    if (!text || !*text)
        return kKcLogInfo;
    static const struct
    {
        const char* name;
        int level;
    } names[] = {{"error", kKcLogError},
                 {"warning", kKcLogWarning},
                 {"info", kKcLogInfo},
                 {"debug", kKcLogDebug},
                 {"runtime", kKcLogRuntime}};
    for (auto& entry : names)
        if (strcasecmp(entry.name, text) == 0)
            return entry.level;
    int number = std::atoi(text);
    return number >= kKcLogError && number <= kKcLogRuntime ? number : kKcLogInfo;
}

// Before the application object exists there is no user folder to write to; such lines are lost.
QString logFolder()
{
    if (!QCoreApplication::instance())
        return {};
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/Logger");
}

void write(int level, const char* format, va_list arguments)
{
    if (!format || level > KcLogGetLevel())
        return;
    char buffer[4096];
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    QString folder = logFolder();
    if (folder.isEmpty())
        return;
    LogState& log = state();
    std::lock_guard<std::mutex> lock(log.mutex);
    QDir().mkpath(folder);
    QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QString::fromStdString(log.fileName));
    if (FILE* file = std::fopen(path.constData(), "a")) {
        std::fputs(buffer, file);
        std::fclose(file);
    }
}

} // namespace

extern "C" {

int KcLogGetLevel(void)
{
    LogState& log = state();
    std::lock_guard<std::mutex> lock(log.mutex);
    if (log.level < 0)
        log.level = levelFromEnvironment();
    return log.level;
}

void KcLogWithLevel(int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    write(level, format, arguments);
    va_end(arguments);
}

void KcLogSetOutputFile(KcStringRef fileName)
{
    const char* name = fileName ? KcStringGetCString(fileName) : nullptr;
    // The name is resolved inside the Logger folder; one with a separator could point anywhere.
    if (!name || !*name || std::strchr(name, '/') || std::strchr(name, '\\') ||
        std::strcmp(name, "..") == 0) {
        KcLogWithLevel(kKcLogWarning, "log file name refused\n");
        return;
    }
    LogState& log = state();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.fileName = name;
}

void KcLogBuildInformationForPlatform(int platform)
{
    KcLogWithLevel(kKcLogInfo, "CorvaneDevice 3.0.0 (simulated instruments), platform %d\n", platform);
}

#define KC_LOG_AT(function, level)                                                                           \
    void function(const char* format, ...)                                                                   \
    {                                                                                                        \
        va_list arguments;                                                                                   \
        va_start(arguments, format);                                                                         \
        write(level, format, arguments);                                                                     \
        va_end(arguments);                                                                                   \
    }

KC_LOG_AT(KcLogRuntime, kKcLogRuntime)
KC_LOG_AT(KcLogDebug, kKcLogDebug)
KC_LOG_AT(KcLogInfo, kKcLogInfo)
KC_LOG_AT(KcLogWarning, kKcLogWarning)
KC_LOG_AT(KcLogError, kKcLogError)
KC_LOG_AT(KcLog, kKcLogInfo)

} // extern "C"
