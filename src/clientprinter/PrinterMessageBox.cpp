/*
 * Asks a question with one accepting button and an optional Cancel, and returns true for an
 * installed answerer's Ok or a click on the button with its own text.
 */
#include "clientprinter/PrinterMessageBox.h"

#include "os/MessageBoxAnswerer.h"
#include "os/NativeMessageBox.h"

#include <QPushButton>

bool PrinterMessageBox::ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                            const QString& text, const QString& acceptText, bool withCancel)
{
    if (os::NativeMessageBox::answerer()) {
        const QMessageBox::StandardButtons buttons =
            withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
        return os::NativeMessageBox::ask({icon, caption, text, buttons, QMessageBox::Ok}, parent) ==
               QMessageBox::Ok;
    }
    QMessageBox box(icon, caption, text, withCancel ? QMessageBox::Cancel : QMessageBox::NoButton, parent);
    QPushButton* accept = box.addButton(acceptText, QMessageBox::AcceptRole);
    box.exec();
    // The added button has no standard code to test, so the clicked button itself is compared.
    return box.clickedButton() == accept;
}
