// A listener beside a measuring page that leaves the page, as the user's Home would, once its
// instrument has delivered so many readings: the page is hidden from the event loop, not from inside
// the instrument's callback.
#pragma once

#include "support/RecordingListener.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class LeavingListener : public RecordingListener<CorvaneDevice::IDeviceControllerListener>
{
public:
    LeavingListener(QWidget* page, int readings) : m_page(page), m_left(readings) {}

    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override
    {
        RecordingListener::deviceControllerDidReceiveMeasurement(controller, list);
        if (--m_left == 0 && m_page)
            QTimer::singleShot(0, m_page, &QWidget::hide);
    }

private:
    QPointer<QWidget> m_page;
    int m_left;
};
