#pragma once

#include <QMessageBox>
#include <QString>

namespace os {

// One message box the program asks to show: what the user would see and
// which answers the box offers.
struct MessageBoxRequest
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Text from outside the program (a feed, a file) is shown as plain text so
    // that markup in it cannot change what the box displays.
    Qt::TextFormat textFormat = Qt::AutoText;
    // The window the box is placed over; null places it over the active window.
    const QWidget* parent = nullptr;
};

} // namespace os
