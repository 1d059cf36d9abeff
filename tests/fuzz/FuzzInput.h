#pragma once

#include "KcUniString.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Every file of a run lives in one private folder, removed with everything in
// it when the run ends, so a harness leaves nothing in the temporary folder.
inline QString fuzzFolder()
{
    static const QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("tintorra-fuzz-XXXXXX")));
    return folder.path();
}

// The engine's readers open files by path: each input goes to a file of this
// run's own, overwritten by the next input and removed after it.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t* data, std::size_t size, const char* suffix)
        : m_path(QDir(fuzzFolder()).filePath(QStringLiteral("input%1").arg(QLatin1String(suffix))))
    {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(reinterpret_cast<const char*>(data), qint64(size));
        }
        m_engineText = KcUniStringCreateFromUtf8(m_path.toUtf8().constData());
    }
    ~FuzzInput()
    {
        KcUniStringRelease(m_engineText);
        QFile::remove(m_path);
    }
    FuzzInput(const FuzzInput&) = delete;
    FuzzInput& operator=(const FuzzInput&) = delete;

    const QString& path() const { return m_path; }
    KcUniStringRef enginePath() const { return m_engineText; }

private:
    QString m_path;
    KcUniStringRef m_engineText = nullptr;
};

// A path beside the input for what a reader writes.
inline QString fuzzOutputPath(const char* suffix)
{
    return QDir(fuzzFolder()).filePath(QStringLiteral("output%1").arg(QLatin1String(suffix)));
}

// The harness's home, data, configuration and cache folders are its own
// already; the session's runtime folder, which that leaves as it is, lies in
// the run's own folder too: to be called before the application object,
// which reads it once.
inline void keepRuntimeFolderInRun()
{
    qputenv("XDG_RUNTIME_DIR", fuzzFolder().toUtf8());
}

// One application object for the whole run: Qt's image plug-ins and text
// codecs look for it. Refusals are the expected answer to most inputs, so
// their warning lines are not printed.
inline void startFuzzApplication()
{
    keepRuntimeFolderInRun();
    static int argc = 1;
    static char name[] = "tintorra-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
}
