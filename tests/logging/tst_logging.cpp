/*
 * Checks logging from the channels down to the bytes in the log files. A channel (LogStream) hands
 * its text to attached observers, a Logger writes stamped lines to a file, and a
 * LogMessageObserver joins the two. The channels and the file writers outlive a single slot, so
 * the tests use log file names of their own and detach their observers, which live on the stack.
 * initTestCase must come first, because the log folder is found through the environment and
 * application names it sets. The last slot moves the data folder to an impossible place and back.
 */
#include "logging/ColorToolsLogger.h"
#include "logging/ILogMessageObserver.h"
#include "logging/LogLocation.h"
#include "logging/LogMessageObserver.h"
#include "logging/LogStream.h"
#include "logging/Logger.h"
#include "logging/ObserverThread.h"
#include "os/RecordingMessageBoxAnswerer.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Keeps what a channel delivers in order of arrival, so a test can compare both count and order.
// It takes no lock: the tests that use it send from their own thread.
class RecordingObserver : public ILogMessageObserver
{
public:
    void update(const std::string& text) override { texts.push_back(text); }
    void statusUpdate(int code) override { codes.push_back(code); }

    std::vector<std::string> texts;
    // Codes are kept apart from the texts, so how the two were interleaved is not recorded.
    std::vector<int> codes;
};

// Captures the stamp (1), the level (2) and the rest of the line (3). The level has two spaces on
// both sides, and a DEBUG line would not match.
const QRegularExpression linePattern(
    QStringLiteral("^\\[(\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3})\\]  (INFO|ERROR)  (.*)$"));

// Gives the lines without their CR LF. The split is on the pair, so a bare LF stays inside a line
// and shows up as a wrong count. A file that cannot be opened gives the same empty list as an
// empty file, so callers compare the size before they index.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString all = QString::fromUtf8(file.readAll());
    QStringList lines = all.split(QStringLiteral("\r\n"));
    // The last line ends with CR LF too, which leaves one empty entry.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void emptyRegistryAnswersNothing();
    void colorToolsLoggerRegistersFourChannelsOnce();
    void channelErrorShowsBareFileName_data();
    void channelErrorShowsBareFileName();
    void observersAttachDetachAndDelivery();
    void nullObserverIsRefusedWithErrorText();
    void observerThreadSignalsReachTheChannel();

    void loggerForFileSharesOneWriterPerExactName();
    void firstOpenEmptiesTheFile();
    void linesHaveTheFixedFormat_data();
    void linesHaveTheFixedFormat();
    void channelErrorKeepsItsLevel();
    void linesFromManyThreadsStayWhole();
    void folderThatCannotBeMadeIsToldOnceWithoutABox();

private:
    // Removed with everything in it when the test object goes, so no log file outlives the run.
    QTemporaryDir m_home;
};

// The variables must be set before the first logger is asked for, as its path is built from them:
// <home>/data/TestOrg/TestApp/Logger. The application name also begins the main log's file name,
// TestAppLogger.txt.
void TestLogging::initTestCase()
{
    // Without a valid folder the path would be empty and the variables below would name folders at
    // the root, such as "/data".
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
    QCoreApplication::setOrganizationName("TestOrg");
    QCoreApplication::setApplicationName("TestApp");
    // Observers echo every text to the debug output; thousands of lines would bury the results.
    QLoggingCategory::setFilterRules("default.debug=false");
}

void TestLogging::emptyRegistryAnswersNothing()
{
    MultiLogger registry;
    // The list starts with one null entry to show that logStreams empties what the caller passed
    // in, even when it answers false.
    std::vector<LogStream*> streams{nullptr};
    QVERIFY(!registry.logStreams(streams));
    QVERIFY(streams.empty());
    QVERIFY(!registry.removeLogStream(5));
    QVERIFY(!MultiLogger::logStream(7));
}

