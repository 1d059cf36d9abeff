#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The client-printer pages' message boxes whose accepting button carries a
// text of its own ("OK", "Done"). Like every box of the program they are
// answered by an installed answerer when there is one (Ok for the accepting
// button), and shown otherwise.
namespace PrinterMessageBox {

// True when the accepting button was pressed; withCancel adds the standard Cancel button.
bool ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
         const QString& acceptText, bool withCancel);

} // namespace PrinterMessageBox
