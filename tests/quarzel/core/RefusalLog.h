#pragma once

#include <QString>
#include <QStringList>

// Collects the warnings the engine writes to its logging category while an
// object of this class lives, and passes every other message on.
class RefusalLog
{
public:
    RefusalLog();
    ~RefusalLog();
    RefusalLog(const RefusalLog&) = delete;
    RefusalLog& operator=(const RefusalLog&) = delete;

    QStringList lines() const;
};
