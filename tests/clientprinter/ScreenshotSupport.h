#pragma once

#include "services/Customization.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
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
    if (folder.isEmpty())
        return;
    // On the page background the window gives its pages, where the style's white texts are read.
    QPixmap picture(widget->size());
    picture.fill(QColor(0x30, 0x30, 0x30));
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    picture.save(folder + QLatin1Char('/') + QLatin1String(name));
}
