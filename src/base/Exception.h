#pragma once

#include <QString>

#include <stdexcept>

// The program's own exception: a failed internal step, named by an English
// message. what() answers the message in UTF-8, so QString(what()) gives the
// text back unchanged. Caught on the thread that threw it and logged there.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString& message);
    ~Exception() override;
};
