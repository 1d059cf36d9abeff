#pragma once

#include "services/Customization.h"

#include <QApplication>
#include <QFile>
#include <QString>

// Pages photographed for the documentation wear the product's style sheet; a test run without a
// picture folder keeps Qt's own style.
inline void usePictureStyle(const QString& pictureFolder)
{
    Q_INIT_RESOURCE(tintorra_style);
    QFile style(Customization::instance()->styleSheetResource());
    if (!pictureFolder.isEmpty() && style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromLatin1(style.readAll()));
}
