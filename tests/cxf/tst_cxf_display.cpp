// The display measurement file: the record and its parameters read back.
#include "CxfCoreOrder.h"
#include "cxf/Cxf3DisplayMeasurementFile.h"

#include "KcDisplayParams.h"
#include "KcMap.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"
#include "cxf/AmbientMeasurementFile.h"
#include "cxf/CxfText.h"
#include "cxf/CxfWrapper.h"
#include "logging/ColorToolsLogger.h"
#include "logging/ILogMessageObserver.h"
#include "logging/LogStream.h"
#include "logging/Logger.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "services/Customization.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Patch i gets the RGB target (255 - 40i, 128, 10i) and the measured XYZ (40 + i, 42 + i, 45 + i),
// so a test can work out the expected numbers from the index alone. Red stays non-negative up to
// seven patches: i = 6 gives 15, i = 7 would give -25.
KcCT::PatchList_t displayPatches(int count, bool withLab)
{
    KcCT::PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        KcCT::Patch patch;
        patch.setTargetColor(KcCT::RgbColorValue(255.0 - 40 * i, 128, 10.0 * i));
        // The Lab target joins the RGB one; tests read both back from the same spot patch, Lab
        // under 1 and RGB under 5.
        if (withLab) {
            patch.setTargetColor(KcCT::LabColorValue(50.0 + i, 10, -10));
        }
        // The key 5 must match the one xyzOf looks up, or the tests would find no measurement.
        patch.addMeasurement(5, new KcCT::XYZColorValue(40.0 + i, 42.0 + i, 45.0 + i));
        patches << patch;
    }
    return patches;
}

// Fills kind 0 with four RGB patches, kind 2 with two patches that also have Lab targets, and adds
// one flare reading. The tests compare against these counts, so a change here has to be carried
// into them.
void fillRecord(DisplayMeasurementInfo& record)
{
    record.addDisplayMeasurement(0, displayPatches(4, false));
    record.addDisplayMeasurement(2, displayPatches(2, true));
    // The reading is destroyed when this function returns, so the raw pointer taken from it is
    // valid only within this body.
    auto flare = std::make_unique<KcCT::MeasuredColorValue>(5, nullptr);
    flare->addColorValue(new KcCT::XYZColorValue(0.4, 0.42, 0.45));
    record.setFlareMeasurements({flare.get()});
}

// The caller owns the returned parameters and must hand them to KcProfileDisplayParamsRelease.
// Gamma varies by test (2.2, 2.4, 1.8), so a value read back can be told from another test's.
KcProfileParamsRef displayParams(double gamma)
{
    int status = 0;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcProfileDisplayParamsSetGamma(params, gamma, &status);
    // The map is created here, so it is released here once the parameters have been given it. Its
    // Lux entry comes back among the attributes in recordRoundTrip.
    KcNameValueMapRef map = CxfMaps::toEngine({{"Lux", "120"}});
    KcProfileDisplayParamsSetCustomAttributes(params, map, &status);
    KcNameValueMapRelease(map);
    return params;
}

// The record of fillRecord with gamma 2.2 parameters, in the writer's document and as text.
bool saveFilledRecord(Cxf3DisplayMeasurementFile& writer, QString& text)
{
    DisplayMeasurementInfo record;
    fillRecord(record);
    KcProfileParamsRef params = displayParams(2.2);
    // The result is kept in a variable so that the parameters are released on failure as well as
    // on success.
    const bool saved = writer.saveToString(record, params, text, true);
    KcProfileDisplayParamsRelease(params);
    return saved;
}

// The texts a log channel delivers while it is watched.
class WatchedChannel : public ILogMessageObserver
{
public:
    // The stream must not be null and must outlive this object, since the destructor calls it
    // again to detach.
    explicit WatchedChannel(LogStream* stream) : stream_(stream) { stream_->attachMessageObserver(this); }
    ~WatchedChannel() override { stream_->detachMessageObserver(this); }
    // Deliveries are appended without a separator, so a search sees everything received since the
    // watcher was attached.
    void update(const std::string& text) override { texts += QString::fromStdString(text); }
    void statusUpdate(int) override {}

    QString texts;

private:
    // Not owned; it is kept only for detaching.
    LogStream* stream_;
};

// Returns the whole log, not just what was added since the last call, so a message searched for
// should be one that only the step under test writes. A log that cannot be opened gives an empty
// string, which makes the caller's contains check fail.
QString mainLogText()
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// An empty vector means the patch has no measurement under 5 or that measurement has no XYZ value;
// targetsOnlyCode relies on this to prove that measurements were left out.
QVector<double> xyzOf(const KcCT::Patch& patch)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    // The order matters: measured is only dereferenced after measuredColor has succeeded.
    if (!patch.measuredColor(5, measured) || !measured->getColorValue(0, value)) {
        return {};
    }
    return value->coordinates();
}

} // namespace

