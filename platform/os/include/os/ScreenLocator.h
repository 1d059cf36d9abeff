#pragma once

class QPoint;
class QScreen;
class QWidget;

namespace os {

// Which screen shows a point or a widget. Where nothing answers (a point off
// every screen, a widget not shown yet) the primary screen does, so callers
// always have a screen to measure or to place a window on; null only without
// any screen at all.
class ScreenLocator
{
public:
    static QScreen* screenAt(const QPoint& point);
    static QScreen* screenOf(const QWidget* widget);
};

} // namespace os
