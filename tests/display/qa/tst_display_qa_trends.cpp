/*
 * Checks the trending file class, the plot geometry and the trends page against real files in a
 * temporary home. Most cases write measurements for one shared key, through the class or as raw
 * bytes, and compare the file's bytes, the map read back or the points on the page. That key's
 * file is the state the cases share, so it is removed after each case. The page cases build a
 * model from a record and a list of displays, put a view on it and check that combo box, reset
 * button and plot follow the file. Questions the page asks get answers planned beforehand.
 */
#include "display/qa/trends/DisplayQATrendingFile.h"
#include "display/qa/trends/DisplayQATrendsModel.h"
#include "display/qa/trends/DisplayQATrendsView.h"
#include "display/qa/trends/TrendCurveGeometry.h"
#include "display/qa/trends/TrendingCurvePlot.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "support/TemporaryHome.h"
#include "support/WindowPicture.h"

#include "os/RecordingMessageBoxAnswerer.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest>
#include <qwt_plot_curve.h>

namespace G = TrendCurveGeometry;
using Trend = QMap<QString, double>;

namespace {

// The page cases also give this key to a display as its hardware id, so that the model looks up
// the very file the case has written.
const QString kKey = QStringLiteral("HW-1");

// Defaults to noon, so at(2020, 1, 2) is stored as "2020 01 02 - 12:00:00".
QDateTime at(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

// A file that cannot be opened yields a marker instead of an empty array, so a comparison can tell
// a missing file from an empty one.
QByteArray bytesOf(const QString& key)
{
    QFile file(DisplayQATrendingFile::filePath(key));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// WriteOnly truncates, so the bytes replace what was there. The QFile closes on return, which puts
// the content on disk before the caller reads it.
void writeBytes(const QString& key, const QByteArray& bytes)
{
    QFile file(DisplayQATrendingFile::filePath(key));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The exact layout the writer must produce: four blanks before each entry, time before value, two
// decimals and a line end after the root. Cases compare against it byte for byte, so a change of
// the format has to change this text as well.
const QByteArray kTwoEntries =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<Trending>\n"
    "    <Measurement MeasurementTime=\"2016 04 05 - 08:07:09\" AverageDeltaE=\"0.74\"/>\n"
    "    <Measurement MeasurementTime=\"2016 04 12 - 17:30:00\" AverageDeltaE=\"1.05\"/>\n"
    "</Trending>\n";

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot ending in _data fills
// the rows for the slot of the same name.
class TestDisplayQATrends : public QObject
{
    Q_OBJECT

private slots:
    // If this check fails, QtTest runs none of the cases, so nothing is written outside a working
    // temporary home.
    void initTestCase() { QVERIFY(m_home.isValid()); }
    // Runs after every case and every data row. The result is ignored because some cases leave no
    // file behind, and removeFile then returns false.
    void cleanup() { DisplayQATrendingFile::removeFile(kKey); }

    void addsWriteTheDocumentLineByLine()
    {
        // Starts without a file, so the first add also has to create the document. The value 0.744
        // is stored as 0.74, and 1.047 below as 1.05.
        QVERIFY(DisplayQATrendingFile::addMeasurement(kKey, 0.744, at(2016, 4, 5, 8, 7, 9)));
        QCOMPARE(bytesOf(kKey).split('\n').size(), 5); // four lines and the last line end
        QVERIFY(DisplayQATrendingFile::addMeasurement(kKey, 1.047, at(2016, 4, 12, 17, 30, 0)));
        QCOMPARE(bytesOf(kKey), kTwoEntries);
    }

    void filesRoundTripByteForByte()
    {
        writeBytes(kKey, kTwoEntries);
        // A day without entries reports false, and the bytes must come through untouched.
        QVERIFY(!DisplayQATrendingFile::removeDate(kKey, QStringLiteral("2016 05 01")));
        QCOMPARE(bytesOf(kKey), kTwoEntries);
        // The add and the removal each rewrite the file, so the two old entries pass through
        // reader and writer twice. Any drift in indentation, attribute order or number format
        // would show in the comparison that follows.
        QVERIFY(DisplayQATrendingFile::addMeasurement(kKey, 3, at(2016, 6, 1)));
        QVERIFY(DisplayQATrendingFile::removeDate(kKey, QStringLiteral("2016 06 01")));
        QCOMPARE(bytesOf(kKey), kTwoEntries);
        const Trend read = DisplayQATrendingFile::readMeasurements(kKey);
        QCOMPARE(read, (Trend{{"2016 04 05 - 08:07:09", 0.74}, {"2016 04 12 - 17:30:00", 1.05}}));
    }

    void textsOfTimeAndValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << 2.0 << "2.00";
        // The value lies just above the half, because 0.745 has no exact binary form and its
        // rounding would hang on the stored error.
        QTest::newRow("rounded") << 0.745001 << "0.75";
        QTest::newRow("negative") << -0.5 << "-0.50";
        // German number rules would turn this value into "12.345,68".
        QTest::newRow("no grouping") << 12345.678 << "12345.68";
    }

    void textsOfTimeAndValue()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // A German default brings a decimal comma and grouping dots, so this shows that the stored
        // texts ignore the locale. They have to, since the reader refuses "1,5". The default holds
        // for the whole process and is set back at the end.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(DisplayQATrendingFile::deltaEText(value), text);
        QCOMPARE(DisplayQATrendingFile::timeText(at(2016, 4, 5, 7, 5, 9)),
                 QStringLiteral("2016 04 05 - 07:05:09"));
        QLocale::setDefault(QLocale::c());
    }

    void removalByDay_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("left");
        // Three of the four entries the case writes fall on this day, at 8, 12 and 17 o'clock. All
        // three must go, not just the first match.
        QTest::newRow("every entry of the day")
            << "2016 04 05" << true << QStringList{"2016 04 06 - 09:00:00"};
        QTest::newRow("a day without entries")
            << "2016 04 07" << false
            << QStringList{"2016 04 05 - 08:00:00", "2016 04 05 - 12:00:00", "2016 04 05 - 17:00:00",
                           "2016 04 06 - 09:00:00"};
        QTest::newRow("empty prefix takes all") << "" << true << QStringList{};
    }

    // The day is matched as the beginning of the stored time text: "2016 04 05" fits "2016 04 05 -
    // 08:00:00" but not "2016 04 06 - 09:00:00".
    void removalByDay()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, removed);
        QFETCH(QStringList, left);
        for (const QDateTime& when :
             {at(2016, 4, 5, 8), at(2016, 4, 5, 12), at(2016, 4, 5, 17), at(2016, 4, 6, 9)})
            QVERIFY(DisplayQATrendingFile::addMeasurement(kKey, 1.0, when));
        const QByteArray before = bytesOf(kKey);
        QCOMPARE(DisplayQATrendingFile::removeDate(kKey, prefix), removed);
        // The map sorts its keys as text. With the year first and every part padded with zeros,
        // that is also the order in time, so the expected lists are written in that order.
        QCOMPARE(DisplayQATrendingFile::readMeasurements(kKey).keys(), left);
        if (!removed)
            QCOMPARE(bytesOf(kKey), before);
        // Removing the last entry keeps the file and leaves a root element without children.
        if (left.isEmpty())
            QVERIFY(bytesOf(kKey).endsWith("<Trending/>\n"));
    }

    // Neither removing nor reading may create a file as a side effect. The existence check
    // therefore comes last, after all the calls that could have done so.
    void missingFilesStayMissing()
    {
        QVERIFY(!DisplayQATrendingFile::removeDate(kKey, QString()));
        QVERIFY(!DisplayQATrendingFile::removeFile(kKey));
        QVERIFY(DisplayQATrendingFile::readMeasurements(kKey).isEmpty());
        QVERIFY(!QFileInfo::exists(DisplayQATrendingFile::filePath(kKey)));
    }

    void corruptFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("refused");
        QTest::newRow("not XML") << QByteArray("averages: 1.2, 0.8") << true;
        QTest::newRow("another root") << QByteArray("<?xml version=\"1.0\"?>\n<Other/>\n") << true;
        // Ends in the middle of an attribute, as a file would whose writing was interrupted.
        QTest::newRow("cut off") << QByteArray("<Trending>\n    <Measurement MeasurementTime=\"2016") << true;
        // A file without any bytes holds no history to protect, so an add may start a new document
        // in it.
        QTest::newRow("empty file starts anew") << QByteArray() << false;
    }

    // A file that cannot be understood is left as it is: adding and removing return false and the
    // bytes stay, so whatever history it holds is not overwritten by a new document.
    void corruptFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, refused);
        writeBytes(kKey, content);
        QCOMPARE(DisplayQATrendingFile::addMeasurement(kKey, 1.5, at(2020, 1, 2)), !refused);
        if (refused) {
            QVERIFY(!DisplayQATrendingFile::removeDate(kKey, QString()));
            QCOMPARE(bytesOf(kKey), content);
            QVERIFY(DisplayQATrendingFile::readMeasurements(kKey).isEmpty());
        } else {
            // The new document holds just the added entry, with the default noon time in its key.
            QCOMPARE(DisplayQATrendingFile::readMeasurements(kKey), (Trend{{"2020 01 02 - 12:00:00", 1.5}}));
        }
    }

    // Entries need not look as the writer makes them: other quotes, no indentation, repeated times
    // and missing attributes are all read without giving up the file.
    void looseEntriesAreRead()
    {
        writeBytes(kKey, "<?xml version='1.0' encoding='ISO-8859-1'?>\n<Trending>\n"
                         "<Measurement MeasurementTime=\"2016 04 05 - 08:00:00\" AverageDeltaE=\"1\"/>\n"
                         "<Measurement MeasurementTime=\"2016 04 05 - 08:00:00\" AverageDeltaE=\"2\"/>\n"
                         "<Measurement AverageDeltaE=\"3\"/>\n"
                         "<Measurement MeasurementTime=\"2016 04 06 - 08:00:00\"/>\n</Trending>\n");
        QStringList refused;
        // Two entries share one time, and the map keeps one value per time. The later one wins, so
        // 2 replaces 1.
        QCOMPARE(DisplayQATrendingFile::readMeasurements(kKey, &refused),
                 (Trend{{"2016 04 05 - 08:00:00", 2.0}}));
        // Entries are numbered from 1 in document order, and the good ones count too, so the first
        // refused entry here is number 3. A missing attribute is refused with the same wording as
        // an unreadable one.
        QCOMPARE(refused,
                 (QStringList{"Entry 3 (time \"\"): the time is not a date",
                              "Entry 4 (time \"2016 04 06 - 08:00:00\"): the average delta E \"\" is "
                              "not a finite number"}));
    }

    // An entry that is no point of the plot is left out and named; the good entries around it stay.
    void unusableEntriesAreRefusedAndNamed_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        const QString day = QStringLiteral("2016 04 06 - 08:00:00");
        // The message quotes the text as it stands in the file, so the user can find the entry.
        const QString notFinite = QStringLiteral("the average delta E \"%1\" is not a finite number");
        QTest::newRow("nan") << day << "nan" << notFinite.arg("nan");
        QTest::newRow("letters") << day << "abc" << notFinite.arg("abc");
        // Well formed as a number, but beyond the range of a double, which ends near 1.8e308.
        QTest::newRow("overflow") << day << "1e999" << notFinite.arg("1e999");
        QTest::newRow("infinity") << day << "-inf" << notFinite.arg("-inf");
        // The comma is refused whatever the locale, as values are written with a point.
        QTest::newRow("decimal comma") << day << "1,5" << notFinite.arg("1,5");
        QTest::newRow("time is no date") << "yesterday"
                                         << "1.5"
                                         << "the time is not a date";
        // Has the right pattern of digits and blanks but names no month, so checking the shape
        // alone would let it pass.
        QTest::newRow("month 13") << "2016 13 06 - 08:00:00"
                                  << "1.5"
                                  << "the time is not a date";
        // The control row: the same surroundings with a usable entry must add a point and name
        // nothing.
        QTest::newRow("good entry") << day << "1.50" << QString();
    }

    void unusableEntriesAreRefusedAndNamed()
    {
        QFETCH(QString, time);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        // The entry under test stands between two good ones. That makes it number 2, and the third
        // entry proves that reading goes on after a refusal. The texts are turned into Latin-1 to
        // match the declared encoding.
        writeBytes(kKey,
                   "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Trending>\n"
                   "    <Measurement MeasurementTime=\"2016 04 05 - 08:07:09\" AverageDeltaE=\"0.74\"/>\n"
                   "    <Measurement MeasurementTime=\"" +
                       time.toLatin1() + "\" AverageDeltaE=\"" + value.toLatin1() +
                       "\"/>\n"
                       "    <Measurement MeasurementTime=\"2016 04 12 - 17:30:00\" AverageDeltaE=\"1.05\"/>\n"
                       "</Trending>\n");
        Trend expected{{"2016 04 05 - 08:07:09", 0.74}, {"2016 04 12 - 17:30:00", 1.05}};
        QStringList named;
        // A row without a reason is the good entry, whose "1.50" reads as 1.5. Any other row must
        // leave the map at two entries and name one.
        if (reason.isEmpty())
            expected.insert(time, 1.5);
        else
            named.append(QStringLiteral("Entry 2 (time \"%1\"): %2").arg(time, reason));
        QStringList refused;
        QCOMPARE(DisplayQATrendingFile::readMeasurements(kKey, &refused), expected);
        QCOMPARE(refused, named);

        DisplayQAReferenceInfo record;
        record.displayIndex = 0;
        DisplayInfo display;
        display.displayId = 0;
        display.displayName = QStringLiteral("Office");
        display.hardwareId = kKey;
        // The model is checked without a page, so onViewShown is called by hand before its data is
        // read. It must hand on the same map and the same refusals as the direct read above.
        DisplayQATrendsModel model(&record, {display});
        model.onViewShown();
        QCOMPARE(model.trendData(), expected);
        QCOMPARE(model.refusedEntries(), named);
    }

    void keysBecomeSafeFileNames_data()
    {
        // Letters, digits, dot, hyphen and underscore stay. Other characters become percent codes
        // of their UTF-8 bytes, so "É" turns into the two bytes C3 and 89.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "DEL-4032_x.y"
                               << "DEL-4032_x.y.xml";
        QTest::newRow("separators") << "../../etc/passwd"
                                    << "..%2F..%2Fetc%2Fpasswd.xml";
        QTest::newRow("blanks and colons") << "A B:C"
                                           << "A%20B%3AC.xml";
        QTest::newRow("beyond ASCII") << QString::fromUtf8("É") << "%C3%89.xml";
    }

    // A key comes from the display and may contain anything. With "/" written as %2F,
    // "../../etc/passwd" is one file name and not a path, which the comparison of the folders
    // confirms.
    void keysBecomeSafeFileNames()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        const QFileInfo file(DisplayQATrendingFile::filePath(key));
        QCOMPARE(file.fileName(), name);
        QCOMPARE(file.absolutePath(), QFileInfo(DisplayQATrendingFile::filePath(kKey)).absolutePath());
        // Writes a real file, so the file system has to accept the name as well. The key is not
        // the shared one, which is why the case removes the file itself.
        QVERIFY(DisplayQATrendingFile::addMeasurement(key, 1.0));
        QVERIFY(DisplayQATrendingFile::removeFile(key));
    }

    void displaysWithoutAnIdGoByName_data()
    {
        QTest::addColumn<QString>("hardwareId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("with an id") << "HW-7"
                                    << "Left"
                                    << "HW-7.xml";
        QTest::newRow("no id") << ""
                               << "Display 2"
                               << "Display%202.xml";
        QTest::newRow("no id, unsafe name") << ""
                                            << "../up"
                                            << "..%2Fup.xml";
    }

    // Displays without EDID have no hardware id; each still gets its own visible file, and the
    // trends page reads the file the report page wrote to.
    void displaysWithoutAnIdGoByName()
    {
        QFETCH(QString, hardwareId);
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        // The hardware id is the key when there is one, otherwise the display's name. The key is
        // still raw here; filePath escapes it, so "Display 2" ends up as "Display%202.xml".
        const QString key = DisplayQATrendingFile::displayKey(hardwareId, name);
        QCOMPARE(QFileInfo(DisplayQATrendingFile::filePath(key)).fileName(), fileName);
        QVERIFY(DisplayQATrendingFile::addMeasurement(key, 0.9, at(2016, 4, 5)));
        DisplayQAReferenceInfo record;
        record.displayIndex = 0;
        DisplayInfo display, other;
        display.displayId = 0;
        display.displayName = name;
        display.hardwareId = hardwareId;
        other.displayId = 1;
        other.displayName = "Other";
        DisplayQATrendsModel model(&record, {display, other});
        DisplayQATrendsView page(&model);
        page.show();
        QCOMPARE(page.plot()->pointCount(), 1);
        // The second display has no hardware id either. It goes by its own name, so it must not
        // show the first one's point.
        page.displayNamesComboBox()->setCurrentIndex(1);
        QCOMPARE(page.plot()->pointCount(), 0);
        QVERIFY(DisplayQATrendingFile::removeFile(key));
    }

    // Positions count days from the first entry, so 5 and 6 April are 0 and 1. The two entries of
    // 5 April become one point with the value of 17:00 (0.7) but the label of 08:00.
    void onePointPerDay()
    {
        const G::Points points = G::dailyPoints(
            {{"2016 04 05 - 08:00:00", 1.5}, {"2016 04 05 - 17:00:00", 0.7}, {"2016 04 06 - 09:00:00", 2.0}});
        QCOMPARE(points.x, (QVector<double>{0, 1}));
        QCOMPARE(points.y, (QVector<double>{0.7, 2.0}));
        QCOMPARE(points.labels, (QStringList{"2016 04 05 - 08:00:00", "2016 04 06 - 09:00:00"}));
        // A key that is no date gives no point at all, and a day without a time of day does not
        // count as a key.
        QVERIFY(G::dailyPoints({{"garbled", 1.0}}).x.isEmpty());
        QVERIFY(!G::dateFromKey(QStringLiteral("2016 04 05")).isValid());
    }

    // The axis keeps one step free on both sides: 100 days with a step of 5 run from -5 to 105,
    // and 30 days with a step of 1 from -1 to 31. A single day or none still gets the range from
    // -1 to 2.
    void dateAxis_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("step");
        QTest::newRow("no points: around today") << QStringList{} << -1.0 << 2.0 << 1;
        QTest::newRow("one day") << QStringList{"2016 03 01 - 10:00:00"} << -1.0 << 2.0 << 1;
        QTest::newRow("30 days") << QStringList{"2016 03 01 - 10:00:00", "2016 03 31 - 10:00:00"} << -1.0
                                 << 31.0 << 1;
        QTest::newRow("100 days") << QStringList{"2016 01 01 - 10:00:00", "2016 04 10 - 10:00:00"} << -5.0
                                  << 105.0 << 5;
    }

    void dateAxis()
    {
        QFETCH(QStringList, labels);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, step);
        // The current day is passed in, so the result does not depend on when the test runs.
        const QDate today(2020, 7, 1);
        const G::DateAxis axis = G::dateAxis(labels, today);
        QCOMPARE(axis.minimum, minimum);
        QCOMPARE(axis.maximum, maximum);
        QCOMPARE(axis.step, step);
        // The base is the date at position 0: the first label's, or today when there are no
        // labels.
        QCOMPARE(axis.base, labels.isEmpty() ? today : G::dateFromKey(labels.first()));
    }

    // The maximum is the largest value rounded up to a whole number, plus one: 2.3 gives 3 + 1 =
    // 4, and 5.0 gives 6. The step grows with that maximum to keep the number of marks low.
    void valueAxis_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("step");
        QTest::newRow("below one") << 0.8 << 2.0 << 1;
        QTest::newRow("2.3") << 2.3 << 4.0 << 1;
        QTest::newRow("whole") << 5.0 << 6.0 << 1;
        QTest::newRow("above 20") << 20.5 << 22.0 << 2;
        QTest::newRow("above 50") << 60.0 << 61.0 << 5;
        QTest::newRow("above 100") << 150.0 << 151.0 << 10;
    }

    void valueAxis()
    {
        QFETCH(double, largest);
        QFETCH(double, maximum);
        QFETCH(int, step);
        // The smaller value beside it shows that the largest decides, and the step is then taken
        // from the maximum, not from the value.
        QCOMPARE(G::valueMaximum({0.1, largest}), maximum);
        QCOMPARE(G::valueAxisStep(maximum), step);
    }

    // The gradient runs from top to bottom, so the yellow line sits at 1 - threshold / maximum: 1
    // of 2 gives 0.5. Thresholds at or beyond the ends are held at 0.99 and 0.01, which keeps the
    // red and green stops 0.01 to either side within 0 and 1.
    void thresholdBands_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("valueMaximum");
        QTest::addColumn<QString>("stops");
        QTest::newRow("mid-height") << 1.0 << 2.0
                                    << "stop:0.49 rgba(255, 0, 0, 50), stop:0.5 rgba(255, 255, 0, 200), "
                                       "stop:0.51 rgba(0, 255, 0, 50)";
        QTest::newRow("zero: almost all red") << 0.0 << 2.0
                                              << "stop:0.98 rgba(255, 0, 0, 50), stop:0.99 rgba(255, "
                                                 "255, 0, 200), stop:1 rgba(0, 255, 0, 50)";
        QTest::newRow("above the axis: almost all green")
            << 3.0 << 2.0
            << "stop:0 rgba(255, 0, 0, 50), stop:0.01 rgba(255, 255, 0, 200), stop:0.02 rgba(0, 255, 0, 50)";
    }

    void thresholdBands()
    {
        QFETCH(double, threshold);
        QFETCH(double, valueMaximum);
        QFETCH(QString, stops);
        const QString sheet = G::canvasStyleSheet(G::thresholdFraction(threshold, valueMaximum));
        QVERIFY2(sheet.contains(stops), qPrintable(sheet));
        // The outer stops are the same for every threshold, red at the top and green at the
        // bottom.
        QVERIFY(sheet.startsWith(
            "background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 0, 0, 50), "));
        QVERIFY(sheet.endsWith("stop:1 rgba(0, 255, 0, 50));"));
    }

    // Twenty points still get the large symbols; the change comes with the twenty-first.
    void symbolsShrinkPastTwentyPoints()
    {
        QCOMPARE(G::symbolSizes(20), qMakePair(10, 5));
        QCOMPARE(G::symbolSizes(21), qMakePair(5, 2));
    }

    void displaysAreListedByIndex()
    {
        // Builds a model just to read its names. Record and model are locals that end with the
        // call, and the list is returned by value.
        const auto names = [](const QList<int>& indexes) {
            QList<DisplayInfo> displays;
            for (int index : indexes) {
                DisplayInfo display;
                display.displayId = index;
                display.displayName = QStringLiteral("D%1").arg(index);
                displays.append(display);
            }
            DisplayQAReferenceInfo record;
            return DisplayQATrendsModel(&record, displays).displayNames();
        };
        QCOMPARE(names({2, 0, 1}), (QStringList{"D0", "D1", "D2"}));
        // A display's id is its position in the list. Id -1 has no position and is dropped, and
        // position 0, which no display claims, stays as an empty name so that the others keep
        // theirs.
        QCOMPARE(names({1, 2, -1}), (QStringList{"", "D1", "D2"}));
    }

    void pageOpensOnTheQADisplayAndResets()
    {
        DisplayQAReferenceInfo record;
        record.displayIndex = 1;
        DisplayInfo first, second;
        first.displayId = 0;
        first.displayName = "Left";
        first.hardwareId = "LEFT";
        second.displayId = 1;
        second.displayName = "Right";
        second.hardwareId = kKey;
        DisplayQATrendsModel model(&record, {first, second});
        DisplayQATrendsView page(&model);
        // Written after model and page were built but before the page is shown, so the points can
        // only appear if showing the page reads the file.
        QVERIFY(DisplayQATrendingFile::addMeasurement(kKey, 0.8, at(2016, 4, 5)));
        QVERIFY(DisplayQATrendingFile::addMeasurement(kKey, 1.2, at(2016, 4, 6)));
        page.resize(800, 500);
        page.show();
        QCOMPARE(page.displayNamesComboBox()->currentIndex(), 1);
        QCOMPARE(page.plot()->pointCount(), 2);
        QVERIFY(page.resetButton()->isEnabled());
        // The left display has no file, so there is nothing to reset and the button must be off.
        page.displayNamesComboBox()->setCurrentIndex(0);
        QCOMPARE(page.plot()->pointCount(), 0);
        QVERIFY(!page.resetButton()->isEnabled());
        page.displayNamesComboBox()->setCurrentIndex(1);

        os::RecordingMessageBoxAnswerer answers;
        // The answer has to be planned before the click, because the question is asked and
        // answered while the click is handled.
        answers.planAnswer(QMessageBox::No);
        page.resetButton()->click();
        QCOMPARE(page.plot()->pointCount(), 2);
        answers.planAnswer(QMessageBox::Yes);
        page.resetButton()->click();
        QCOMPARE(page.plot()->pointCount(), 0);
        // A reset deletes the file itself; it does not leave an empty document.
        QVERIFY(!QFileInfo::exists(DisplayQATrendingFile::filePath(kKey)));
        QCOMPARE(answers.requests().size(), 2);
        QVERIFY(answers.requests().first().text.contains("display Right?"));
    }

    void removingTheMarkedDay()
    {
        DisplayQAReferenceInfo record;
        record.displayIndex = 0;
        DisplayInfo display;
        display.displayId = 0;
        display.hardwareId = kKey;
        DisplayQATrendsModel model(&record, {display});
        DisplayQATrendsView page(&model);
        // Two entries on 5 April and one on 7 April make two points, at positions 0 and 2 but with
        // indexes 0 and 1.
        for (const QDateTime& when : {at(2016, 4, 5, 8), at(2016, 4, 5, 9), at(2016, 4, 7)})
            QVERIFY(DisplayQATrendingFile::addMeasurement(kKey, 1.0, when));
        page.resize(800, 500);
        page.show();
        // The pixel positions below come from the axis scales, which need the final size of the
        // plot.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        TrendingCurvePlot* plot = page.plot();
        QSignalSpy removed(plot, &TrendingCurvePlot::sgRemoveDate);
        const QPoint onSecond(int(plot->transform(QwtPlot::xBottom, 2)),
                              int(plot->transform(QwtPlot::yLeft, 1.0)));
        QVERIFY(plot->pickPoint(onSecond));
        QCOMPARE(plot->selectedIndex(), 1);
        // A click 30 pixels below the point hits nothing, and the earlier selection stays.
        QVERIFY(!plot->pickPoint(onSecond + QPoint(0, 30)));
        QCOMPARE(plot->selectedIndex(), 1);
        // Both points have the value 1.0, so moving left by the width of two days lands on the
        // first one.
        QVERIFY(plot->pickPoint(
            onSecond -
            QPoint(plot->transform(QwtPlot::xBottom, 2) - plot->transform(QwtPlot::xBottom, 0), 0)));
        QCOMPARE(plot->selectedIndex(), 0);

        os::RecordingMessageBoxAnswerer answers;
        answers.planAnswer(QMessageBox::Yes);
        QTest::keyClick(plot, Qt::Key_Delete);
        QCOMPARE(removed.count(), 1);
        // The signal carries the day without a time, which is the prefix removeDate takes. Both
        // entries of 5 April go with it, and one point is left.
        QCOMPARE(removed.first().first().toString(), QStringLiteral("2016 04 05"));
        QCOMPARE(answers.requests().first().text, QStringLiteral("Do you want to remove Tue Apr 5 2016?"));
        QCOMPARE(plot->pointCount(), 1);
        QCOMPARE(plot->selectedIndex(), -1);
        // The removal cleared the selection, so a second Delete must not ask again.
        QTest::keyClick(plot, Qt::Key_Delete);
        QCOMPARE(answers.requests().size(), 1);
    }

    // A picture of the page for the documentation, when a folder is named for it: three weeks of a
    // display that drifts past the threshold and is corrected again.
    void pictureOfTheTrendsPage()
    {
        if (qEnvironmentVariableIsEmpty("TINTORRA_SCREENSHOTS"))
            QSKIP("No folder named for pictures");
        // Resources in a static library do not register by themselves, so the style has to be
        // named here.
        Q_INIT_RESOURCE(tintorra_style);
        const QList<double> averages{0.42, 0.48, 0.55, 0.61, 0.74, 0.86, 1.12, 1.31, 0.38, 0.44};
        // One value every second day, from 1 to 19 December 2026. The peak of 1.31, the eighth
        // value, falls on the 15th.
        for (int day = 0; day < averages.size(); ++day)
            QVERIFY(DisplayQATrendingFile::addMeasurement(kKey, averages[day], at(2026, 12, 1 + 2 * day, 9)));
        DisplayQAReferenceInfo record;
        record.displayIndex = 0;
        DisplayInfo display;
        display.displayId = 0;
        display.displayName = "Display 1";
        display.hardwareId = kKey;
        DisplayQATrendsModel model(&record, {display});
        DisplayQATrendsView page(&model);
        page.resize(900, 560);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        keepWindowPicture(&page, "display-qa-trends.png");
    }

private:
    // Being a member, the home is in place before the first slot runs and lasts until the last one
    // is done.
    TemporaryHome m_home;
};

// The class is declared in a source file, so its moc output has to be included at the end.
QTEST_MAIN(TestDisplayQATrends)
#include "tst_display_qa_trends.moc"