// Qt Test runs the slots in declaration order after initTestCase. Each test builds its own
// records, readers and writers; what they share is the temporary home and the main log.
class TestCxfDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordRoundTrip();
    void targetsOnlyCode();
    void documentWithoutParametersLeavesRecord();
    void extraTargetsThatDoNotFitKeepTheKind();
    void ambientReadingRoundTrip();
    void ambientMeasurementFile();
    void profileParamsText();
    void outOfRangeFileRefusedWithItsNameAndReason();

private:
    QTemporaryDir home_;
};

// A failed check here makes Qt Test skip all the tests, so none runs without a valid temporary
// folder.
void TestCxfDisplay::initTestCase()
{
    QVERIFY(home_.isValid());
    // The variables are set before the first test so that paths looked up from them later lead
    // into the temporary folder instead of the user's home.
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
}

void TestCxfDisplay::recordRoundTrip()
{
    DisplayMeasurementInfo record;
    fillRecord(record);
    KcProfileParamsRef params = displayParams(2.4);
    const QString path = home_.filePath(QStringLiteral("display.dwxf"));
    Cxf3DisplayMeasurementFile writer(nullptr);
    QVERIFY(writer.saveWithAttributes(record, params, {{"WorkflowType", "DisplayProfile"}}, path, true));
    // Released before loading, so the gamma compared below can only come from the file.
    KcProfileDisplayParamsRelease(params);
    // The spot patches carry no spectral targets: that group is left out, and said so.
    QVERIFY(mainLogText().contains(QStringLiteral("Unable to add extra patches into display patches")));

    DisplayMeasurementInfo loaded;
    int status = 0;
    KcProfileParamsRef read = KcProfileDisplayParamsCreate(&status);
    QMap<QString, QString> attributes;
    Cxf3DisplayMeasurementFile reader(nullptr);
    QVERIFY(reader.loadWithAttributes(path, loaded, read, attributes, 39));
    QCOMPARE(KcProfileDisplayParamsGetGamma(read, &status), 2.4);
    KcProfileDisplayParamsRelease(read);
    // Lux travelled inside the parameters and WorkflowType in the map given to the save, yet both
    // return in the one attribute map.
    QCOMPARE(attributes.value("Lux"), QStringLiteral("120"));
    QCOMPARE(attributes.value("WorkflowType"), QStringLiteral("DisplayProfile"));
    QCOMPARE(loaded.getDisplayMeasurements(0).size(), 4);
    // Patch index 3 was built as 40 + 3, 42 + 3, 45 + 3.
    QCOMPARE(xyzOf(loaded.getDisplayMeasurements(0)[3]), (QVector<double>{43, 45, 48}));
    const KcCT::PatchList_t& spots = loaded.getDisplayMeasurements(2);
    QCOMPARE(spots.size(), 2);
    KcCT::ColorValue* lab = nullptr;
    QVERIFY(spots[1].targetColor(1, lab));
    // The second spot patch has L = 50 + 1.
    QCOMPARE(lab->coordinates().first(), 51.0);
    QCOMPARE(loaded.flareMeasurements().size(), 1);
    KcCT::ColorValue* flare = nullptr;
    QVERIFY(loaded.flareMeasurements().first()->getColorValue(0, flare));
    QCOMPARE(flare->coordinates(), (QVector<double>{0.4, 0.42, 0.45}));
}

void TestCxfDisplay::targetsOnlyCode()
{
    Cxf3DisplayMeasurementFile writer(nullptr);
    QString text;
    QVERIFY(saveFilledRecord(writer, text));
    QCOMPARE(cxfcore::schemaFault(text.toUtf8()), QString());
    DisplayMeasurementInfo loaded;
    int status = 0;
    KcProfileParamsRef read = KcProfileDisplayParamsCreate(&status);
    QMap<QString, QString> attributes;
    Cxf3DisplayMeasurementFile reader(nullptr);
    QVERIFY(reader.readString(text));
    // The same document yields measurements and flare with code 39 in recordRoundTrip; with 18 the
    // four patches arrive with their readings absent and no flare.
    QVERIFY(reader.loadDisplayData(loaded, read, 18, attributes));
    KcProfileDisplayParamsRelease(read);
    QCOMPARE(loaded.getDisplayMeasurements(0).size(), 4);
    QVERIFY(xyzOf(loaded.getDisplayMeasurements(0)[0]).isEmpty());
    QVERIFY(loaded.flareMeasurements().isEmpty());
}

