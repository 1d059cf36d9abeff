// A picture of the main window for the documentation, when TINTORRA_SCREENSHOTS names a folder for it:
// the window at its default size under the program's own style sheet, as a user sees it.
#pragma once

#include "services/Customization.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

inline void keepWindowPicture(QWidget* window, const char* name)
{
    const QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    QFile style(Customization::instance()->styleSheetResource());
    if (folder.isEmpty() || !style.open(QIODevice::ReadOnly))
        return;
    const QString before = qApp->styleSheet();
    const QSize size = window->size();
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    window->resize(1150, 755);
    // The step bar's marker ends its glide first.
    QTest::qWait(1500);
    window->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
    qApp->setStyleSheet(before);
    window->resize(size);
}
