// The lighting step's model: the offered lights, lighting files, text spectra
// and the saved ambient measurements, on the real engine and CxF services.
#include "lightingpage/LightingParametersModel.h"
#include "records/lighting/LightingInfo.h"
#include "support/TemporaryHome.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/MeasuredColorValue.h"
#include "cxf/CxfWrapper.h"
#include "engine/QuarzelSDKWrapper.h"

#include "KcColor.h"
#include "KcIlluminant.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

using namespace KcCT;

namespace {

// Returns the full path, so that a test can hand it straight to a reader.
QString writeText(const QDir& dir, const QString& name, const QString& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Text);
    file.write(text.toUtf8());
    return path;
}

// Gives 10, 12.5, 15 and so on in steps of 2.5: numbers(3) ends at 15 and numbers(36) at 97.5.
QString numbers(int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QString::number(10 + i * 2.5);
    // A space and a line break stand between two values, so a reader has to accept mixed white
    // space. Nothing follows the last value, which lets a test append a word of its own.
    return values.join(QStringLiteral(" \n"));
}

// Rises from 20 at index 0 to 125 at index 35. No two samples are equal, so a shifted or reversed
// spectrum shows up in a comparison. The tests use index 10, which is 50, and index 18, which is
// 74.
SpectralColorValue rampSpectrum()
{
    QVector<double> values;
    for (int i = 0; i < 36; ++i)
        values << 20.0 + i * 3.0;
    return SpectralColorValue(values, 1);
}

} // namespace

