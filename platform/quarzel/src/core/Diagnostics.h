#pragma once

#include <QLoggingCategory>

#include <string>

// The engine writes no log file of its own: refusals go to this category,
// which the program routes to its main log and a test can catch.
Q_DECLARE_LOGGING_CATEGORY(lcQuarzel)

namespace quarzel::core {

// Records a refused call: one warning line and the thread's last error text.
void reportRefusal(const char* call, int status, const char* text) noexcept;

const char* lastErrorText() noexcept;

} // namespace quarzel::core
