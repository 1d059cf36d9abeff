#pragma once

#include <QWidget>

class QStackedWidget;

// A page of a stacked widget that asks for room only while it shows. A stack asks every one of its pages
// for its height at a width, shown or not, and takes the tallest: a page it never shows, with longer
// instructions, would hold the stack and the page around it taller than what is on it.
class StackPage : public QWidget
{
    Q_OBJECT

public:
    explicit StackPage(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

    // Only the shown page of the stack claims its size, as it changes: the sizes of the others, with their
    // wider pictures and longer texts, stay out of the stack's.
    static void claimRoomForShownPageOnly(QStackedWidget* stack);
};
