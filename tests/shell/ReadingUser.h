#pragma once
// A box answerer that answers only after the box's event loop has turned, as a user's answer comes,
// so that a box asked while a lock is held meets whatever runs in that loop.
#include "os/RecordingMessageBoxAnswerer.h"

#include <QCoreApplication>

class ReadingUser : public os::RecordingMessageBoxAnswerer
{
public:
    QMessageBox::StandardButton answer(const os::MessageBoxRequest& request) override
    {
        QCoreApplication::processEvents();
        return os::RecordingMessageBoxAnswerer::answer(request);
    }

    // How many boxes asked so far hold the text.
    int asked(const QString& text) const
    {
        int count = 0;
        for (const os::MessageBoxRequest& request : requests()) {
            if (request.text.contains(text))
                ++count;
        }
        return count;
    }
};
