#pragma once

#include "os/MessageBoxRequest.h"

class QWidget;

namespace os {

class MessageBoxAnswerer;

// The program's message boxes. A box is a real QMessageBox on the given
// parent (the active window when none is given) unless an answerer is
// installed, which then answers without anything being shown.
class NativeMessageBox
{
public:
    static QMessageBox::StandardButton ask(const MessageBoxRequest& request, QWidget* parent = nullptr);

    static QMessageBox::StandardButton
    warning(QWidget* parent, const QString& caption, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    information(QWidget* parent, const QString& caption, const QString& text,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    question(QWidget* parent, const QString& caption, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    critical(QWidget* parent, const QString& caption, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // Installs the answerer (null removes it) and returns the one installed before.
    static MessageBoxAnswerer* setAnswerer(MessageBoxAnswerer* answerer);
    static MessageBoxAnswerer* answerer();

private:
    static QMessageBox::StandardButton show(const MessageBoxRequest& request, QWidget* parent);
};

} // namespace os
