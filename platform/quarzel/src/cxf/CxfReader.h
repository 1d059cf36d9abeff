#pragma once

#include "cxf/CxfDocument.h"

#include <QByteArray>

#include <optional>

namespace quarzel::cxf {

// Parses UTF-8 CxF3 text into a document's content (Error
// PR_FILE_PARSE_ERROR for text that is no CxF3 document). Elements the engine
// does not know are skipped, so documents of other writers read too.
void readDocument(const QByteArray& utf8, CxfDocument& into);

// The file information alone; none when the text has no creator.
std::optional<FileInformation> readFileInformation(const QByteArray& utf8);

} // namespace quarzel::cxf
