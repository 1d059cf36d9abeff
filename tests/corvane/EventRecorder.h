// Records what the device centre delivers, as one line per event, so tests compare whole sequences.
#pragma once

#include "CorvaneDevice.h"

#include <QString>
#include <QStringList>

#include <functional>

// Registers itself with the distributed device centre for device notices and command responses,
// and appends one text line for each event it is handed, in the order they arrive. Responses are
// also retained, so a test can still examine them after the callback has returned. A hook runs
// after its event has been recorded, so it already finds that event in the list. The centre is
// given the object's address as context, which is why a recorder cannot be copied.
class EventRecorder
{
public:
    explicit EventRecorder(const char* model = nullptr, bool allResponses = true)
        : m_model(model ? KcConstStringCreateWithCString(model) : nullptr)
    {
        KcDeviceCenterRef center = KcDeviceCenterGetDistributedCenter();
        KcDeviceCenterRegisterDeviceObserver(center, this, m_model, &EventRecorder::onDevice);
        KcDeviceCenterRegisterCommandResponseObserver(center, this, m_model, &EventRecorder::onResponse,
                                                      allResponses);
    }
    ~EventRecorder()
    {
        // Both observers come off with the same context and model they were registered with,
        // before the retained responses are released.
        KcDeviceCenterRef center = KcDeviceCenterGetDistributedCenter();
        KcDeviceCenterUnregisterDeviceObserver(center, this, m_model);
        KcDeviceCenterUnregisterCommandResponseObserver(center, this, m_model);
        for (KcDeviceCommandResponseRef response : m_responses)
            KcRelease(response);
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    QStringList lines;
    std::vector<KcDeviceCommandResponseRef> m_responses;
    std::function<void(KcDeviceRef, int)> deviceHook;
    std::function<void(KcDeviceCommandResponseRef)> responseHook;

    static QString text(KcStringRef string)
    {
        return string ? QString::fromUtf8(KcStringGetCString(string)) : QString();
    }

    static QString commandName(KcDeviceCommandResponseRef response)
    {
        KcDeviceCommandRef command = KcDeviceCommandResponseCopyCommand(response);
        QString name = text(KcDeviceCommandGetCommandName(command));
        // With a "source" argument of "lamp", a command "Measure" reads "Measure(lamp)"; without
        // one it reads "Measure".
        KcStringRef source = KcDeviceCommandGetArgument(command, KcConstStringCreateWithCString("source"));
        if (source)
            name += QStringLiteral("(") + text(source) + QStringLiteral(")");
        KcRelease(command);
        return name;
    }

    // The answer is borrowed: it lives as long as the recorder, unless the caller retains it.
    KcDeviceCommandResponseRef lastResponse() const
    {
        return m_responses.empty() ? nullptr : m_responses.back();
    }

private:
    static void onDevice(void* context, KcDeviceRef device, int changeType)
    {
        auto* self = static_cast<EventRecorder*>(context);
        // The flags are written in hexadecimal: change type 2, changes 18, status 1 and no mode
        // give "notice 2 flags 0x12 status 1 mode ".
        self->lines << QStringLiteral("notice %1 flags 0x%2 status %3 mode %4")
                           .arg(changeType)
                           .arg(KcDeviceGetChanges(device), 0, 16)
                           .arg(KcDeviceGetCalibrationStatus(device))
                           .arg(text(KcDeviceGetMode(device)));
        if (self->deviceHook)
            self->deviceHook(device, changeType);
    }

    static void onResponse(void* context, KcDeviceCommandResponseRef response)
    {
        auto* self = static_cast<EventRecorder*>(context);
        self->lines << QStringLiteral("response %1 code %2")
                           .arg(commandName(response))
                           .arg(KcDeviceCommandResponseGetCode(response));
        // The destructor's release balances this retain. Stored before the hook runs, the response
        // is what lastResponse() gives inside it.
        self->m_responses.push_back(static_cast<KcDeviceCommandResponseRef>(KcRetain(response)));
        if (self->responseHook)
            self->responseHook(response);
    }

    KcStringRef m_model;
};
