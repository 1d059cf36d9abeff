#pragma once

#include <QSaveFile>
#include <QString>

class QIODevice;

namespace os {

// Every file of the suite is written through this writer: to a unique file
// beside the target, renamed over it only once every byte is on the disk. A
// QSaveFile alone commits after a short write (a full disk, a file-size limit)
// and leaves a torn file in place of the old one; here each write is checked
// and retried for what is left, the data is synced and its size compared
// before the rename, and a failure keeps the old file and says the system's
// reason ("No space left on device"), in the program's language.
class CheckedFileWriter
{
public:
    explicit CheckedFileWriter(const QString& path);
    CheckedFileWriter(const CheckedFileWriter&) = delete;
    CheckedFileWriter& operator=(const CheckedFileWriter&) = delete;

    bool open();
    // False from the first failure on; the writer then commits nothing.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes);
    // Moves where the next write goes, for formats that fill in a header
    // once the data is known; bytes skipped past the end read as zeros.
    bool seek(qint64 offset);
    qint64 pos() const { return m_file.pos(); }
    // Bytes the file holds once committed: the end of the furthest write.
    qint64 size() const { return m_end; }
    // Starts writing back what is written so far without waiting for it, so
    // that a large file's wait for the disk at the commit is short.
    void startWriteback();
    bool commit();
    QString errorString() const { return m_error; }
    QString path() const { return m_file.fileName(); }

    // The whole of bytes to path; on failure, reason (when given) holds why.
    static bool writeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
    // A copy of source as target, whole or not at all.
    static bool copyFile(const QString& source, const QString& target, QString* reason = nullptr);
    // Writes everything to device, again after each short write; false with
    // the device's or the system's reason when the device stops taking bytes.
    static bool writeAll(QIODevice& device, const char* data, qint64 size, QString& reason);

private:
    bool fail(const QString& reason);
    bool syncAndCheckSize();

    QSaveFile m_file;
    qint64 m_end = 0;
    QString m_error;
};

} // namespace os
