/*
 * Answers native message boxes in place of a user. While an object lives it is the installed
 * answerer: it records each request and replies with the planned buttons in order, then with a
 * fallback. One mutex guards both lists.
 */
#include "os/RecordingMessageBoxAnswerer.h"

#include "os/NativeMessageBox.h"

#include <QMutexLocker>

namespace os {

// Objects must be destroyed in reverse order of creation, since each destructor puts back the
// answerer found here.
RecordingMessageBoxAnswerer::RecordingMessageBoxAnswerer() : m_previous(NativeMessageBox::setAnswerer(this))
{
}

RecordingMessageBoxAnswerer::~RecordingMessageBoxAnswerer()
{
    NativeMessageBox::setAnswerer(m_previous);
}

void RecordingMessageBoxAnswerer::planAnswer(QMessageBox::StandardButton button)
{
    QMutexLocker locker(&m_lock);
    m_planned.append(button);
}

QList<MessageBoxRequest> RecordingMessageBoxAnswerer::requests() const
{
    QMutexLocker locker(&m_lock);
    return m_requests;
}

QStringList RecordingMessageBoxAnswerer::captions() const
{
    QStringList out;
    for (const MessageBoxRequest& request : requests())
        out << request.caption;
    return out;
}

QMessageBox::StandardButton RecordingMessageBoxAnswerer::answer(const MessageBoxRequest& request)
{
    QMutexLocker locker(&m_lock);
    m_requests.append(request);
    // With Yes and No planned, the first two boxes get those and a third gets the fallback.
    return m_planned.isEmpty() ? fallbackAnswer(request) : m_planned.takeFirst();
}

QMessageBox::StandardButton RecordingMessageBoxAnswerer::fallbackAnswer(const MessageBoxRequest& request)
{
    if (request.defaultButton != QMessageBox::NoButton) {
        return request.defaultButton;
    }
    // Lowest bit first: Yes|No without a default gives Yes.
    for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (request.buttons.testFlag(static_cast<QMessageBox::StandardButton>(bit))) {
            return static_cast<QMessageBox::StandardButton>(bit);
        }
    }
    return QMessageBox::NoButton;
}

} // namespace os
