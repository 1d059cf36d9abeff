#pragma once

#include "services/Customization.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

// Pictures of the pages for the documentation, taken when TINTORRA_SCREENSHOTS
// names a folder (run under Xvfb), in the program's own style.
inline void loadProgramStyleForScreenshots()
{
    if (qEnvironmentVariableIsEmpty("TINTORRA_SCREENSHOTS"))
        return;
    Q_INIT_RESOURCE(tintorra_style);
    QFile style(Customization::instance()->styleSheetResource());
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromLatin1(style.readAll()));
}

inline void keepScreenshot(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
}