void TestCxfDisplay::documentWithoutParametersLeavesRecord()
{
    DisplayMeasurementInfo record;
    fillRecord(record);
    Cxf3DisplayMeasurementFile writer(nullptr);
    QString text;
    // Saving without parameters succeeds; it is the load that refuses such a document.
    QVERIFY(writer.saveToString(record, nullptr, text, true));
    DisplayMeasurementInfo kept;
    // Kind 1 is absent from the document, which holds kinds 0 and 2. After the failed load its one
    // patch must remain and kind 0 must still be empty, which rules out both clearing and partial
    // filling.
    kept.addDisplayMeasurement(1, displayPatches(1, false));
    int status = 0;
    KcProfileParamsRef read = KcProfileDisplayParamsCreate(&status);
    QMap<QString, QString> attributes;
    Cxf3DisplayMeasurementFile reader(nullptr);
    QVERIFY(reader.readString(text));
    QVERIFY(!reader.loadDisplayData(kept, read, 19, attributes));
    KcProfileDisplayParamsRelease(read);
    QCOMPARE(kept.getDisplayMeasurements(1).size(), 1);
    QCOMPARE(kept.getDisplayMeasurements(0).size(), 0);
}

void TestCxfDisplay::extraTargetsThatDoNotFitKeepTheKind()
{
    Cxf3DisplayMeasurementFile writer(nullptr);
    QString text;
    QVERIFY(saveFilledRecord(writer, text));
    // One more L*a*b* target than the kind has patches.
    KcCT::LabColorValue extra(20, 5, 5);
    KcColorRef colors[] = {extra.kcUpdate()};
    KcUniStringRef group = CxfText::toEngine(QStringLiteral("SpotColorTargetLab"));
    int status = 0;
    // The colour goes into the writer's document, so the kind now has three Lab targets for two
    // patches. The call returns a string reference that has to be released even though it is not
    // read.
    KcUniStringRelease(KcCxf3AddColors(writer.document(), group, colors, 1, nullptr, &status));
    KcUniStringRelease(group);
    QCOMPARE(status, 0);
    // The earlier text predates the added colour and must be written anew.
    text = writer.writeToString();

    DisplayMeasurementInfo loaded;
    KcProfileParamsRef read = KcProfileDisplayParamsCreate(&status);
    QMap<QString, QString> attributes;
    Cxf3DisplayMeasurementFile reader(nullptr);
    QVERIFY(reader.readString(text));
    QVERIFY(reader.loadDisplayData(loaded, read, 19, attributes));
    KcProfileDisplayParamsRelease(read);
    QVERIFY(mainLogText().contains(
        QStringLiteral("Could not add target colors (With lab color space) into display patches vec")));
    const KcCT::PatchList_t& spots = loaded.getDisplayMeasurements(2);
    QCOMPARE(spots.size(), 2);
    KcCT::ColorValue* rgb = nullptr;
    // The misfit costs the Lab targets only: the RGB target and the XYZ of patch 1, (41, 43, 46),
    // are still there.
    QVERIFY(spots[1].targetColor(5, rgb));
    QCOMPARE(xyzOf(spots[1]), (QVector<double>{41, 43, 46}));
}

void TestCxfDisplay::ambientReadingRoundTrip()
{
    // A colorimeter's reading of the room light: XYZ with its illuminance.
    KcCT::MeasuredColorValue reading(4, nullptr);
    reading.addColorValue(new KcCT::XYZColorValue(96.42, 100.0, 82.49));
    reading.setLux(314.159);
    QString text;
    QVERIFY(CxfWrapper::instance()->serializeAmbientMeasurementToCxf(reading, text));
    QCOMPARE(cxfcore::schemaFault(text.toUtf8()), QString());
    KcCT::MeasuredColorValue read(4, nullptr);
    double luminance = 0.0;
    QVERIFY(CxfWrapper::instance()->deSerializeAttributesFromCxf(text, read, luminance));
    // The luminance equals the Y of the saved XYZ, 100, and is separate from the illuminance of
    // 314.159.
    QCOMPARE(luminance, 100.0);
    double lux = 0.0;
    QVERIFY(read.lux(lux));
    QCOMPARE(lux, 314.159);
    KcCT::ColorValue* value = nullptr;
    // Only XYZ was added, but the value is asked for under 4, where coordinates 1 and 2 are x and
    // y: 96.42 / 278.91 = 0.3457 and 100 / 278.91 = 0.3585.
    QVERIFY(read.getColorValue(4, value));
    // D50's chromaticity: x 0.3457, y 0.3585.
    QVERIFY(qAbs(value->coordinates()[1] - 0.3457) < 1e-4);
    QVERIFY(qAbs(value->coordinates()[2] - 0.3585) < 1e-4);
    KcCT::MeasuredColorValue none(4, nullptr);
    // The text still holds the first document here, so the failed call must also empty it.
    QVERIFY(!CxfWrapper::instance()->serializeAmbientMeasurementToCxf(none, text));
    QVERIFY(text.isEmpty());
    QVERIFY(!CxfWrapper::instance()->deSerializeAttributesFromCxf(QStringLiteral("<x/>"), read, luminance));
}

