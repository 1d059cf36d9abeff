#pragma once

#include <QByteArray>

namespace quarzel::cxf {

class CxfDocument;

// The UTF-8 CxF3 text of a document. The creator written is always the
// engine's; every colour names an existing colour specification.
QByteArray writeDocument(const CxfDocument& document);

} // namespace quarzel::cxf
