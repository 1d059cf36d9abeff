#pragma once

#include <QString>

namespace KcCT {

// Every failure of the colour values goes to channel 0 of the colour-tools
// logger as an error with the place in the source it was found.
void logColourError(const char* file, int line, const QString& text);
// A plain message on the same channel, without a source location.
void logColourMessage(const QString& text);

} // namespace KcCT

#define KCCT_ERROR(text) ::KcCT::logColourError(__FILE__, __LINE__, (text))