// The model works on m_light through a pointer: tests call the model and check the record, or set
// the record directly and let the model save it. The temporary home lasts for the whole run, while
// the record, the model and the ambient folder are renewed by init().
class TestPrinterLightingModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and, for tests with data, before each row.
    void init()
    {
        // Loading a named spectrum leaves a file in this folder. Without the removal, the tests
        // that list it would also find files of earlier rows.
        QDir(WorkspaceUtilities::ambientMeasurementsPath()).removeRecursively();
        QDir().mkpath(WorkspaceUtilities::ambientMeasurementsPath());
        // Cleared before the new model is built, so that the model starts from an empty record.
        m_light = LightingInfo();
        m_model = std::make_unique<LightingParametersModel>(CxfWrapper::instance(), &m_light);
    }

    void offersTwelveStandardIlluminantsAndStartsOnD50()
    {
        QCOMPARE(m_model->standardIlluminants().keys(),
                 QList<int>({1, 3, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
        QCOMPARE(m_model->cieIlluminant(), 1);
        // -1 stands for no daylight temperature, as the light is a standard one.
        QCOMPARE(m_model->colorTemperature(), -1.0);
        QSignalSpy updates(m_model.get(), &LightingParametersModel::sgUpdateView);
        // A type outside the list does not keep the former light: the record is emptied, the
        // source becomes -1 and the views are still told once.
        m_model->setCieIlluminant(2); // D55 is not offered
        QVERIFY(m_light.isEmpty());
        QCOMPARE(m_model->illuminantSource(), -1);
        QCOMPARE(updates.size(), 1);
    }

    // Chromaticities of the CIE 15 illuminants (2 degree observer).
    void standardLightsHaveCieChromaticities_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("D50") << 1 << 0.3457 << 0.3585;
        QTest::newRow("D65") << 3 << 0.3127 << 0.3290;
        QTest::newRow("A") << 7 << 0.4476 << 0.4074;
        QTest::newRow("F2") << 11 << 0.3721 << 0.3751;
        QTest::newRow("F7") << 13 << 0.3129 << 0.3292;
        QTest::newRow("F11") << 17 << 0.3805 << 0.3769;
    }

    // The reference values have four decimals, so the tolerance of 0.0005 leaves room for their
    // rounding and for a spectrum of just 36 samples.
    void standardLightsHaveCieChromaticities()
    {
        QFETCH(int, type);
        QFETCH(double, x);
        QFETCH(double, y);
        m_model->setCieIlluminant(type);
        QCOMPARE(m_model->cieIlluminant(), type);
        QCOMPARE(m_light.spectrum().coordinates().size(), 36);
        QVERIFY(qAbs(chromaticity(m_light).x() - x) < 0.0005);
        QVERIFY(qAbs(chromaticity(m_light).y() - y) < 0.0005);
    }

    // The slider's range is 2500 to 9500 K; CIE daylight starts at 4000 K, and
    // a temperature below it keeps the light. 6504 K is D65 (CIE 15).
    void daylightTemperatures_data()
    {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<bool>("made");
        QTest::newRow("slider's lowest") << 2500.0 << false;
        QTest::newRow("below daylight") << 3999.0 << false;
        QTest::newRow("daylight's lowest") << 4000.0 << true;
        QTest::newRow("default") << 5000.0 << true;
        QTest::newRow("D65") << 6504.0 << true;
        QTest::newRow("slider's highest") << 9500.0 << true;
    }

    void daylightTemperatures()
    {
        QFETCH(double, kelvin);
        QFETCH(bool, made);
        // Starting from a standard light makes a refusal visible: source 0 and temperature -1 must
        // remain. The spy is made after this call, so that its update is not counted.
        m_model->setCieIlluminant(7);
        QSignalSpy updates(m_model.get(), &LightingParametersModel::sgUpdateView);
        m_model->setColorTemperature(kelvin);
        QCOMPARE(updates.size(), made ? 1 : 0);
        QCOMPARE(m_model->illuminantSource(), made ? 1 : 0);
        QCOMPARE(m_model->colorTemperature(), made ? kelvin : -1.0);
        QCOMPARE(m_light.spectrum().coordinates().size(), 36);
        if (kelvin == 6504.0) {
            QVERIFY(qAbs(chromaticity(m_light).x() - 0.3127) < 0.0005);
            // The CIE daylight formula gives y = 0.3291 for x = 0.3127, a little off the 0.3290
            // tabulated for the standard light D65.
            QVERIFY(qAbs(chromaticity(m_light).y() - 0.3291) < 0.0005);
        }
    }

    void lightingFilesRoundTrip_data()
    {
        // The number picks the branch that sets the light and also names the file, light0.lxf to
        // light2.lxf, so the rows do not share one.
        QTest::addColumn<int>("source");
        QTest::newRow("standard") << 0;
        QTest::newRow("daylight") << 1;
        QTest::newRow("named spectrum") << 2;
    }

    void lightingFilesRoundTrip()
    {
        QFETCH(int, source);
        if (source == 0)
            m_model->setCieIlluminant(16);
        else if (source == 1)
            m_model->setColorTemperature(7200);
        else
            m_light = namedRamp(QStringLiteral("Booth"));
        // A copy is needed because the model changes m_light itself in the steps below.
        const LightingInfo saved = m_light;
        const QString path = m_home.filePath(QStringLiteral("light%1.lxf").arg(source));
        QVERIFY(m_model->saveToFile(path));
        // Moves to a light that none of the rows saves, so the comparisons pass only if loading
        // really replaces the record.
        m_model->setCieIlluminant(7);
        QSignalSpy animations(m_model.get(), &LightingParametersModel::sgAnimateUpdate);
        QVERIFY(m_model->loadFromFile(path));
        QCOMPARE(animations.size(), 1);
        QCOMPARE(m_light.source(), saved.source());
        QCOMPARE(m_light.standardType(), saved.standardType());
        QCOMPARE(m_light.daylightTemperature(), saved.daylightTemperature());
        QCOMPARE(m_light.name(), saved.name());
        // The engine keeps a light's relative power, normalised at 560 nm.
        const QVector<double>& read = m_light.spectrum().coordinates();
        const QVector<double>& written = saved.spectrum().coordinates();
        // Dividing by sample 18, the one at 560 nm, removes the scale. The ramp's first sample is
        // 20 / 74 = 0.2703 before and after, though its absolute value may differ.
        for (int i = 0; i < 36; ++i)
            QVERIFY(qAbs(read[i] / read[18] - written[i] / written[18]) < 1e-6);
        // A daylight light has no name: it also becomes the measured spectrum.
        QCOMPARE(m_model->hasMeasuredSpectrum(), source == 1);
    }

    void tungstenAndBadFilesAreRefused()
    {
        // Type 6 is not among the offered lights, so the file is written through the CxF service
        // instead of the model. The text itself is valid; it is the light in it that the model
        // refuses.
        const QString tungsten = CxfWrapper::instance()->serializeLightingToCxf(
            *QuarzelSDKWrapper::instance()->profileBuildEngine(), ViewingIlluminant(6));
        QVERIFY(!tungsten.isEmpty());
        const QString path = writeText(QDir(m_home.path()), QStringLiteral("tungsten.lxf"), tungsten);
        m_model->setCieIlluminant(3);
        QVERIFY(!m_model->loadFromFile(path));
        QVERIFY(!m_model->loadFromFile(m_home.filePath(QStringLiteral("missing.lxf"))));
        QVERIFY(!m_model->saveToFile(QString()));
        QVERIFY(!m_model->saveToFile(m_home.filePath(QStringLiteral("no/such/folder/x.lxf"))));
        // After two failed loads and two failed saves the light chosen before them must still be
        // in place.
        QCOMPARE(m_model->cieIlluminant(), 3);
    }

    // Lights the page does not offer still read back as what was stored; an empty record has no light
    // to store.
    void unofferedStandardsReadBack_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("D55") << 2 << QStringLiteral("CIE Illuminant D55");
        QTest::newRow("D75") << 4 << QStringLiteral("CIE Illuminant D75");
        QTest::newRow("E") << 9 << QStringLiteral("CIE Illuminant E");
    }

    // Choosing and loading follow different rules: setCieIlluminant(2) empties the record, while a
    // file holding type 2 is accepted with its type and name.
    void unofferedStandardsReadBack()
    {
        QFETCH(int, id);
        ProfileBuildEngine& engine = *QuarzelSDKWrapper::instance()->profileBuildEngine();
        const QString text = CxfWrapper::instance()->serializeLightingToCxf(engine, ViewingIlluminant(id));
        const QString path = writeText(QDir(m_home.path()), QStringLiteral("unoffered.lxf"), text);
        m_model->setCieIlluminant(3);
        QVERIFY(m_model->loadFromFile(path));
        QCOMPARE(m_light.source(), int(ViewingIlluminant::Standard));
        QCOMPARE(m_light.standardType(), id);
        QTEST(m_light.name(), "name");
        QVERIFY(CxfWrapper::instance()->serializeLightingToCxf(engine, LightingInfo()).isEmpty());
    }

    // Only 36 or 3 numbers are accepted. In the refused rows the color space is just a place to
    // check that nothing was added.
    void textSpectra_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("colorSpace");
        QTest::newRow("36 numbers: a spectrum") << numbers(36) << true << 12;
        QTest::newRow("3 numbers: XYZ") << numbers(3) << true << 0;
        QTest::newRow("35 numbers") << numbers(35) << false << 0;
        QTest::newRow("37 numbers") << numbers(37) << false << 0;
        // Counted by words this text has 36 entries, 35 numbers and "nm", so a reader that only
        // counted entries would take it for a spectrum.
        QTest::newRow("a word among 36") << numbers(35) + QStringLiteral(" nm") << false << 0;
    }

    void textSpectra()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(int, colorSpace);
        m_model->setCieIlluminant(3);
        QSignalSpy animations(m_model.get(), &LightingParametersModel::sgAnimateUpdate);
        MeasuredColorValue out(4, nullptr);
        const QString path = writeText(QDir(m_home.path()), QStringLiteral("spectrum.txt"), text);
        QCOMPARE(m_model->readMeasurementFromAscii(path, out), read);
        QCOMPARE(animations.size(), read ? 1 : 0);
        QCOMPARE(out.colorSpaceCount(colorSpace), read ? 1 : 0);
        // Reading hands the values out through the parameter and announces them, but leaves the
        // current light alone.
        QCOMPARE(m_model->cieIlluminant(), 3);
    }

    // A named spectrum from a file becomes a saved measurement once, under a
    // name that stays inside the measurements' folder.
    void namedSpectraBecomeSafeSavedMeasurements_data()
    {
        // Slashes turn into underscores and leading dots go: "../../evil" becomes ".._.._evil" and
        // then "_.._evil". Dots further in may stay, since without a slash they cannot leave the
        // folder. A name of dots alone leaves nothing, and no file is made.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Booth 5000"
                               << "Booth 5000.cxf";
        QTest::newRow("climbing out") << "../../evil"
                                      << "_.._evil.cxf";
        QTest::newRow("absolute") << "/tmp/x"
                                  << "_tmp_x.cxf";
        QTest::newRow("nothing left") << "..."
                                      << "";
    }

    void namedSpectraBecomeSafeSavedMeasurements()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const QDir folder(WorkspaceUtilities::ambientMeasurementsPath());
        // The name is put in the record directly, so it reaches the model by way of the file, as
        // one from elsewhere would.
        m_light = namedRamp(name);
        const QString path = m_home.filePath(QStringLiteral("named.lxf"));
        QVERIFY(m_model->saveToFile(path));
        QVERIFY(m_model->loadFromFile(path));
        const QStringList files = folder.entryList(QDir::Files);
        QCOMPARE(files, fileName.isEmpty() ? QStringList() : QStringList{fileName});
        if (fileName.isEmpty())
            return;
        // Emptying the file makes a rewrite detectable: a second load that saved the spectrum
        // again would give it a size above 0.
        QVERIFY(QFile(folder.filePath(fileName)).resize(0));
        QVERIFY(m_model->loadFromFile(path));
        QCOMPARE(QFileInfo(folder.filePath(fileName)).size(), 0); // kept, not rewritten
    }

    void savedMeasurementsSelectAndRemove()
    {
        // Each load leaves one saved measurement behind, which gives the two entries that the rest
        // of the test works on.
        for (const QString& name : {QStringLiteral("First"), QStringLiteral("Second")}) {
            m_light = namedRamp(name);
            const QString path = m_home.filePath(name + QStringLiteral(".lxf"));
            QVERIFY(m_model->saveToFile(path));
            QVERIFY(m_model->loadFromFile(path));
        }
        QStringList names = m_model->savedMeasurementNames();
        // Sorted so that the test does not depend on the order in which the model lists them.
        names.sort();
        QCOMPARE(names, QStringList({"First", "Second"}));
        QVERIFY(m_model->hasSeveralSavedMeasurements());
        m_model->setCieIlluminant(3);
        m_model->selectSavedMeasurement(QStringLiteral("First"));
        QVERIFY(m_model->isCustomSpectrum());
        QCOMPARE(m_light.name(), QStringLiteral("First"));
        QCOMPARE(m_model->currentSavedMeasurementName(), QStringLiteral("First"));
        QVERIFY(qAbs(m_light.spectrum().coordinates()[0] / m_light.spectrum().coordinates()[18] -
                     20.0 / 74.0) < 1e-6);
        // A name with a path in it must not lead out of the folder; the light stays as it was.
        m_model->selectSavedMeasurement(QStringLiteral("../First"));
        QCOMPARE(m_light.name(), QStringLiteral("First"));
        // Removing the measurement in use makes the model go on to the one that remains.
        m_model->removeSavedMeasurement(QStringLiteral("First"));
        QCOMPARE(m_model->savedMeasurementNames(), QStringList({"Second"}));
        QCOMPARE(m_light.name(), QStringLiteral("Second"));
        QVERIFY(!m_model->hasSeveralSavedMeasurements());
    }

    void measuredSpectrumBecomesTheLight()
    {
        QSignalSpy updates(m_model.get(), &LightingParametersModel::sgUpdateView);
        m_model->useMeasuredSpectrum();
        QCOMPARE(m_model->cieIlluminant(), 1); // nothing measured yet: D50
        MeasuredColorValue xyzOnly(4, nullptr);
        const QString path = writeText(QDir(m_home.path()), QStringLiteral("xyz.txt"), numbers(3));
        QVERIFY(m_model->readMeasurementFromAscii(path, xyzOnly));
        // Three numbers are an XYZ value without a spectrum, so there is nothing here that could
        // become a light.
        m_model->onDone(xyzOnly);
        QVERIFY(!m_model->hasMeasuredSpectrum());
        MeasuredColorValue measured(4, nullptr);
        measured.addColorValue(new SpectralColorValue(rampSpectrum()));
        m_model->onDone(measured);
        QVERIFY(m_model->isCustomSpectrum());
        QVERIFY(m_light.name().isEmpty());
        // Choosing a standard light must not discard the measured spectrum, which the next call
        // brings back.
        m_model->setCieIlluminant(3);
        m_model->useMeasuredSpectrum();
        QVERIFY(m_model->isCustomSpectrum());
        // Compared as an absolute value, 20 + 10 * 3 = 50, since this spectrum has not been
        // through a file and its scale is kept.
        QCOMPARE(m_light.spectrum().coordinates()[10], rampSpectrum().coordinates()[10]);
        // Counts from the first call of the test, so a further model call added above may change
        // the number.
        QCOMPARE(updates.size(), 4);
    }

