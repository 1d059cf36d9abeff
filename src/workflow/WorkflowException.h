#pragma once

#include <QString>
#include <stdexcept>

// Ends an operation the user declined or that cannot go on; the user has been
// told already, so callers only stop what they were doing.
class WorkflowException : public std::runtime_error
{
public:
    explicit WorkflowException(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};