// Channels 0 to 3 exist once the logger does. The test then adds channel 4 and takes it away
// again, so that the later tests find the registry as it was.
void TestLogging::colorToolsLoggerRegistersFourChannelsOnce()
{
    KcCT::ColorToolsLogger* logger = KcCT::ColorToolsLogger::instance();
    QVERIFY(logger);
    QCOMPARE(KcCT::ColorToolsLogger::instance(), logger);
    // Both accessors must give one object; otherwise channels registered through the derived
    // logger would not be found by the static MultiLogger::logStream used below.
    QCOMPARE(MultiLogger::instance(), static_cast<MultiLogger*>(logger));

    std::vector<LogStream*> streams;
    QVERIFY(logger->logStreams(streams));
    QCOMPARE(streams.size(), size_t(4));
    for (int channel = 0; channel < 4; ++channel) {
        // The list is ordered by channel number, so the index can stand for the channel.
        QCOMPARE(streams[channel], KcCT::ColorToolsLogger::stream(channel));
        QCOMPARE(streams[channel]->name(), QString("ColorTools"));
    }

    // The main window's later registration keeps the first names.
    QVERIFY(!logger->addLogStream(0, "MAIN"));
    QCOMPARE(MultiLogger::logStream(0)->name(), QString("ColorTools"));
    QVERIFY(logger->addLogStream(4, "MEASUREMENT"));
    QCOMPARE(MultiLogger::logStream(4)->name(), QString("MEASUREMENT"));
    QVERIFY(!MultiLogger::logStream(7));

    // Fetched before the removal, since the lookup answers null afterwards. Removing takes the
    // channel out of the registry without destroying it, so the test deletes it.
    LogStream* removed = MultiLogger::logStream(4);
    QVERIFY(logger->removeLogStream(4));
    QVERIFY(!MultiLogger::logStream(4));
    delete removed;
}

// The cut is made after the last separator of either kind. In the mixed row that is the backslash
// after "src", which leaves "Profile.cpp:3"; with no separator the location stays whole.
void TestLogging::channelErrorShowsBareFileName_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("expected");
    QTest::newRow("backslashes") << "C:\\build\\src\\colour\\LabColorValue.cpp:120"
                                 << "ERROR LabColorValue.cpp:120 : bad value";
    QTest::newRow("slashes") << "/home/build/src/cxf/CxfFile.cpp:7"
                             << "ERROR CxfFile.cpp:7 : bad value";
    QTest::newRow("mixed, last wins") << "C:\\build/src\\Profile.cpp:3"
                                      << "ERROR Profile.cpp:3 : bad value";
    QTest::newRow("no separator") << "somewhere:9"
                                  << "ERROR somewhere:9 : bad value";
}

void TestLogging::channelErrorShowsBareFileName()
{
    QFETCH(QString, location);
    QFETCH(QString, expected);
    RecordingObserver observer;
    LogStream* stream = KcCT::ColorToolsLogger::stream(0);
    QVERIFY(stream->attachMessageObserver(&observer));
    stream->error(location, "bad value");
    // Detached before the comparisons: a failing QCOMPARE returns at once and would leave the
    // channel with a pointer to a dead stack object.
    stream->detachMessageObserver(&observer);
    QCOMPARE(observer.texts.size(), size_t(1));
    QCOMPARE(QString::fromStdString(observer.texts[0]), expected);
}

