#include "widgets/PageArea.h"

#include <QWidget>

namespace {

QRect s_geometry;

} // namespace

void PageArea::record(const QRect& geometry)
{
    s_geometry = geometry;
}

QRect PageArea::geometry()
{
    return s_geometry;
}

void PageArea::capHeight(QWidget* page)
{
    if (s_geometry.height() > 0)
        page->setMaximumHeight(s_geometry.height());
}
