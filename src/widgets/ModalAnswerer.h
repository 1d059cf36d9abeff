#pragma once

#include <functional>

class QDialog;

// The one place through which the program's modal dialogs run, next to the message-box answerer of the
// operating-system layer. The real answerer runs a dialog's own modal loop; a test installs its own to
// answer at once. While only a message-box answerer is installed (an automated run), message-box dialogs
// are answered by it and other dialogs are cancelled, so nothing waits for a user who is not there.
class ModalAnswerer
{
public:
    virtual ~ModalAnswerer();

    // Runs `dialog` modally and returns its result; `show` is the dialog's own modal loop.
    virtual int runModal(QDialog* dialog, const std::function<int()>& show);

    static ModalAnswerer& current();
    // Installs `answerer` (not owned) in place of the real one; null puts the real one back.
    static void install(ModalAnswerer* answerer);
};