// Delivery is counted per attachment, not per observer. One observer is attached twice with
// another in between, so one message gives two texts to the first and one to the second.
void TestLogging::observersAttachDetachAndDelivery()
{
    RecordingObserver twice;
    RecordingObserver once;
    LogStream* stream = KcCT::ColorToolsLogger::stream(1);
    QVERIFY(stream->attachMessageObserver(&twice));
    QVERIFY(stream->attachMessageObserver(&once));
    QVERIFY(stream->attachMessageObserver(&twice));

    // The text goes from QString to std::string, so the Greek letter and the umlaut compare equal
    // only if it is handed over as UTF-8.
    stream->message(QString::fromUtf8("Lab Δ ü"));
    // Debug text is not delivered: "ignored" is missing from both lists below.
    stream->debug("file.cpp:1", "ignored");
    stream->displayMessage(42);
    QCOMPARE(twice.texts, (std::vector<std::string>{"Lab Δ ü", "Lab Δ ü"}));
    QCOMPARE(once.texts, (std::vector<std::string>{"Lab Δ ü"}));
    QCOMPARE(twice.codes, (std::vector<int>{42, 42}));

    // One detach removes every attachment; detaching a stranger succeeds too.
    QVERIFY(stream->detachMessageObserver(&twice));
    QVERIFY(stream->detachMessageObserver(&twice));
    stream->message("after");
    // Still the two texts from before, so "after" did not reach the observer by its second
    // attachment.
    QCOMPARE(twice.texts.size(), size_t(2));
    QCOMPARE(once.texts.back(), std::string("after"));
    stream->detachMessageObserver(&once);
}

// The channel reports a refusal as an error on itself, so a real observer is attached first to
// catch the text. Two refused calls must give exactly two texts.
void TestLogging::nullObserverIsRefusedWithErrorText()
{
    RecordingObserver observer;
    LogStream* stream = KcCT::ColorToolsLogger::stream(2);
    stream->attachMessageObserver(&observer);
    QVERIFY(!stream->attachMessageObserver(nullptr));
    QVERIFY(!stream->attachObserverThread(nullptr));
    stream->detachMessageObserver(&observer);

    QCOMPARE(observer.texts.size(), size_t(2));
    // The line number is left open, as it moves with each edit of LogStream.cpp.
    const QRegularExpression refused(
        "^ERROR LogStream\\.cpp:\\d+ : Tried to attach NULL message observer\\.$");
    QVERIFY2(refused.match(QString::fromStdString(observer.texts[0])).hasMatch(), observer.texts[0].c_str());
    QVERIFY(QString::fromStdString(observer.texts[1]).endsWith(" : Failed to attach observer thread."));
}

// A channel holds one observer thread at a time. The thread is not started: its signals are
// emitted from here, and the results are checked without a turn of the event loop, so delivery has
// to be direct.
void TestLogging::observerThreadSignalsReachTheChannel()
{
    RecordingObserver observer;
    LogStream* stream = KcCT::ColorToolsLogger::stream(2);
    stream->attachMessageObserver(&observer);
    ObserverThread worker;
    ObserverThread stranger;
    QVERIFY(stream->attachObserverThread(&worker));
    // The refused stranger must not push out the worker, whose signals are still expected below.
    // Each of the two refusals adds an error text.
    QVERIFY(!stream->attachObserverThread(&stranger));
    QVERIFY(!stream->detachObserverThread(&stranger));

    emit worker.sgMessage(QString("from worker"));
    // The int overload travels as a status code, so the 7 lands in codes and not among the texts.
    emit worker.sgMessage(7);
    emit worker.sgError("/src/Worker.cpp:5", "stopped");
    QVERIFY(stream->detachObserverThread(&worker));
    emit worker.sgMessage(QString("after detach"));
    stream->detachMessageObserver(&observer);

    // Two refusals, one message and one error make four; a fifth would be the message sent after
    // the detach.
    QCOMPARE(observer.texts.size(), size_t(4));
    QVERIFY(QString::fromStdString(observer.texts[0]).endsWith(" : Failed to attach observer thread."));
    QVERIFY(QString::fromStdString(observer.texts[1]).endsWith(" : Failed to detach observer thread."));
    QCOMPARE(observer.texts[2], std::string("from worker"));
    QCOMPARE(observer.texts[3], std::string("ERROR Worker.cpp:5 : stopped"));
    QCOMPARE(observer.codes, std::vector<int>{7});
}

