#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QSettings;

// Common base of the ini-format preference files in the workspace root. A
// derived constructor sets fileName, calls open() and then writes its start
// values with writeMissing(), so that a getter never sees a half-made file and
// a value the user edited is never replaced.
class BaseSettings : public QObject
{
public:
    BaseSettings();
    ~BaseSettings() override;

    // The full path of the file, empty before open().
    QString filePath() const;

protected:
    void open();
    // Writes value under key only when the file does not hold the key yet.
    void writeMissing(const QString& key, const QVariant& value);
    // Writes value under key and saves the file soon, telling the user when it cannot be saved.
    void write(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> settings;
    QString fileName;
};
