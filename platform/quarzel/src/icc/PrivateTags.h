#pragma once

#include "core/NameValueMap.h"
#include "core/Ref.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <lcms2.h>

namespace quarzel::icc {

// The suite's attributes travel in the ICC 'meta' dictionary, which every
// current ICC reader understands, and again in the private tag 'TnMd' (UTF-8
// "key=value" lines) so that a reader that drops 'meta' from a version 2
// profile loses nothing. The CxF document travels in the private tag 'TnCx'.
// Both private tags are ICC dataType tags, so ICC tools list and skip them.
constexpr cmsTagSignature kMetadataTag = cmsTagSignature(0x546e4d64); // 'TnMd'
constexpr cmsTagSignature kCxfTag = cmsTagSignature(0x546e4378);      // 'TnCx'
// The table a monitor loads into its own lookup tables: 768 16-bit entries
// (red, green, blue, 256 each), big-endian.
constexpr cmsTagSignature kInternalTableTag = cmsTagSignature(0x546e494c); // 'TnIL'

// The attributes of 'meta', else of 'TnMd'; an empty map when neither is there.
core::Ref<core::NameValueMap> readMetadata(cmsHPROFILE profile);
// Replaces both tags by the map. Throws core::Error 30 when lcms2 refuses.
void writeMetadata(cmsHPROFILE profile, const core::NameValueMap& metadata);

// The CxF text of 'TnCx'; throws core::Error 94 when the profile has none
// and 96 when the tag is damaged.
QString readCxf(cmsHPROFILE profile);
void writeCxf(cmsHPROFILE profile, const QString& cxf);

// The monitor's table; empty when the profile has none or the tag does not
// hold whole entries.
QVector<quint16> readInternalTable(cmsHPROFILE profile);
void writeInternalTable(cmsHPROFILE profile, const QVector<quint16>& table);

} // namespace quarzel::icc
