#pragma once

#include <QObject>

// Holds an application override cursor for exactly as long as the object lives; nested instances restore
// in order.
class OverrideCursor : public QObject
{
public:
    explicit OverrideCursor(Qt::CursorShape shape);
    ~OverrideCursor() override;

    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;
};