void TestLogging::loggerForFileSharesOneWriterPerExactName()
{
    Logger* first = loggerForFile("SharedLog.txt");
    QVERIFY(first);
    QCOMPARE(loggerForFile("SharedLog.txt"), first);
    // Names differing only in case are different logs with a writer each.
    QVERIFY(loggerForFile("sharedlog.txt") != first);
    QCOMPARE(first->filePath(), m_home.path() + "/data/TestOrg/TestApp/Logger/SharedLog.txt");
}

// The old file is laid where the main log will open, so no earlier slot may have written through
// logMainInfo. The file is emptied at the first open and not again: two calls must leave two
// lines.
void TestLogging::firstOpenEmptiesTheFile()
{
    const QString folder = m_home.path() + "/data/TestOrg/TestApp/Logger";
    QVERIFY(QDir().mkpath(folder));
    QFile old(folder + "/TestAppLogger.txt");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("line of an earlier run\r\n");
    old.close();

    logMainInfo("first");
    logMainInfo(QString("second"));
    const QStringList lines = readLines(old.fileName());
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].endsWith("INFO  first"));
    QVERIFY(lines[1].endsWith("INFO  second"));
}

// The expected column holds what follows the stamp. For an empty message that is the level with
// its two trailing spaces.
void TestLogging::linesHaveTheFixedFormat_data()
{
    QTest::addColumn<bool>("isError");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("info") << false << "" << QString::fromUtf8("Profil geöffnet")
                          << QString::fromUtf8("INFO  Profil geöffnet");
    QTest::newRow("empty info") << false << ""
                                << ""
                                << "INFO  ";
    QTest::newRow("error with path") << true << "/src/engine/QuarzelSDKWrapper.cpp:88"
                                     << "failed"
                                     << "ERROR  QuarzelSDKWrapper.cpp:88 : failed";
    QTest::newRow("error without separator") << true << "here:1"
                                             << "failed"
                                             << "ERROR  here:1 : failed";
    // The macro and __LINE__ must stay on one source line, or the expected number would differ
    // from the one the macro caught.
    const auto here = std::make_pair(TINTORRA_LOG_LOCATION, __LINE__);
    QTest::newRow("error from macro")
        << true << here.first << "m" << QString("ERROR  tst_logging.cpp:%1 : m").arg(here.second);
}

void TestLogging::linesHaveTheFixedFormat()
{
    QFETCH(bool, isError);
    QFETCH(QString, location);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    // Each row gets a file of its own through its tag, because the checks below expect exactly one
    // line in it.
    Logger* logger = loggerForFile(QString("Format-%1.txt").arg(QTest::currentDataTag()));
    // One millisecond of slack on either side, as the stamp is cut to whole milliseconds.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    if (isError) {
        logger->error(location, message);
    } else {
        logger->info(message);
    }
    logger->debug(location, "never written");
    const QDateTime after = QDateTime::currentDateTime().addMSecs(1);

    QFile file(logger->filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    // One line break in the whole file also shows that the debug call wrote nothing.
    QCOMPARE(bytes.count('\n'), 1);
    const QString line = QString::fromUtf8(bytes.chopped(2));
    // Index 0 is the opening bracket, 1 to 23 the stamp, 24 the closing bracket, 25 and 26 spaces,
    // and the level starts at 27. Joined, the frame reads "[]" and two spaces.
    const QString stampText = line.mid(1, 23);
    QCOMPARE(line.left(1) + line.mid(24, 3), QString("]  ").prepend('['));
    const QDateTime stamp = QDateTime::fromString(stampText, "dd.MM.yyyy hh:mm:ss.zzz");
    QVERIFY2(stamp >= before && stamp <= after, qPrintable(stampText));
    QCOMPARE(line.mid(27), expected);
}

