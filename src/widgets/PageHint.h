#pragma once

class QWidget;

// A help overlay that a page lays over part of itself without knowing the window's help system: the
// window makes it and lends it to the page, the page decides when it shows.
class PageHint
{
public:
    virtual ~PageHint() = default;

    virtual QWidget* hintWidget() = 0;
    // The user's stored choice whether the hint comes up by itself.
    virtual bool showsAtStartup() const = 0;
    virtual void fadeInHint() = 0;
    virtual void fadeOutHint() = 0;
};
