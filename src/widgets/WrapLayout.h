#pragma once

#include <QLayout>
#include <QList>

// Lays its items out left to right and starts a new line where the next item would not fit, so that
// a bar of controls stays within a narrow frame instead of laying controls over one another. An
// expanding spacer takes its line's room left over, as in a box layout; on a line of its own it takes
// nothing. Items keep the width they ask for, or the line's width where that is less, never less than
// their least; each is centred in its line's height, and the lines in the room they are given.
class WrapLayout : public QLayout
{
public:
    explicit WrapLayout(QWidget* parent = nullptr, int lineSpacing = 0);
    ~WrapLayout() override;

    void addItem(QLayoutItem* item) override;
    // A layout whose items keep to one line together.
    void addLayout(QLayout* layout);
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items within `rect` when `place` is set; returns the height the lines take.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
    int m_lineSpacing;
};
