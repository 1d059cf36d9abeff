/*
 * Gives the colour tests their shared tools: temporary user folders, a recorder for log lines, and
 * helpers that hold, read, compare and print engine colours. isolateUserFolders has to run before
 * any code that looks up the folders in the environment. A LogCapture receives lines from its
 * construction to its destruction and guards them with a mutex. coordinatesOf, closeTo and
 * describe work on plain vectors, so a failed comparison can print what it got.
 */
#pragma once

#include "logging/ColorToolsLogger.h"
#include "logging/ILogMessageObserver.h"
#include "logging/LogStream.h"

#include "Quarzel.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

// Keeps whatever the services behind the colour values might write out of
// the user's own folders.
inline void isolateUserFolders()
{
    // Static, so repeated calls share one folder, which is removed when the process ends.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
}

// Collects what the colour values log on channel 0 while it lives.
class LogCapture : public ILogMessageObserver
{
public:
    LogCapture() { KcCT::ColorToolsLogger::stream(0)->attachMessageObserver(this); }
    ~LogCapture() override { KcCT::ColorToolsLogger::stream(0)->detachMessageObserver(this); }

    void update(const std::string& text) override
    {
        QMutexLocker lock(&m_lock);
        m_lines.append(QString::fromStdString(text));
    }
    void statusUpdate(int) override {}

    // Returns a copy made under the lock, so callers can filter it while more lines arrive.
    QStringList lines() const
    {
        QMutexLocker lock(&m_lock);
        return m_lines;
    }
    // How many logged lines hold the text.
    int count(const QString& text) const { return lines().filter(text).size(); }
    bool isEmpty() const { return lines().isEmpty(); }
    void clear()
    {
        QMutexLocker lock(&m_lock);
        m_lines.clear();
    }

private:
    mutable QMutex m_lock;
    QStringList m_lines;
};

// An engine colour the test owns.
class EngineColour
{
public:
    EngineColour(const QVector<double>& values, int colorSpace)
    {
        int status = 0;
        m_colour = KcColorCreate(values.constData(), values.size(), colorSpace, nullptr, &status);
    }
    ~EngineColour() { KcColorRelease(m_colour); }
    // Copying is ruled out because both copies would release the same engine colour.
    EngineColour(const EngineColour&) = delete;
    EngineColour& operator=(const EngineColour&) = delete;

    KcColorRef get() const { return m_colour; }

private:
    KcColorRef m_colour = nullptr;
};

inline QVector<double> coordinatesOf(KcColorRef colour)
{
    int status = 0;
    QVector<double> values(KcColorGetNumberOfCoordinates(colour, &status));
    KcColorGetCoordinates(colour, values.data(), &status);
    return values;
}

inline bool closeTo(const QVector<double>& actual, const QVector<double>& expected, double tolerance)
{
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        // Written as a negated "at most", so a NaN, for which every comparison is false, counts as
        // not close.
        if (!(qAbs(actual[i] - expected[i]) <= tolerance))
            return false;
    }
    return true;
}

inline QString describe(const QVector<double>& values)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v, 'g', 8);
    return QStringLiteral("(") + parts.join(QStringLiteral(", ")) + QStringLiteral(")");
}
