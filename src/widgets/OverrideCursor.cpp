/*
 * Pushes a cursor onto the application's override stack when built and pops it when destroyed.
 */
#include "widgets/OverrideCursor.h"

#include <QApplication>
#include <QCursor>

OverrideCursor::OverrideCursor(Qt::CursorShape shape)
{
    QApplication::setOverrideCursor(QCursor(shape));
}

OverrideCursor::~OverrideCursor()
{
    QApplication::restoreOverrideCursor();
}
