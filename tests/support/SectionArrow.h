// Which way a section header's arrow points, read from its drawn pixels: the downward arrow of an
// open section is wider than high, the arrow to the right of a folded one higher than wide.
#pragma once

#include <QIcon>
#include <QImage>
#include <QRect>

namespace SectionArrow {

inline QRect drawnBounds(const QIcon& icon)
{
    const QImage image = icon.pixmap(27, 22).toImage().convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline bool pointsDown(const QIcon& icon)
{
    const QRect bounds = drawnBounds(icon);
    return bounds.isValid() && bounds.width() > bounds.height();
}

inline bool pointsRight(const QIcon& icon)
{
    const QRect bounds = drawnBounds(icon);
    return bounds.isValid() && bounds.height() > bounds.width();
}

} // namespace SectionArrow
