#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Which instrument measures displays by default: its name as the program
// stores it, its display device kind (which chooses the instrument's pages)
// and the device library's identifier of it.
class DeviceSettings : public QObject
{
    Q_OBJECT
public:
    enum DisplayDeviceKind
    {
        Unknown = -1,
        OculanKind = 0,
        ColorTavikKind = 10,
        TintorraKind = 11,
        VistrelKind = 12
    };

    static DeviceSettings* instance();

    QString defaultDisplayDeviceName() const;
    int displayDeviceType();
    QByteArray displayDeviceSdkName();
    bool hasDefaultDisplayDevice() const;
    void adoptConnectedDevice(const QByteArray& sdkName);
    // Stores the name and classifies it anew; the edition ignores any name
    // other than its own instrument's (defaultDisplayDeviceName).
    void setDefaultDisplayDeviceName(const QString& name);

    // The display device kind of a display-instrument name, Unknown when none fits.
    static int classifyDisplayDevice(const QString& name);
    // The default display-instrument name from the stored one, the product's
    // own default and whether the product keeps to its own instrument.
    static QString resolveDisplayDeviceName(const QString& stored, const QString& productDefault,
                                            bool keepsOwnInstrument);

signals:
    void sgDefaultDisplayDeviceChanged();

private:
    DeviceSettings();

    int m_displayDeviceType = Unknown;
};
