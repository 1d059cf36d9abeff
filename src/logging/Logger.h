#pragma once

#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QTextStream>

#include <memory>

class QFile;

// Writes INFO and ERROR lines to one log file below the user data folder's
// "Logger" folder. Each line is written and flushed whole under a recursive
// lock, so any thread may log and lines never interleave. The file is emptied
// when its logger is made, once per run. Obtain loggers with loggerForFile.
class Logger : public QObject
{
public:
    ~Logger() override;

    void info(QString msg);
    void error(QString location, QString msg);
    void debug(QString location, QString msg);

    // The full path of the file this logger writes, empty when it has none.
    QString filePath() const;

private:
    friend Logger* loggerForFile(QString fileName);
    explicit Logger(const QString& fileName);

    void writeLine(const QString& kind, const QString& text);

    QRecursiveMutex m_lock;
    // The log folder that could not be made, told to the user once the logger is registered.
    QString m_failedFolder;
    std::unique_ptr<QFile> m_file;
    QTextStream m_stream;
};

// The one logger of the file name (compared exactly), made on first use and
// kept for the process. Never null.
Logger* loggerForFile(QString fileName);

// INFO lines to the main and the display log (application name followed by
// "Logger.txt" and "DisplayLogger.txt"); C strings are UTF-8.
void logMainInfo(QString msg);
void logMainInfo(const char* msg);
void logDisplayInfo(QString msg);
void logDisplayInfo(const char* msg);
