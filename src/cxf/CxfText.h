#pragma once

#include "KcTypes.h"

#include <QString>

#include <initializer_list>

// Text to and from the engine's strings for the CxF files; the engine holds
// UTF-16, so the text travels through QString::utf16.
namespace CxfText {

// A new engine string the caller releases.
KcUniStringRef toEngine(const QString& text);
// The string's text; the string stays the caller's. Null gives "".
QString fromEngine(KcUniStringRef s);
// Releases each string; null entries are skipped.
void release(std::initializer_list<KcUniStringRef> strings);

} // namespace CxfText

#include <QMap>

// Text maps to and from the engine's name-value maps.
namespace CxfMaps {

// A new engine map holding the entries; null when the engine refuses.
KcNameValueMapRef toEngine(const QMap<QString, QString>& map);
QMap<QString, QString> fromEngine(KcNameValueMapRef map);

} // namespace CxfMaps
