// The checked writer: whole files or none, with the system's reason.
#include "os/CheckedFileWriter.h"
#include "support/OutOfRoom.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cerrno>

namespace {

using support::OutOfRoom;

// A file that cannot be opened reads as empty, so a missing file fails the comparisons below,
// which all expect some bytes.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A device that takes at most `step` bytes a call, and nothing once `capacity` is reached; then it
// refuses with `refusal` and, when given, the system's `code` (as a file on a full disk does).
class ShortDevice : public QIODevice
{
public:
    // Opens itself, since QIODevice::write() refuses a device that is not open. An empty `refusal`
    // picks the silent kind of fullness, where a write takes 0 bytes and reports no error.
    ShortDevice(qint64 step, qint64 capacity, const QString& refusal, int code = 0)
        : m_step(step), m_capacity(capacity), m_refusal(refusal), m_code(code)
    {
        open(QIODevice::WriteOnly);
    }
    QByteArray taken;
    int calls = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        ++calls;
        // With step 4 and capacity 6 the room runs 6, 2, 0: the calls take 4 bytes, then 2, then
        // are refused.
        const qint64 room = m_capacity - taken.size();
        if (room <= 0) {
            if (m_refusal.isEmpty()) {
                return 0;
            }
            // errno is set last, as the string work before it could change it. With the default
            // code 0, no value from an earlier failure is left standing.
            setErrorString(m_refusal);
            errno = m_code;
            return -1;
        }
        const qint64 n = std::min({size, m_step, room});
        taken.append(data, int(n));
        return n;
    }

private:
    qint64 m_step;
    qint64 m_capacity;
    QString m_refusal;
    int m_code;
};

} // namespace

class TestOsFiles : public QObject
{
    Q_OBJECT

private slots:
    void writesAndReplacesWholeFiles();
    void shortWritesAreFinishedOrReported_data();
    void shortWritesAreFinishedOrReported();
    void reasonsAreSaidInTheProgramsLanguage_data();
    void reasonsAreSaidInTheProgramsLanguage();
    void outOfRoomKeepsTheOldFile_data();
    void outOfRoomKeepsTheOldFile();
    void unopenedOrFailedWriterCommitsNothing();
    void headerFilledInAfterItsData();
};

void TestOsFiles::writesAndReplacesWholeFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    QVERIFY(os::CheckedFileWriter::writeFile(path, "first"));
    os::CheckedFileWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(writer.write("sec") && writer.write(QByteArray("ond")));
    // The new bytes must stay away from `path` until commit() puts all of them in place of the old
    // ones.
    QCOMPARE(readAll(path), QByteArray("first"));
    QVERIFY(writer.commit());
    QCOMPARE(readAll(path), QByteArray("second"));
    QString reason;
    QVERIFY(!os::CheckedFileWriter::writeFile(dir.filePath("no/such/folder/b.txt"), "x", &reason));
    QVERIFY(!reason.isEmpty());
}

void TestOsFiles::shortWritesAreFinishedOrReported_data()
{
    QTest::addColumn<qint64>("step");
    QTest::addColumn<qint64>("capacity");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("reason");
    // Sixteen bytes at 3 a call need six calls, five of 3 and one of 1. The empty reason marks the
    // row as a success.
    QTest::newRow("short writes, all taken") << qint64(3) << qint64(100) << QString() << QString();
    QTest::newRow("device full, says why")
        << qint64(4) << qint64(6) << QStringLiteral("No space left on device")
        << QStringLiteral("No space left on device");
    // A return of 0 is not an error to QIODevice, so the writer has to stop by itself and supply
    // its own words.
    QTest::newRow("device takes nothing more, says nothing")
        << qint64(4) << qint64(6) << QString() << QStringLiteral("the device took no more bytes");
}

void TestOsFiles::shortWritesAreFinishedOrReported()
{
    QFETCH(qint64, step);
    QFETCH(qint64, capacity);
    QFETCH(QString, refusal);
    QFETCH(QString, reason);
    ShortDevice device(step, capacity, refusal);
    const QByteArray bytes = "0123456789abcdef";
    QString said;
    const bool whole = os::CheckedFileWriter::writeAll(device, bytes.constData(), bytes.size(), said);
    QCOMPARE(whole, reason.isEmpty());
    QCOMPARE(said, reason);
    // left(100) gives all 16 bytes and left(6) gives "012345": what the device took is an unbroken
    // start of the data, with nothing skipped or sent twice.
    QCOMPARE(device.taken, bytes.left(int(capacity)));
    // A call that makes progress takes at least one byte, so more than 16 calls would mean that a
    // full device was asked again and again.
    QVERIFY(device.calls <= bytes.size());
}

