#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace quarzel::cxf {

class CxfDocument;

// The UTF-8 CxF3 text of a document. The creator written is always the
// engine's; every colour names an existing colour specification. A colour
// the CxF3 core schema cannot hold as it is is left out or written in part,
// and named with the reason in `unwritten` and the engine's log.
QByteArray writeDocument(const CxfDocument& document, std::vector<QString>* unwritten = nullptr);

} // namespace quarzel::cxf
