#pragma once

// Answers the next modal dialog once it is up, whichever event loop runs it: the answer accepts or
// rejects it. Gives up after the patient wait when no dialog comes, so that a later one is not met.
#include "support/PatientWait.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

#include <functional>

inline void answerModalDialog(std::function<void(QDialog*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    const QDeadlineTimer limit(kPatientWaitMs);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, limit] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog && !limit.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (dialog)
            answer(dialog);
    });
    poll->start();
}
