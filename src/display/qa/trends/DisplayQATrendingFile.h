#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

// The QA history of one display: one small XML file per display in the workspace, one entry per
// added QA result with its time and average colour difference. Every operation reads, and where
// needed rewrites, the whole file; nothing is kept between calls.
class DisplayQATrendingFile
{
public:
    DisplayQATrendingFile() = delete;

    // Appends an entry stamped with the present local time.
    static bool addMeasurement(const QString& displayKey, double averageDeltaE);
    static bool addMeasurement(const QString& displayKey, double averageDeltaE, const QDateTime& when);
    // Removes every entry whose time text starts with `datePrefix`; true when one was removed.
    static bool removeDate(const QString& displayKey, const QString& datePrefix);
    // Time text to average colour difference; empty when the file is missing or unreadable. An
    // entry whose time is no date or whose value is no finite number is left out, and named with
    // the reason in `refused` when given.
    static QMap<QString, double> readMeasurements(const QString& displayKey, QStringList* refused = nullptr);
    static bool removeFile(const QString& displayKey);
    static QString filePath(const QString& displayKey);

    // The key a display's trend is filed under: its hardware id; a display without one (no EDID)
    // goes by its name, so that it neither shares one nameless file with every other such display
    // nor hides it.
    static QString displayKey(const QString& hardwareId, const QString& displayName);

    // The display key as a file name: everything outside [A-Za-z0-9._-] percent-encoded, so a
    // key from the engine can neither leave the folder nor make an invalid name.
    static QString encodedKey(const QString& displayKey);
    // "yyyy MM dd - hh:mm:ss"; its first ten characters are the entry's day.
    static QString timeText(const QDateTime& when);
    static QString deltaEText(double averageDeltaE);
};
