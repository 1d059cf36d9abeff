/*
 * Converts the message to UTF-8 for the standard base class.
 */
#include "base/Exception.h"

Exception::Exception(const QString& message) : std::runtime_error(message.toStdString()) {}

Exception::~Exception() = default;
