#pragma once

#include "KcTypes.h"

#include <QString>

// Conversions between QString and the text forms the colour engine takes. The
// engine's strings hold UTF-16, so they travel through QString::utf16 and
// QString::fromUtf16; wide text is the platform's wchar_t.

// A new NUL-terminated wide copy of s; the caller frees it with delete[].
wchar_t* toNewWCharArray(const QString& s);
// Text up to the first NUL; empty for a null pointer.
QString fromWCharArray(const wchar_t* text);
// A new engine string of s; the caller releases it with KcUniStringRelease.
KcUniStringRef toEngineString(const QString& s);
KcUniStringRef toEngineStringFromPath(const QString& path);
// The text of an engine string, which stays the caller's; empty for null.
QString fromEngineString(KcUniStringRef s);
// A new NUL-terminated UTF-8 copy of s with one spare NUL byte; the caller
// frees it with delete[].
char* toUtf8CharArray(const QString& s);
