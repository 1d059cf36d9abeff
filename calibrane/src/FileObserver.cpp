/*
 * Appends log lines to one text file per phase number. The first update() creates the folder and
 * fills the phase-to-path table under the mutex, and later calls just look up the path. The
 * directory and the enhanced flag must therefore be set before the first line is logged.
 */
#include "Calibrane.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QTextStream>

FileObserver::FileObserver() : m_directory(QDir::currentPath()) {}

void FileObserver::setLogDirectory(const QString& directory)
{
    QString native = QDir::toNativeSeparators(directory);
    if (native.endsWith(QDir::separator())) {
        native.chop(1);
    }
    m_directory = native;
}

QString FileObserver::logDirectory() const
{
    return m_directory;
}

void FileObserver::setEnhancedLogging(bool enhanced)
{
    m_enhanced = enhanced;
}

bool FileObserver::isEnhancedLogging() const
{
    return m_enhanced;
}

bool FileObserver::createDirIfDoesNotExist(const QString& directory)
{
    return QDir(directory).exists() || QDir().mkpath(directory);
}

void FileObserver::initializeFiles()
{
    m_files.clear();
    if (m_enhanced) {
        // The subfolder is added to m_directory itself, so logDirectory() returns the longer path
        // from here on.
        m_directory += QDir::separator() + QDateTime::currentDateTime().toString("dd-MM-yy-hh-mm");
    }
    createDirIfDoesNotExist(m_directory);
    m_directory += QDir::separator();
    const std::pair<int, const char*> names[] = {
        {0, "Compression.log"}, {1, "Connection.log"}, {2, "QuarzelData.log"}, {5, "Uniformity.log"},
        {6, "Default.log"},     {3, "PreLUT.log"},     {4, "PostLUT.log"}};
    for (const auto& [phase, name] : names) {
        m_files.insert(phase, m_directory + name);
    }
    // Plain runs reuse the same paths, so old contents are emptied here; enhanced files first
    // appear when a line is appended.
    if (!m_enhanced) {
        for (const QString& path : m_files) {
            QFile file(path);
            file.open(QIODevice::WriteOnly | QIODevice::Text);
        }
    }
    m_initialised = true;
}

void FileObserver::update(int logPhase, const std::string& line)
{
    QMutexLocker lock(&m_mutex);
    if (!m_initialised) {
        initializeFiles();
    }
    // A phase without an entry, such as 7, gives an empty path and its line is dropped.
    const QString path = m_files.value(logPhase);
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        return;
    }
    QTextStream stream(&file);
    stream << line.c_str() << '\n';
    stream.flush();
}
