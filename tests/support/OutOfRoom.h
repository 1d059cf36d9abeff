#pragma once

// A save that runs out of room, two ways: a small file system of its own
// (tmpfs, which needs the right to mount: the test skips that row without
// it) and a limit on the size of the files this process writes, which the
// kernel enforces with a short write and then EFBIG.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

namespace support {

class OutOfRoom
{
public:
    enum Kind
    {
        FullDisk,
        FileSizeLimit
    };

    // The two kinds as rows of a data-driven test, in the column "kind".
    static void addRows()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("full disk") << int(FullDisk);
        QTest::newRow("file size limit") << int(FileSizeLimit);
    }

    // Where the kind needs it, a disk that holds oldBytes and about half of newBytes more.
    OutOfRoom(Kind kind, qint64 oldBytes, qint64 newBytes) : m_kind(kind), m_room(newBytes / 2)
    {
        if (kind == FullDisk) {
            mount(pages(oldBytes) + m_room / kPage * kPage);
        }
    }
    ~OutOfRoom()
    {
        lift();
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
        }
    }
    OutOfRoom(const OutOfRoom&) = delete;
    OutOfRoom& operator=(const OutOfRoom&) = delete;

    // Empty when the kind can be had here, else why not.
    QString unavailable() const { return m_unavailable; }
    QString folder() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    // The words the writer must pass on: for a full disk the program's own, in the language of the
    // translations installed (Qt would say it in English whatever the language), else the system's.
    QString reason() const
    {
        return m_kind == FullDisk
                   ? QCoreApplication::translate("CheckedFileWriter", "No space left on device")
                   : QString::fromLocal8Bit(std::strerror(EFBIG));
    }

    // From here on, files written are short of room (the small disk is from the start).
    void impose()
    {
        if (m_kind != FileSizeLimit || m_limited) {
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = rlim_t(m_room);
        m_limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    void lift()
    {
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_before);
            std::signal(SIGXFSZ, m_handler);
            m_limited = false;
        }
    }

private:
    static constexpr qint64 kPage = 4096;
    static qint64 pages(qint64 bytes) { return (bytes + kPage - 1) / kPage * kPage; }

    void mount(qint64 size)
    {
        const QByteArray options = "size=" + QByteArray::number(size);
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            m_unavailable = QStringLiteral("no small file system can be mounted here: %1")
                                .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }

    Kind m_kind;
    qint64 m_room;
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_before{};
    void (*m_handler)(int) = SIG_DFL;
    QString m_unavailable;
};

} // namespace support
