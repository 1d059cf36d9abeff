#pragma once

#include <QMessageBox>

// Message box with the application name as caption, an optional warning picture and an informative text
// made of two parts.
class PalvixDialog : public QMessageBox
{
public:
    PalvixDialog(const QString& text, const QString& informativeText, QWidget* parent,
                 QMessageBox::StandardButtons buttons, const QString& extraText, Qt::WindowFlags windowFlags);
    PalvixDialog(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent,
                 QMessageBox::StandardButtons buttons, const QString& informativeText,
                 const QString& extraText, Qt::WindowFlags windowFlags);

    // The informative text, followed on a line of its own by the extra text when there is one.
    static QString joinedInformativeText(const QString& informativeText, const QString& extraText);
};
