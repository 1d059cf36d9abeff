#pragma once

#include "services/Customization.h"

#include <QApplication>
#include <QFile>
#include <QString>

// Dresses the application in the product's style sheet, for tests of what the style does to a layout;
// false when the sheet cannot be read.
inline bool useProductStyle()
{
    Q_INIT_RESOURCE(tintorra_style);
    QFile style(Customization::instance()->styleSheetResource());
    if (!style.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromLatin1(style.readAll()));
    return true;
}

// Pages photographed for the documentation wear the product's style sheet; a test run without a
// picture folder keeps Qt's own style.
inline void usePictureStyle(const QString& pictureFolder)
{
    if (!pictureFolder.isEmpty())
        useProductStyle();
}
