#pragma once

#include "devices/DeviceProfileRecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class Customization;
class DeviceProfileRecordWriter;
class DisplayProfileOptionsInfo;
struct DisplayInfo;

// The per-device records in the platform settings store, under "Devices",
// then "Displays" (displays and projectors) or "Printers", then the device's
// name. The tray program reads the same store to remind the user to
// re-profile, so the layout and the value types are a shared format.
class DeviceProfileRecordManager : public QObject
{
    Q_OBJECT

public:
    enum DeviceType
    {
        Display = 0,
        Printer = 1,
        Projector = 2
    };

    // The process-wide manager over the product customization's store, made
    // on first use and kept until the process ends.
    static DeviceProfileRecordManager* instance();

    // A manager over the store named by the customization's organisation and
    // application names; the customization also decides whether reminder
    // values are read. It must outlive the manager.
    explicit DeviceProfileRecordManager(const Customization& customization, QObject* parent = nullptr);
    ~DeviceProfileRecordManager() override;

    // Writes the display's matrix and its three picture-control flags.
    virtual void writeDisplaySettings(const DisplayProfileOptionsInfo& options);
    // Stores the value unchanged under the key of the named display's record.
    virtual void setDisplayValue(const QString& key, const QVariant& value, const QString& displayName);
    // The stored record, or a default record (type -1, no name) when the
    // device has none; nothing is written.
    virtual DeviceProfileRecord record(int deviceType, const QString& name);
    // The "ProfileFilename" of every display group in store order; "" where absent.
    virtual QStringList displayProfileFileNames();
    virtual QStringList displayNames();
    // Marks the listed displays connected and every other stored display not.
    virtual void updateConnectedDisplays(const QList<DisplayInfo>& displays);

    // The engine side asks under this name; the same lookup as record().
    DeviceProfileRecord profileRecord(int deviceType, const QString& name)
    {
        return record(deviceType, name);
    }

    void sync();

private:
    // Enters the device's group; answers whether it existed. Every opening
    // is followed by closeRecordGroup, whatever it answered.
    bool openRecordGroup(int deviceType, const QString& name);
    void closeRecordGroup();
    void setConnected(const QString& displayName, bool connected);

    const Customization& m_customization;
    std::unique_ptr<DeviceProfileRecordWriter> m_writer;
    int m_openGroups = 0;
};