private:
    // Divides X and Y by X + Y + Z. For D50, with 96.42, 100 and 82.49, the sum is 278.91, which
    // gives 0.3457 and 0.3585. A sum of 0 gives the point (0, 0), which fails the callers'
    // tolerance checks instead of dividing by zero.
    static QPointF chromaticity(const LightingInfo& light)
    {
        int status = 0;
        KcIlluminantRef engineLight = light.createEngineIlluminant(QString());
        KcColorRef xyz = KcComputeIlluminantXYZ(engineLight, &status);
        double v[3] = {0, 0, 0};
        KcColorGetCoordinates(xyz, v, &status);
        // Both engine objects are released here; the coordinates have been copied into v by then.
        KcColorRelease(xyz);
        KcIlluminantRelease(engineLight);
        const double sum = v[0] + v[1] + v[2];
        return sum > 0 ? QPointF(v[0] / sum, v[1] / sum) : QPointF();
    }

    static LightingInfo namedRamp(const QString& name)
    {
        LightingInfo light;
        light = ViewingIlluminant(rampSpectrum());
        // Set after the assignment, so that the assignment cannot replace the name.
        light.setName(name);
        return light;
    }

    // Members are destroyed in reverse order: the model goes first, then the record it points to,
    // and the home folder last. Keep this order when adding members.
    TemporaryHome m_home;
    LightingInfo m_light;
    std::unique_ptr<LightingParametersModel> m_model;
};

// The class is declared in a .cpp file, so its moc output has to be included after it; without
// that its meta-object code would be missing.
QTEST_MAIN(TestPrinterLightingModel)
#include "tst_printer_lighting_model.moc"
