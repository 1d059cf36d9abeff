#pragma once

// The desktop part of this layer (the library beside this one, with the
// widget, print-support and screen services) is loaded the first time one of
// its functions is asked for: the engine and the command-line programs, which
// never ask, keep those libraries out of their memory.
namespace os {

// The named function of the desktop part, null when it cannot be loaded.
void* desktopFunction(const char* name);

} // namespace os
