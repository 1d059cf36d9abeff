#include "os/CheckedFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace os {

namespace {

// Qt's file engine names four failures in English whatever the user's
// language, a full disk among them; the writer says them in the program's
// own words, so that they read in the language of the sentence they end.
// Empty for every other code.
QString programReason(int code)
{
    switch (code) {
    case ENOSPC:
        return QCoreApplication::translate("CheckedFileWriter", "No space left on device");
    case EACCES:
        return QCoreApplication::translate("CheckedFileWriter", "Permission denied");
    case ENOENT:
        return QCoreApplication::translate("CheckedFileWriter", "No such file or directory");
    case EMFILE:
        return QCoreApplication::translate("CheckedFileWriter", "Too many open files");
    default:
        return QString();
    }
}

QString systemReason(int code)
{
    const QString own = programReason(code);
    return own.isEmpty() ? QString::fromLocal8Bit(std::strerror(code)) : own;
}

// Qt's file engine names a failure it cannot place "Unknown error"; the
// errno of the failed call says what the system refused.
QString failureReason(const QIODevice& device, int code)
{
    const QString own = programReason(code);
    if (!own.isEmpty()) {
        return own;
    }
    const QString said = device.errorString();
    if (!said.isEmpty() && said != QLatin1String("Unknown error")) {
        return said;
    }
    return code != 0 ? systemReason(code)
                     : QCoreApplication::translate("CheckedFileWriter", "the device took no more bytes");
}

} // namespace

CheckedFileWriter::CheckedFileWriter(const QString& path) : m_file(path) {}

bool CheckedFileWriter::open()
{
    m_end = 0;
    m_error.clear();
    // Unbuffered: every write reaches the file at once, so each short write is
    // seen where it happens and not lost in a flush at the commit.
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return fail(failureReason(m_file, errno));
    }
    return true;
}

bool CheckedFileWriter::write(const char* data, qint64 size)
{
    if (!m_error.isEmpty()) {
        return false;
    }
    if (!m_file.isOpen()) {
        return fail(QCoreApplication::translate("CheckedFileWriter", "the file is not open"));
    }
    QString reason;
    if (!writeAll(m_file, data, size, reason)) {
        return fail(reason);
    }
    m_end = std::max(m_end, m_file.pos());
    return true;
}

bool CheckedFileWriter::seek(qint64 offset)
{
    if (!m_error.isEmpty()) {
        return false;
    }
    if (!m_file.isOpen()) {
        return fail(QCoreApplication::translate("CheckedFileWriter", "the file is not open"));
    }
    if (offset < 0 || !m_file.seek(offset)) {
        return fail(m_file.errorString());
    }
    return true;
}

void CheckedFileWriter::startWriteback()
{
#ifdef Q_OS_LINUX
    // Only a hint: a failure here shows again, and is reported, at the commit's sync.
    if (m_error.isEmpty() && m_file.isOpen()) {
        ::sync_file_range(m_file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    }
#endif
}

bool CheckedFileWriter::write(const QByteArray& bytes)
{
    return write(bytes.constData(), bytes.size());
}

bool CheckedFileWriter::commit()
{
    if (!m_error.isEmpty() || !m_file.isOpen()) {
        if (m_error.isEmpty()) {
            m_error = QCoreApplication::translate("CheckedFileWriter", "the file is not open");
        }
        m_file.cancelWriting();
        return false;
    }
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError) {
        fail(m_file.errorString());
        m_file.cancelWriting();
        return false;
    }
    if (!syncAndCheckSize()) {
        m_file.cancelWriting();
        return false;
    }
    if (!m_file.commit()) {
        return fail(m_file.errorString());
    }
    return true;
}

bool CheckedFileWriter::syncAndCheckSize()
{
    // Some file systems report a full disk only when the data goes out.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        return fail(systemReason(errno));
    }
    if (m_file.size() != m_end) {
        return fail(QCoreApplication::translate("CheckedFileWriter", "%1 of %2 bytes reached the file")
                        .arg(m_file.size())
                        .arg(m_end));
    }
    return true;
}

bool CheckedFileWriter::fail(const QString& reason)
{
    if (m_error.isEmpty()) {
        m_error = reason.isEmpty()
                      ? QCoreApplication::translate("CheckedFileWriter", "the file could not be written")
                      : reason;
    }
    return false;
}

bool CheckedFileWriter::writeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    CheckedFileWriter writer(path);
    const bool written = writer.open() && writer.write(bytes) && writer.commit();
    if (!written && reason) {
        *reason = writer.errorString();
    }
    return written;
}

bool CheckedFileWriter::copyFile(const QString& source, const QString& target, QString* reason)
{
    QFile in(source);
    CheckedFileWriter out(target);
    bool copied = in.open(QIODevice::ReadOnly) && out.open();
    while (copied && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        copied = !chunk.isEmpty() && out.write(chunk);
    }
    copied = copied && in.error() == QFileDevice::NoError && out.commit();
    if (!copied && reason) {
        *reason = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
    }
    return copied;
}

bool CheckedFileWriter::writeAll(QIODevice& device, const char* data, qint64 size, QString& reason)
{
    qint64 done = 0;
    while (done < size) {
        errno = 0;
        const qint64 written = device.write(data + done, size - done);
        const int code = errno;
        if (written <= 0) {
            reason = failureReason(device, code);
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace os
