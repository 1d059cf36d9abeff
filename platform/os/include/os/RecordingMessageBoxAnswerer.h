#pragma once

#include "os/MessageBoxAnswerer.h"

#include <QList>
#include <QMutex>
#include <QStringList>

namespace os {

// Records every box it is asked and answers from a queue of planned answers;
// with the queue empty it answers the box's default button, or its first
// button when there is no default. It installs itself for its lifetime.
class RecordingMessageBoxAnswerer : public MessageBoxAnswerer
{
public:
    RecordingMessageBoxAnswerer();
    ~RecordingMessageBoxAnswerer() override;

    void planAnswer(QMessageBox::StandardButton button);
    QList<MessageBoxRequest> requests() const;
    // The captions of the boxes asked, in order.
    QStringList captions() const;

    QMessageBox::StandardButton answer(const MessageBoxRequest& request) override;

private:
    static QMessageBox::StandardButton fallbackAnswer(const MessageBoxRequest& request);

    MessageBoxAnswerer* m_previous;
    mutable QMutex m_lock;
    QList<MessageBoxRequest> m_requests;
    QList<QMessageBox::StandardButton> m_planned;
};

} // namespace os
