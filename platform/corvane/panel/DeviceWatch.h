#pragma once

#include "CorvaneDevice.h"

#include <QMap>
#include <QObject>
#include <QString>

// The device layer as the panel and the operator see it: every unit's notices and every response
// of any client, with the command as a controller sent it.
class DeviceWatch : public QObject
{
    Q_OBJECT

public:
    struct Response
    {
        QString path;
        QString command;
        QMap<QString, QString> arguments;
        int code = 0;
        // Made by the instrument itself (button, a scan), not sent by a controller.
        bool fromHardware = false;
        // A short text of the first reading, empty without one.
        QString reading;
    };

    explicit DeviceWatch(QObject* parent = nullptr);
    ~DeviceWatch() override;

    static QString readingText(KcMeasurementSetRef set);
    // Whether a controller sent the command (not a device-made announcement).
    static bool sentByController(const Response& response);

signals:
    void sgNotice(const QString& path, const QString& text);
    void sgResponse(const DeviceWatch::Response& response);

private:
    static void deviceChanged(void* context, KcDeviceRef device, int changeType);
    static void responded(void* context, KcDeviceCommandResponseRef response);
};
