#pragma once

#include <QScrollArea>

// A scroll area for a row of a fixed height that a splitter may squeeze below the row's width: it asks
// for the row's width, scrolls sideways where it is given less, and grows by the scroll bar's height
// only while the bar is shown, so the row itself is never cut at its foot.
class SideScrollArea : public QScrollArea
{
public:
    explicit SideScrollArea(QWidget* parent = nullptr);

    // Holds the row; the box is shown and hidden with it, so a hidden row leaves no empty band.
    void setRow(QWidget* row);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int neededHeight() const;
    bool rowWiderThanBox() const;
};
