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
};

} // namespace os
