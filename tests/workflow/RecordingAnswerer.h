#pragma once

#include "workflow/WorkflowAnswerer.h"

#include <QStringList>

// Answers every modal message at once with a chosen button and remembers
// what was asked.
class RecordingAnswerer : public WorkflowAnswerer
{
public:
    QStringList asked;
    QMessageBox::StandardButton reply = QMessageBox::Ok;

    RecordingAnswerer() { install(this); }
    ~RecordingAnswerer() override { install(nullptr); }

    QMessageBox::StandardButton answer(Kind kind, const QString& caption, const QString& text,
                                       QMessageBox::StandardButtons) override
    {
        asked << QString("%1|%2|%3").arg(int(kind)).arg(caption, text);
        return reply;
    }
};
