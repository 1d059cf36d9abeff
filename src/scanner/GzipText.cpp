/*
 * Decompresses a file chunk by chunk into one buffer and converts it from UTF-8. The text is
 * cleared first, so it is empty after a failure.
 */
#include "scanner/GzipText.h"

#include <QByteArray>
#include <QFile>

#include <memory>

#include <zlib.h>

namespace {

constexpr int kChunk = 1 << 20;

struct GzCloser
{
    void operator()(gzFile file) const { gzclose(file); }
};

} // namespace

bool readGzipTextFile(const QString& path, QString& text)
{
    text.clear();
    std::unique_ptr<gzFile_s, GzCloser> file(gzopen(QFile::encodeName(path).constData(), "rb"));
    if (!file)
        return false;
    QByteArray bytes;
    for (;;) {
        const int start = bytes.size();
        bytes.resize(start + kChunk);
        const int read = gzread(file.get(), bytes.data() + start, unsigned(kChunk));
        if (read < 0)
            return false;
        bytes.resize(start + read);
        // Tested after each chunk, so the buffer never outgrows the limit by more than one chunk.
        if (bytes.size() > kMaximumGzipText)
            return false;
        // A short read does not end the loop; a read of zero bytes does.
        if (read == 0)
            break;
    }
    if (bytes.isEmpty())
        return false;
    const int end = bytes.indexOf('\0');
    text = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
    return true;
}