// The channel's text begins with "ERROR", yet the file must carry the level once, in its own
// column, and the bare location after it. A direct display message then lands in the same file as
// the second line.
void TestLogging::channelErrorKeepsItsLevel()
{
    Logger* logger = loggerForFile("TestAppDisplayLogger.txt");
    LogMessageObserver observer(logger);
    LogStream* stream = KcCT::ColorToolsLogger::stream(1);
    QVERIFY(stream->attachMessageObserver(&observer));
    stream->error("C:\\work\\src\\display\\Page.cpp:120", "no display");
    stream->detachMessageObserver(&observer);
    logDisplayInfo("direct");

    const QStringList lines = readLines(logger->filePath());
    QCOMPARE(lines.size(), 2);
    const QRegularExpressionMatch match = linePattern.match(lines[0]);
    QVERIFY(match.hasMatch());
    QCOMPARE(match.captured(2), QString("ERROR"));
    QCOMPARE(match.captured(3), QString("Page.cpp:120 : no display"));
    QVERIFY(lines[1].endsWith("INFO  direct"));
}

void TestLogging::linesFromManyThreadsStayWhole()
{
    // Half the threads write to the logger directly, half through a channel,
    // so both locks are exercised against the same file.
    Logger* logger = loggerForFile("Threads.txt");
    LogMessageObserver observer(logger);
    LogStream* stream = KcCT::ColorToolsLogger::stream(3);
    stream->attachMessageObserver(&observer);
    const int threads = 8;
    const int perThread = 300;
    // Long lines make a torn or mixed write more likely to show.
    const QString padding(200, QLatin1Char('x'));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // Captured by value, so each thread has its own t; the logger and the channel are copied
        // as pointers and outlive the join.
        workers.emplace_back([=] {
            for (int i = 0; i < perThread; ++i) {
                const QString text = QString("t%1-%2 %3").arg(t).arg(i).arg(padding);
                if (t % 2 == 0) {
                    logger->info(text);
                } else {
                    stream->message(text);
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    stream->detachMessageObserver(&observer);

    const QStringList lines = readLines(logger->filePath());
    QCOMPARE(lines.size(), threads * perThread);
    QSet<QString> seen;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = linePattern.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QVERIFY2(match.captured(3).endsWith(padding), qPrintable(line));
        // The first word, such as "t3-17", is unique to a line. 2400 different ones in 2400 lines
        // mean that none was lost or written twice.
        seen.insert(match.captured(3).section(' ', 0, 0));
    }
    QCOMPARE(seen.size(), threads * perThread);
}

// Logging never waits for a user: a folder that cannot be made is told once on the error output, for
// every log file in it, and no box is asked, so a program without a screen goes on.
void TestLogging::folderThatCannotBeMadeIsToldOnceWithoutABox()
{
    // A plain file where the data folder should be makes the folder impossible.
    const QString blocker = m_home.path() + "/blocker";
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_DATA_HOME", blocker.toUtf8());

    // Static because a message handler is a plain function pointer, and a lambda with captures
    // would not convert to one.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    os::RecordingMessageBoxAnswerer answerer;
    Logger* logger = loggerForFile("Unwritable.txt");
    logger->info("lost on purpose");
    // A logger that could not open its file is still shared by name, so later callers get the same
    // silent one.
    QCOMPARE(loggerForFile("Unwritable.txt"), logger);
    // Another log file in the same folder fails as well, without telling it again.
    QVERIFY(loggerForFile("UnwritableAlso.txt")->filePath().isEmpty());
    // Put back before the checks, since a failing check returns from the slot and would leave the
    // handler installed.
    qInstallMessageHandler(previous);
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());

    QVERIFY(logger->filePath().isEmpty());
    QCOMPARE(answerer.requests().size(), 0);
    QCOMPARE(
        warnings,
        QStringList{QString("TestApp Failed to create logger at %1/TestOrg/TestApp/Logger").arg(blocker)});
}

// No GUI application is made, so the test also runs on a machine without a display.
QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
