#pragma once

#include "CorvaneDevice.h"

#include <QList>
#include <QString>

// One response a client received: the command it answers, its code and its readings (retained).
struct Received
{
    QString command;
    int code = 0;
    KcMeasurementSetRef measurements = nullptr;
};

// A client of the device centre that keeps every response of every device, while it lives.
class ResponseRecorder
{
public:
    ResponseRecorder()
    {
        KcDeviceCenterRegisterCommandResponseObserver(KcDeviceCenterGetDistributedCenter(), this, nullptr,
                                                      &ResponseRecorder::onResponse, 1);
    }
    ~ResponseRecorder()
    {
        KcDeviceCenterUnregisterCommandResponseObserver(KcDeviceCenterGetDistributedCenter(), this, nullptr);
        for (Received& answer : answers)
            KcRelease(answer.measurements);
    }
    QList<Received> answers;

private:
    static void onResponse(void* context, KcDeviceCommandResponseRef response)
    {
        KcDeviceCommandRef command = KcDeviceCommandResponseCopyCommand(response);
        Received answer;
        answer.command = QString::fromUtf8(KcStringGetCString(KcDeviceCommandGetCommandName(command)));
        answer.code = KcDeviceCommandResponseGetCode(response);
        if (KcDeviceCommandResponseContainsMeasurementSet(response))
            answer.measurements = KcDeviceCommandResponseCopyMeasurementSet(response);
        KcRelease(command);
        static_cast<ResponseRecorder*>(context)->answers.append(answer);
    }
};
