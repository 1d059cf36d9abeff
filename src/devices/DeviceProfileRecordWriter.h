#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

// A typed layer over one settings store, relative to its current group. The
// tray program reads the same store, so how each type is stored is part of
// a shared format: flag texts are "1" or "0", date-times ISO 8601 text.
class DeviceProfileRecordWriter
{
public:
    // Takes ownership of the store.
    explicit DeviceProfileRecordWriter(QSettings* settings);
    virtual ~DeviceProfileRecordWriter();

    DeviceProfileRecordWriter(const DeviceProfileRecordWriter&) = delete;
    DeviceProfileRecordWriter& operator=(const DeviceProfileRecordWriter&) = delete;

    // Whether the group existed already (exact match); enters it in any case.
    virtual bool beginGroup(const QString& name);
    virtual void endGroup();
    virtual QStringList childGroups() const;
    virtual void setValue(const QString& key, const QVariant& value);
    virtual void setDouble(const QString& key, double value);
    virtual void setInt(const QString& key, int value);
    virtual void setFlagText(const QString& key, bool value);
    virtual void setDateTime(const QString& key, const QDateTime& value);
    virtual void setString(const QString& key, const QString& value);
    virtual void setBool(const QString& key, bool value);
    virtual void remove(const QString& key);
    virtual QString stringValue(const QString& key) const;
    // Null when absent or not ISO 8601 text.
    virtual QDateTime dateTimeValue(const QString& key) const;
    virtual bool boolValue(const QString& key, bool defaultValue) const;
    virtual bool boolValue(const QString& key) const;
    virtual int intValue(const QString& key, int defaultValue) const;
    virtual double doubleValue(const QString& key) const;
    virtual bool hasNoGroups() const;
    virtual bool contains(const QString& key) const;
    virtual void sync();

private:
    void store(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> m_settings;
};
