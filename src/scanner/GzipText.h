#pragma once

#include <QString>

// Reads a gzip-compressed text file whole (an uncompressed file is read as it
// is). The text ends at the first zero byte. False when the file cannot be
// opened or read, is empty, or holds more than kMaximumGzipText bytes once
// decompressed: nothing is ever cut off silently.
constexpr qint64 kMaximumGzipText = qint64(16) << 20;
bool readGzipTextFile(const QString& path, QString& text);
