#pragma once

#include <QAbstractButton>
#include <QEvent>

// The event filter the wrapping buttons share: while the button is enabled, a
// release on its indicator or label toggles it; presses and double clicks
// there are consumed.
namespace WrapButtonEvents {

inline bool filter(QAbstractButton* button, QObject* watched, QObject* box, QObject* label, QEvent* event)
{
    if (!button->isEnabled() || (watched != box && watched != label))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        button->toggle();
        emit button->released();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

} // namespace WrapButtonEvents