void TestOsFiles::reasonsAreSaidInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("fullDisk");
    QTest::addColumn<QString>("missingFolder");
    QTest::newRow("built-in English") << QString() << "No space left on device"
                                      << "No such file or directory";
    QTest::newRow("German") << "Tintorra_de"
                            << "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"
                            << "Datei oder Verzeichnis nicht gefunden";
}

// Qt names a full disk and a missing folder in English whatever the language; a German user reads the
// reason in German, in the German sentence it ends.
void TestOsFiles::reasonsAreSaidInTheProgramsLanguage()
{
    QFETCH(QString, translation);
    QFETCH(QString, fullDisk);
    QFETCH(QString, missingFolder);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation, QStringLiteral(TINTORRA_BIN_DIR "/Translations")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    ShortDevice device(4, 6, QStringLiteral("No space left on device"), ENOSPC);
    const QByteArray bytes = "0123456789abcdef";
    QString full;
    const bool whole = os::CheckedFileWriter::writeAll(device, bytes.constData(), bytes.size(), full);
    QTemporaryDir dir;
    QString missing;
    const bool written =
        os::CheckedFileWriter::writeFile(dir.filePath("no/such/folder/b.txt"), "x", &missing);
    // Both messages are already made, so the translator can go before the checks, which leave the
    // function when they fail. In the English row it was never installed and the call changes
    // nothing.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!whole);
    QCOMPARE(full, fullDisk);
    QVERIFY(!written);
    QCOMPARE(missing, missingFolder);
}

void TestOsFiles::outOfRoomKeepsTheOldFile_data()
{
    support::OutOfRoom::addRows();
}

void TestOsFiles::outOfRoomKeepsTheOldFile()
{
    QFETCH(int, kind);
    const QByteArray old(6000, 'o');
    const QByteArray replacement(60000, 'n');
    OutOfRoom room(OutOfRoom::Kind(kind), old.size(), replacement.size());
    if (!room.unavailable().isEmpty()) {
        QSKIP(qPrintable(room.unavailable()));
    }
    const QString path = room.filePath("kept.bin");
    // The old file has to be in place before impose() takes the room away. lift() then comes
    // before the checks, so that reading back does not happen under the limit.
    QVERIFY(os::CheckedFileWriter::writeFile(path, old));
    room.impose();
    QString reason;
    const bool written = os::CheckedFileWriter::writeFile(path, replacement, &reason);
    room.lift();
    QVERIFY(!written);
    QCOMPARE(reason, room.reason());
    QCOMPARE(readAll(path), old);
    // A partial file left under another visible name would show up in this list.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"kept.bin"});
}

void TestOsFiles::unopenedOrFailedWriterCommitsNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("c.txt");
    QVERIFY(os::CheckedFileWriter::writeFile(path, "kept"));
    // Never opened, so write() and commit() must both fail and the file already at the path keeps
    // its content.
    os::CheckedFileWriter unopened(path);
    QVERIFY(!unopened.write("x"));
    QVERIFY(!unopened.commit());
    QCOMPARE(readAll(path), QByteArray("kept"));
}

// As a TIFF is written: data first, then its header over the start and a
// directory past a gap at the end; the size check counts to the furthest byte.
void TestOsFiles::headerFilledInAfterItsData()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("d.bin");
    os::CheckedFileWriter writer(path);
    QVERIFY(writer.open());
    // Four bytes hold the header's place, and "data" brings the size to 8. Writing "head" over the
    // start moves the position to 4 but leaves the size at 8, so the next seek goes to 10 and
    // "dir" ends at 13.
    QVERIFY(writer.write(QByteArray(4, '?')));
    QVERIFY(writer.write("data"));
    QVERIFY(writer.seek(0));
    QVERIFY(writer.write("head"));
    QCOMPARE(writer.pos(), qint64(4));
    QVERIFY(writer.seek(writer.size() + 2));
    QVERIFY(writer.write("dir"));
    QCOMPARE(writer.size(), qint64(13));
    writer.startWriteback();
    QVERIFY2(writer.commit(), qPrintable(writer.errorString()));
    // The gap reads back as two zero bytes. The length is spelled out because a plain conversion
    // of the literal would stop at the first of them.
    QCOMPARE(readAll(path), QByteArray("headdata\0\0dir", 13));
}

QTEST_GUILESS_MAIN(TestOsFiles)
#include "tst_os_files.moc"
