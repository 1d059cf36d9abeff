// A controller listener that writes every callback as a line of text, so a scenario compares the
// whole event sequence at once. A family's test derives from it for the family's extra callbacks.
#pragma once

#include "devices/DeviceController.h"

#include <QStringList>

// Callbacks from a device controller become state a test can read afterwards: most append one line
// to the event list, a kind word followed by its values, and the measurements themselves are
// gathered beside it. Attribute changes and plain updates add no line, so they leave a compared
// sequence undisturbed. Nothing here empties the fields, so they build up over the listener's
// whole life unless the test clears them.
template <class Interface> class RecordingListener : public Interface
{
public:
    QStringList events;
    std::vector<CorvaneDevice::Measurement> measurements;
    std::map<std::string, std::string> attributes;

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController*, int state) override
    {
        events << QStringLiteral("state %1").arg(state);
    }
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController*,
                                               const std::vector<CorvaneDevice::Measurement>& list) override
    {
        measurements.insert(measurements.end(), list.begin(), list.end());
        // The line holds the size of this delivery, not the running total; an empty list still
        // writes "measurement 0".
        events << QStringLiteral("measurement %1").arg(list.size());
    }
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController*) override
    {
        events << QStringLiteral("begin calibration");
    }
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController*, bool button,
                                              int code) override
    {
        events << QStringLiteral("calibrated %1 %2").arg(button ? "button" : "software").arg(code);
    }
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController*, const std::string& mode) override
    {
        events << QStringLiteral("mode ") + QString::fromStdString(mode);
    }
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController*, int status) override
    {
        events << QStringLiteral("status %1").arg(status);
    }
    void deviceControllerDidFail(CorvaneDevice::DeviceController*, int code) override
    {
        events << QStringLiteral("fail %1").arg(code);
    }
    void deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController*,
                                             const std::map<std::string, std::string>& changed) override
    {
        // Merged by key: a later value replaces the earlier one, and a key absent from this change
        // keeps what it had.
        for (auto& entry : changed)
            attributes[entry.first] = entry.second;
    }
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController*) override {}

    // The events of one kind ("state", "fail", ...), in order.
    QStringList only(const QString& kind) const
    {
        // The added space makes the kind match whole words: "begin" finds "begin calibration", but
        // "begin calibration" finds nothing, as no space follows it.
        QStringList list;
        for (const QString& event : events)
            if (event.startsWith(kind + QLatin1Char(' ')))
                list << event;
        return list;
    }
};
