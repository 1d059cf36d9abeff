/*
 * Routes modal dialogs through a replaceable object: current() gives the installed answerer or a
 * built-in one, and runModal() either runs the dialog's loop or settles the dialog without showing
 * it.
 */
#include "widgets/ModalAnswerer.h"

#include "os/MessageBoxAnswerer.h"
#include "os/NativeMessageBox.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Not owned; the destructor clears it if it still points to the object being destroyed.
ModalAnswerer* gInstalled = nullptr;

// Lets the message-box answerer choose the button of a message-box dialog, and presses it.
int answerBox(QMessageBox* box, os::MessageBoxAnswerer* answerer)
{
    os::MessageBoxRequest request;
    request.icon = box->icon();
    request.caption = box->windowTitle();
    request.text = box->text();
    request.buttons = box->standardButtons();
    request.defaultButton =
        box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
    // button() gives null when the box lacks the chosen button, and the box is then rejected.
    // Clicking the real button makes the box record its result as it would for a user.
    if (QAbstractButton* button = box->button(answerer->answer(request)))
        button->click();
    else
        box->reject();
    return box->result();
}

} // namespace

ModalAnswerer::~ModalAnswerer()
{
    if (gInstalled == this)
        gInstalled = nullptr;
}

int ModalAnswerer::runModal(QDialog* dialog, const std::function<int()>& show)
{
    os::MessageBoxAnswerer* automatic = os::NativeMessageBox::answerer();
    if (!automatic)
        return show();
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return answerBox(box, automatic);
    // `show` is not called on this path, so the result is that of a rejected dialog.
    dialog->reject();
    return dialog->result();
}

ModalAnswerer& ModalAnswerer::current()
{
    static ModalAnswerer real;
    return gInstalled ? *gInstalled : real;
}

void ModalAnswerer::install(ModalAnswerer* answerer)
{
    gInstalled = answerer;
}
