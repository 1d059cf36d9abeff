#include "devices/DeviceProfileRecordWriter.h"

#include "services/SettingsSaveCheck.h"

#include <QSettings>

DeviceProfileRecordWriter::DeviceProfileRecordWriter(QSettings* settings) : m_settings(settings) {}

DeviceProfileRecordWriter::~DeviceProfileRecordWriter() = default;

// Records are saved soon after they are written; the user is told when the store cannot be saved.
void DeviceProfileRecordWriter::store(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
    SettingsSaveCheck::saveSoon(*m_settings);
}

bool DeviceProfileRecordWriter::beginGroup(const QString& name)
{
    const bool existed = m_settings->childGroups().contains(name, Qt::CaseSensitive);
    m_settings->beginGroup(name);
    return existed;
}

void DeviceProfileRecordWriter::endGroup()
{
    m_settings->endGroup();
}

QStringList DeviceProfileRecordWriter::childGroups() const
{
    return m_settings->childGroups();
}

void DeviceProfileRecordWriter::setValue(const QString& key, const QVariant& value)
{
    store(key, value);
}

void DeviceProfileRecordWriter::setDouble(const QString& key, double value)
{
    store(key, QVariant(value));
}

void DeviceProfileRecordWriter::setInt(const QString& key, int value)
{
    store(key, QVariant(value));
}

void DeviceProfileRecordWriter::setFlagText(const QString& key, bool value)
{
    setString(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void DeviceProfileRecordWriter::setDateTime(const QString& key, const QDateTime& value)
{
    setString(key, value.toString(Qt::ISODate));
}

void DeviceProfileRecordWriter::setString(const QString& key, const QString& value)
{
    store(key, QVariant(value));
}

void DeviceProfileRecordWriter::setBool(const QString& key, bool value)
{
    store(key, QVariant(value));
}

void DeviceProfileRecordWriter::remove(const QString& key)
{
    m_settings->remove(key);
}

QString DeviceProfileRecordWriter::stringValue(const QString& key) const
{
    return m_settings->value(key, QString()).toString();
}

QDateTime DeviceProfileRecordWriter::dateTimeValue(const QString& key) const
{
    const QString text = stringValue(key);
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODate);
}

bool DeviceProfileRecordWriter::boolValue(const QString& key, bool defaultValue) const
{
    return m_settings->value(key, defaultValue).toBool();
}

bool DeviceProfileRecordWriter::boolValue(const QString& key) const
{
    return boolValue(key, false);
}

int DeviceProfileRecordWriter::intValue(const QString& key, int defaultValue) const
{
    return m_settings->value(key, defaultValue).toInt();
}

double DeviceProfileRecordWriter::doubleValue(const QString& key) const
{
    return m_settings->value(key, 0.0).toDouble();
}

bool DeviceProfileRecordWriter::hasNoGroups() const
{
    return m_settings->childGroups().isEmpty();
}

bool DeviceProfileRecordWriter::contains(const QString& key) const
{
    return m_settings->contains(key);
}

void DeviceProfileRecordWriter::sync()
{
    m_settings->sync();
}
