/*
 * Builds message boxes in two ways: one constructor takes the caption from the application name
 * and sets a warning picture, the other leaves caption and standard icon to the caller. Both run
 * their two informative parts through joinedInformativeText().
 */
#include "widgets/PalvixDialog.h"

#include "services/Customization.h"

#include <QCoreApplication>

PalvixDialog::PalvixDialog(const QString& text, const QString& informativeText, QWidget* parent,
                           QMessageBox::StandardButtons buttons, const QString& extraText,
                           Qt::WindowFlags windowFlags)
    : QMessageBox(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, buttons, parent,
                  windowFlags)
{
    // The base is built with NoIcon, so this picture is the only one the box shows.
    setIconPixmap(
        QPixmap(Customization::instance()->resourceRoot() + QStringLiteral("Warning-Icon-60x54.png")));
    setInformativeText(joinedInformativeText(informativeText, extraText));
}

PalvixDialog::PalvixDialog(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent,
                           QMessageBox::StandardButtons buttons, const QString& informativeText,
                           const QString& extraText, Qt::WindowFlags windowFlags)
    : QMessageBox(icon, title, text, buttons, parent, windowFlags)
{
    setInformativeText(joinedInformativeText(informativeText, extraText));
}

QString PalvixDialog::joinedInformativeText(const QString& informativeText, const QString& extraText)
{
    // Without this test a text with no extra part would end in an empty line.
    if (extraText.isEmpty())
        return informativeText;
    // The two-argument arg() fills both markers in one pass, so a "%2" inside informativeText
    // stays as written.
    return QStringLiteral("%1\n%2").arg(informativeText, extraText);
}