void TestCxfDisplay::ambientMeasurementFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Room.cxf"));
    KcCT::MeasuredColorValue first(4, nullptr);
    first.addColorValue(new KcCT::XYZColorValue(96.42, 100.0, 82.49));
    KcCT::MeasuredColorValue second(4, nullptr);
    second.addColorValue(new KcCT::XYZColorValue(95.047, 100.0, 108.883));
    // A second save replaces the first whole.
    QVERIFY(saveAmbientMeasurementToCxfFile(first, path));
    QVERIFY(saveAmbientMeasurementToCxfFile(second, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString expected;
    QVERIFY(CxfWrapper::instance()->serializeAmbientMeasurementToCxf(second, expected));
    // The documents carry the second they were written in, which may tick between the two.
    const QRegularExpression stamp(QStringLiteral("<cc:CreationDate>[^<]*</cc:CreationDate>"));
    const QString written = QString::fromUtf8(file.readAll());
    // QString::remove edits in place, so a copy of written is stripped; the original is needed
    // whole for the comparison further down.
    QCOMPARE(QString(written).remove(stamp), expected.remove(stamp));
    // QFile::open fails on a file that is already open, and it is opened again below.
    file.close();
    // Nothing to describe, or nowhere to write: false, and the file there stays as it was.
    KcCT::MeasuredColorValue none(4, nullptr);
    QVERIFY(!saveAmbientMeasurementToCxfFile(none, path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), written);
    // The folder "missing" was not created, so the file cannot be opened for writing.
    QVERIFY(!saveAmbientMeasurementToCxfFile(second, folder.filePath(QStringLiteral("missing/Room.cxf"))));
}

void TestCxfDisplay::profileParamsText()
{
    KcProfileParamsRef params = displayParams(1.8);
    const QString text = CxfWrapper::instance()->marshalProfileParamsToCxf(params);
    KcProfileDisplayParamsRelease(params);
    QVERIFY(!text.isEmpty());
    QCOMPARE(cxfcore::schemaFault(text.toUtf8()), QString());
    KcProfileParamsRef read = CxfWrapper::instance()->deSerializeDisplayProfileParamsFromCxf(text);
    QVERIFY(read);
    int status = 0;
    QCOMPARE(KcProfileDisplayParamsGetGamma(read, &status), 1.8);
    KcProfileDisplayParamsRelease(read);
    QVERIFY(!CxfWrapper::instance()->unmarshalProfileParamsFromCxf(QStringLiteral("not CxF")));
    QVERIFY(!CxfWrapper::instance()->deSerializeDisplayProfileParamsFromProfile(home_.filePath("none.icc")));
}

// A display file whose contrast ratio no record can hold is refused as it is read; the display
// log names the file and the reason.
void TestCxfDisplay::outOfRangeFileRefusedWithItsNameAndReason()
{
    Cxf3DisplayMeasurementFile writer(nullptr);
    QString text;
    QVERIFY(saveFilledRecord(writer, text));
    // Checked first because a replace without a match changes nothing, and the test would then
    // read a valid file.
    QVERIFY(text.contains(QStringLiteral("ContrastRatio=\"")));
    text.replace(QRegularExpression(QStringLiteral("ContrastRatio=\"[^\"]*\"")),
                 QStringLiteral("ContrastRatio=\"3e9\""));
    const QString path = home_.filePath(QStringLiteral("contrast 3e9.dmxf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closing flushes the buffered text to disk before the reader opens the same path.
    file.close();
    LogStream* channel = KcCT::ColorToolsLogger::stream(1);
    // The watcher has to be attached before the read, as it only collects what is delivered from
    // then on.
    WatchedChannel log(channel);
    Cxf3DisplayMeasurementFile reader(channel);
    QVERIFY(!reader.readFile(path));
    QVERIFY2(log.texts.contains(path), qPrintable(log.texts));
    QVERIFY2(log.texts.contains(QStringLiteral("ContrastRatio = 3e9 lies outside -1 to 1e+09")),
             qPrintable(log.texts));
}

QTEST_MAIN(TestCxfDisplay)
#include "tst_cxf_display.moc"
