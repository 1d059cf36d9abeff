#pragma once

#include <QRect>

class QWidget;

// The main window's page area, which it records at every resize, for the pages that must never grow past
// it: a page in a taller layout would otherwise push the window's scroll bars out.
class PageArea
{
public:
    static void record(const QRect& geometry);
    static QRect geometry();
    // Caps the page's height at the recorded page area; before a window has recorded one the page keeps its
    // own limit.
    static void capHeight(QWidget* page);
    // The width a page has in the recorded page area: less a vertical scroll bar's where the page needs
    // more height than the area has, so that its widest row still shows without scrolling sideways.
    static int widthFor(const QWidget* page);
    // Scrolls the area that shows the widget's page until the widget lies in view, and keeps it there while
    // the page settles its layout, until the user scrolls: a button that has become the next thing to do
    // is never left below the fold.
    static void bringIntoView(QWidget* widget);
};
