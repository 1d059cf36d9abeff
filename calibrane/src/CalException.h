#pragma once

#include <QString>

namespace calibrane {

// A failure inside one operation, caught and logged by that operation.
class CalException
{
public:
    explicit CalException(const QString& message) : m_message(message) {}
    virtual ~CalException() = default;
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Ends a calibration run with its result code.
class MeasureException
{
public:
    explicit MeasureException(int code) : m_code(code) {}
    virtual ~MeasureException() = default;
    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace calibrane
