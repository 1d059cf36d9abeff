#include "logging/Logger.h"

#include "logging/LogLocation.h"
#include "os/KnownFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QTextCodec>

#include <map>

namespace {

// Every line ends with CR LF, whatever the platform, so the files read the same
// everywhere they are sent.
const QString lineEnd = QStringLiteral("\r\n");

// Every log file lies in the one folder, so its failure is told once, not once for each file. It goes to
// the error output: logging never waits for a user, and a program without a screen would wait for ever
// on a box. The program's start-up tells the user of a data folder it cannot write.
void reportFolderFailed(const QString& folder)
{
    // Kept, like the loggers, to the very end of the process.
    static auto* told = new QSet<QString>;
    if (told->contains(folder))
        return;
    told->insert(folder);
    qWarning().noquote() << QCoreApplication::translate("Logger", "%1 Failed to create logger at %2")
                                .arg(QCoreApplication::applicationName(), folder);
}

} // namespace

Logger::Logger(const QString& fileName)
{
    const QString folder = os::KnownFolders::userDataPath() + QStringLiteral("Logger");
    if (!os::KnownFolders::ensureFolderExists(folder)) {
        m_failedFolder = folder;
        return;
    }
    m_file = std::make_unique<QFile>(folder + QLatin1Char('/') + fileName);
    if (m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_stream.setDevice(m_file.get());
        // Messages carry names of files, profiles and instruments in any
        // script; UTF-8 keeps them intact.
        m_stream.setCodec(QTextCodec::codecForName("UTF-8"));
    }
}

Logger::~Logger() = default;

void Logger::info(QString msg)
{
    writeLine(QStringLiteral("INFO  "), msg);
}

void Logger::error(QString location, QString msg)
{
    writeLine(QStringLiteral("ERROR  "),
              QStringLiteral("%1 : %2").arg(LogLocation::fileNamePart(location), msg));
}

void Logger::debug(QString location, QString msg) {}

QString Logger::filePath() const
{
    return m_stream.device() ? m_file->fileName() : QString();
}

void Logger::writeLine(const QString& kind, const QString& text)
{
    QMutexLocker locker(&m_lock);
    if (!m_stream.device()) {
        return;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
    m_stream << QStringLiteral("[%1]  ").arg(stamp) << kind << text << lineEnd;
    m_stream.flush();
}

Logger* loggerForFile(QString fileName)
{
    // Guarded so that a worker thread may be the first to name a log file. The
    // loggers live for the process, and so does the map that holds them, so
    // that static objects destroyed at exit may still log.
    static QMutex lock;
    static auto* loggers = new std::map<QString, Logger*>;
    QMutexLocker locker(&lock);
    Logger*& entry = (*loggers)[fileName];
    if (!entry) {
        entry = new Logger(fileName);
        if (!entry->m_failedFolder.isEmpty())
            reportFolderFailed(entry->m_failedFolder);
    }
    return entry;
}

void logMainInfo(QString msg)
{
    loggerForFile(QCoreApplication::applicationName() + QStringLiteral("Logger.txt"))->info(msg);
}

void logMainInfo(const char* msg)
{
    logMainInfo(QString::fromUtf8(msg));
}

void logDisplayInfo(QString msg)
{
    loggerForFile(QCoreApplication::applicationName() + QStringLiteral("DisplayLogger.txt"))->info(msg);
}

void logDisplayInfo(const char* msg)
{
    logDisplayInfo(QString::fromUtf8(msg));
}
