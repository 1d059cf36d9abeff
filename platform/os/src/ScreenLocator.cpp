/*
 * Finds the screen for a point or a widget and falls back to the primary one; without a GUI
 * application the answer is null.
 */
#include "os/ScreenLocator.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace os {

QScreen* ScreenLocator::screenAt(const QPoint& point)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return nullptr;
    }
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

QScreen* ScreenLocator::screenOf(const QWidget* widget)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return nullptr;
    }
    // A widget not yet shown may have no native window, which also leads to the primary screen.
    const QWindow* window = widget ? widget->window()->windowHandle() : nullptr;
    QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace os
