#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// The one place through which every modal question, message and small dialog of the program is shown.
// The installed answerer shows them for real; a test installs its own answerer that answers at once, so
// nothing ever waits for a user that is not there.
class ModalAnswerer
{
public:
    virtual ~ModalAnswerer();

    // Shows a message box and returns the pressed standard button.
    virtual int message(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
    // Runs `dialog` modally; `show` is the dialog's own modal loop, which the real answerer calls.
    virtual int runModal(QDialog* dialog, const std::function<int()>& show);

    static ModalAnswerer& current();
    // Installs `answerer` (not owned) in place of the real one; null puts the real one back.
    static void install(ModalAnswerer* answerer);
};
