#pragma once

#include <QScrollArea>

// A scroll area that keeps the width of what it holds and asks for no height: the layout around it
// gives it the widget's minimum width (and the scroll bar's while the widget is taller than the area),
// and the widget scrolls up and down inside it. A page's column of controls, which grows taller as its
// sections open, then scrolls by itself while what stands beside it stays in view; the main window's
// page area claims its page's width from the panes beside it before they widen.
class WidthKeepingScrollArea : public QScrollArea
{
public:
    explicit WidthKeepingScrollArea(QWidget* parent = nullptr);

    // Holds the widget, taking its place in its parent's layout.
    void takePlaceOf(QWidget* widget);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int heldWidth() const;
    // The scroll bar's width while the widget needs more height than the area has, else nothing.
    int barWidth() const;

    int m_askedWidth = 0;
};
