/*
 * Drives the patch set models and their views from input to outcome: charts, pictures, spot
 * colours and measurement files go in, and the cases check the patches, the group name, the change
 * signals and the message boxes that come out. The helpers at the top build inputs and work out
 * expected colours apart from the models. Loading needs a target display profile, so the cases set
 * one on the model before they expect patches. Cases share a temporary home and process-wide
 * hooks, the file chooser and the calibration question, which a case installs before use and
 * clears again.
 */
#include "display/patchsets/BasePatchSetModel.h"
#include "display/patchsets/CustomPatchSetModel.h"
#include "display/patchsets/CustomPatchSetView.h"
#include "display/patchsets/DisplayStandardPatchSetModel.h"
#include "display/patchsets/GenericPatchSetView.h"
#include "display/patchsets/ImagePatchSetModel.h"
#include "display/patchsets/ImagePatchSetView.h"
#include "display/patchsets/SpotColorPatchSetModel.h"
#include "display/patchsets/SpotColorPatchSetView.h"
#include "support/KeepStandard.h"
#include "support/TemporaryHome.h"

#include "assets/FileUtilities.h"
#include "assets/ProfilesDirectory.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfWrapper.h"
#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "services/Customization.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include "KcTypes.h"

#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <cmath>

namespace {

// Gives each patch its own device colour: patch 0 is (0, 128, 255) and patch 2 is (2, 128, 253).
// Values stay within 0 to 255 for up to 256 patches, and a count of 0 gives an empty list.
KcCT::PatchList_t rgbPatches(int count)
{
    KcCT::PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        KcCT::Patch patch;
        patch.addTargetColor(KcCT::RgbColorValue(i, 128, 255 - i));
        patches.append(patch);
    }
    return patches;
}

// A smooth reflectance of 36 bands (380-730 nm) rising towards the long wavelengths by the slope.
QVector<double> ramp(double base, double slope)
{
    QVector<double> values;
    for (int band = 0; band < 36; ++band) {
        // Band 18 gets the base itself. ramp(0.4, 0.3) runs from 0.1 at band 0 to about 0.68 at
        // band 35. ramp(0.3, 0.4) would start at -0.1, so its first six bands are held at 0.02;
        // the bounds keep every band a usable reflectance.
        values.append(qBound(0.02, base + slope * (band - 18) / 18.0, 0.95));
    }
    return values;
}

// The display colour a spectrum gives through a profile.
QVector<double> deviceOf(const QVector<double>& spectrum, const QString& profile)
{
    KcCT::LabColorValue lab;
    KcCT::ColorValue* device = nullptr;
    // Goes by way of Lab, as the profile conversion starts from a Lab value. Either step failing
    // gives an empty list, which callers must check before they index into it.
    if (!KcCT::SpectralColorValue(spectrum, 1).convertTo(lab, 1, 0) ||
        !lab.convertToDevice(profile, device) || !device) {
        return {};
    }
    // The coordinates are taken out first because the converted colour belongs to this function
    // and is deleted next.
    const QVector<double> coordinates = device->coordinates();
    delete device;
    return coordinates;
}

// Reads the emissive measurement of a patch as Lab. It returns false and leaves lab untouched when
// the patch has no such measurement or no Lab value can be had from it.
bool labOfPatch(const KcCT::Patch& patch, KcCT::LabColorValue& lab)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    if (!patch.measuredColor(int(KcCT::kIlluminationEmissive), measured) || !measured ||
        !measured->getColorValue(kKcColorSpaceLab, value) || !value) {
        return false;
    }
    // The cast holds only because kKcColorSpaceLab was the space asked for above.
    lab = *static_cast<KcCT::LabColorValue*>(value);
    return true;
}

// A 1000 x 500 picture of seven upright colour bands, saved in folder; empty when it cannot be saved.
QString bandedPicture(const QString& folder, const QString& name)
{
    QImage picture(1000, 500, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QList<QColor> bands{Qt::red, Qt::darkGreen, Qt::blue, Qt::yellow, Qt::cyan, Qt::white, Qt::black};
    for (int i = 0; i < bands.size(); ++i) {
        // Starts are rounded down (0, 142, 285 up to 857), so each band is 143 wide: the last one
        // ends exactly at 1000. With a width of 142, single columns between bands would stay
        // unpainted, and a new QImage holds uninitialised pixels.
        painter.fillRect(i * 1000 / bands.size(), 0, 1000 / bands.size() + 1, 500, bands.at(i));
    }
    painter.end();
    const QString path = QDir(folder).filePath(name);
    // QImage picks the file format from the suffix of the name, so the caller chooses JPEG or PNG
    // by the name it passes.
    return picture.save(path) ? path : QString();
}

// Each entry is a created colour that has to be released by someone. The case using this hands the
// list to the drop signal and expects it back empty.
QVector<KcColorRef> labColors(const QList<QVector<double>>& labs)
{
    QVector<KcColorRef> colors;
    for (const QVector<double>& lab : labs) {
        int status = 0;
        colors.append(KcColorCreate(lab.constData(), 3, kKcColorSpaceLab, nullptr, &status));
    }
    return colors;
}

} // namespace

// Qt Test runs the slots in the order of declaration on one object, so files that a case leaves in
// m_home are still there for later ones. A new case should use file names of its own.
class TestDisplayPatchSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The cases write their files under this folder, so an invalid one has to stop the run
        // here: when initTestCase() fails, Qt Test runs none of the cases.
        QVERIFY(m_home.isValid());
        KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    void groupSignals()
    {
        BasePatchSetModel model;
        QSignalSpy changed(&model, &BasePatchSetModel::sgPatchesChanged);
        // Setting an empty list still counts as a change and is announced.
        model.setPatches({}, QStringLiteral("Empty"));
        QCOMPARE(changed.count(), 1);
        model.setPatches(rgbPatches(3), QStringLiteral("Three"));
        QCOMPARE(model.patches().size(), 3);
        QCOMPARE(model.patchSetName(), QStringLiteral("Three"));
        // The profile path alone announces nothing: the count of 2 below is one for each
        // setPatches() call.
        model.setTargetColorProfilePath(QStringLiteral("/some/display.icc"));
        QCOMPARE(changed.count(), 2);
        // With false the group is emptied, name included, but listeners are not told.
        model.clearPatches(false);
        QCOMPARE(changed.count(), 2);
        QVERIFY(model.patchSetName().isEmpty());
        // With true the signal is sent even though the group is already empty.
        model.clearPatches(true);
        QCOMPARE(changed.count(), 3);
    }

    void gridGeometry_data()
    {
        QTest::addColumn<int>("patches");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("cell");
        // The expected row length is the whole part of the square root of the count, plus one, and
        // the cell is 10000 divided by that, rounded down. 75 patches give 8 + 1 = 9 per row and a
        // cell of 1111. 24 and 25 lie on either side of a whole root, where the row grows from 5
        // to 6.
        QTest::newRow("none") << 0 << 1 << 10000;
        QTest::newRow("one") << 1 << 2 << 5000;
        QTest::newRow("24") << 24 << 5 << 2000;
        QTest::newRow("25") << 25 << 6 << 1666;
        QTest::newRow("75") << 75 << 9 << 1111;
    }

    void gridGeometry()
    {
        QFETCH(int, patches);
        QFETCH(int, perRow);
        QFETCH(int, cell);
        QCOMPARE(BasePatchSetView::swatchesPerRow(patches), perRow);
        QCOMPARE(BasePatchSetView::cellSize(patches), cell);
        BasePatchSetModel model;
        // The view is built on the empty model before the patches are set, so the swatches counted
        // below must come from its reaction to the model's change.
        GenericPatchSetView view(&model);
        model.setPatches(rgbPatches(patches), QString());
        // Ascending order lists the lowest item first, which for equal items is the order they
        // were added in. The index therefore follows the patch number: with 24 patches, item 5
        // opens the second row at (0, 2000).
        const QList<QGraphicsItem*> items = view.scene()->items(Qt::AscendingOrder);
        // One item per patch and nothing else: an extra item in the scene, such as a frame or a
        // hint, would break the count, most plainly for the empty group.
        QCOMPARE(items.size(), patches);
        if (patches > perRow) {
            // The swatch after a full row starts the next one at the left.
            QCOMPARE(items.at(perRow)->pos(), QPointF(0, cell));
        }
    }

    void builtInChartNeedsADisplayProfile()
    {
        DisplayStandardPatchSetModel model;
        // Starts as true so that false after the first call proves that the call wrote it; the
        // second call then has to turn it back.
        bool needsReference = true;
        QVERIFY(!model.loadStandardPatchSet(5, needsReference));
        QVERIFY(!needsReference);
        QVERIFY(model.patches().isEmpty());
        QVERIFY(!model.loadStandardPatchSet(6, needsReference));
        QVERIFY(needsReference);
        // The type is remembered even though the load failed.
        QCOMPARE(model.standardPatchSetType(), 6);
    }

    // The neutral patches are flat spectra: whatever the illuminant, Y is the reflectance and the
    // CIE lightness is L* = 116 (Y/Yn)^(1/3) - 16 with no chroma.
    void builtInChart()
    {
        DisplayStandardPatchSetModel model;
        // Without this path the load fails, as the case before shows for another built-in type.
        model.setTargetColorProfilePath(ProfilesDirectory::getInstance()->srgbProfilePath());
        QSignalSpy changed(&model, &BasePatchSetModel::sgPatchesChanged);
        bool needsReference = true;
        QVERIFY(model.loadStandardPatchSet(4, needsReference));
        QVERIFY(!needsReference);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.patchSetName(), QStringLiteral("Referix\u00AE 24 Patch"));
        QCOMPARE(model.patches().size(), 24);
        // Pairs of zero-based patch index and reflectance. For 0.19 the formula gives 116 x 0.575
        // - 16, about 50.7. All four values lie well above 0.0089, below which CIE lightness
        // follows a straight line instead of the cube root.
        const QList<QPair<int, double>> neutrals{{19, 0.58}, {20, 0.36}, {21, 0.19}, {22, 0.09}};
        for (const auto& neutral : neutrals) {
            KcCT::LabColorValue lab;
            QVERIFY(labOfPatch(model.patches().at(neutral.first), lab));
            const double expected = 116.0 * std::cbrt(neutral.second) - 16.0;
            QVERIFY2(qAbs(lab.L() - expected) < 0.3, qPrintable(QString::number(lab.L())));
            QVERIFY(qAbs(lab.a()) < 0.5 && qAbs(lab.b()) < 0.5);
        }
        for (const KcCT::Patch& patch : model.patches()) {
            KcCT::ColorValue* target = nullptr;
            // Apart from the measured colour, each patch needs an RGB target, the colour that the
            // display is asked to show.
            QVERIFY(patch.targetColor(kKcColorSpaceRGB, target));
        }
        // Drops the patches without announcing it and keeps the type, so the signal count stays at
        // the 1 from the load.
        model.resetStandard();
        QCOMPARE(model.standardPatchSetType(), 4);
        QVERIFY(model.patches().isEmpty());
        QCOMPARE(changed.count(), 1);
    }

    // Twenty colours of a picture: the group is named after the file's name up to its first dot.
    void imageGroup()
    {
        const QString path = bandedPicture(m_home.path(), QStringLiteral("beach.holiday.jpg"));
        QVERIFY(!path.isEmpty());

        ImagePatchSetModel model;
        model.setTargetColorProfilePath(ProfilesDirectory::getInstance()->srgbProfilePath());
        // Both signals write into one list, so the test can check their order as well as their
        // number.
        QStringList order;
        connect(&model, &ImagePatchSetModel::sgPatchesExtractedFromImage, this,
                [&order](bool ok, const QString&) { order << (ok ? "extracted" : "failed"); });
        connect(&model, &BasePatchSetModel::sgPatchesChanged, this, [&order] { order << "changed"; });
        // A request for no colours is ignored entirely: neither a result nor a change is
        // announced, even though the picture is good.
        model.extractPatchesFromImage(path, 0);
        QVERIFY(order.isEmpty());
        model.extractPatchesFromImage(path, 20);
        // The result of the extraction is announced before the change of the group, and each
        // exactly once.
        QCOMPARE(order, (QStringList{"extracted", "changed"}));
        QCOMPARE(model.patchSetName(), QStringLiteral("beach"));
        QCOMPARE(model.patches().size(), 20);
        for (const KcCT::Patch& patch : model.patches()) {
            KcCT::ColorValue* value = nullptr;
            QVERIFY(patch.targetColor(kKcColorSpaceLab, value));
            QVERIFY(patch.targetColor(kKcColorSpaceRGB, value));
        }
        // A picture that does not open keeps the group as it was.
        model.extractPatchesFromImage(path + QStringLiteral(".missing"), 20);
        // As the last entry, "failed" also shows that no change signal came after it.
        QCOMPARE(order.last(), QStringLiteral("failed"));
        QCOMPARE(model.patchSetName(), QStringLiteral("beach"));
        QCOMPARE(model.patches().size(), 20);
        // The path still names the last picture that was read, not the one that was tried.
        QCOMPARE(model.imageFilePath(), path);
        // Nor do pictures whose headers a parser of the check's own read as 1 x 1, for the sizes
        // their decoders read: refused before anything decodes them.
        for (const auto& [name, size] : {std::pair{"tiff_40000x40000_first_then_1x1.tif", "40000 x 40000"},
                                         std::pair{"jpeg_ff00_after_soi_16000x16000.jpg", "16000 x 16000"}}) {
            model.extractPatchesFromImage(
                QStringLiteral(TINTORRA_FIXTURES "/../fuzz/regressions/fuzz_patch_set_file/") + name, 20);
            QCOMPARE(order.last(), QStringLiteral("failed"));
            QCOMPARE(model.imageFilePath(), path);
            QFile log(loggerForFile(Customization::mainLogFileName())->filePath());
            QVERIFY(log.open(QIODevice::ReadOnly));
            // A damaged picture would report "failed" too; the log line shows that the declared
            // size was the reason. Each round looks for its own size, so the line left by the
            // first picture cannot satisfy the second.
            QVERIFY2(log.readAll().contains(QByteArray("it declares ") + size + " pixels, more than"), name);
        }
    }

    // The same three colours are loaded twice and give six patches: a load appends, and duplicates
    // are kept.
    void spotDropsAccumulate()
    {
        SpotColorPatchSetModel model(CxfWrapper::instance());
        model.setTargetColorProfilePath(ProfilesDirectory::getInstance()->srgbProfilePath());
        const double labs[3][3] = {{50, 20, -30}, {70, -10, 40}, {30, 5, 5}};
        for (int drop = 0; drop < 2; ++drop) {
            QVector<KcColorRef> colors;
            for (const auto& lab : labs) {
                int status = 0;
                colors.append(KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &status));
            }
            QVERIFY(model.loadSpotColors(colors));
            // loadSpotColors() leaves the colours with the caller, so they are released here after
            // every load, while the model's patches must live on.
            for (KcColorRef color : colors) {
                KcColorRelease(color);
            }
        }
        QCOMPARE(model.patches().size(), 6);
        QCOMPARE(model.patchSetName(), QStringLiteral("Spot Colors"));
        QSignalSpy changed(&model, &BasePatchSetModel::sgPatchesChanged);
        model.clearPatches(false);
        QVERIFY(model.patches().isEmpty());
        // Clearing with false is silent here as well, as it is in the base model.
        QCOMPARE(changed.count(), 0);
    }

    // A measurement file's patches take the colour of their first condition in the order M0, M1, M2,
    // ambient, emissive; each is shown through the display profile as a device target.
    void customGroupFromMeasurementFile()
    {
        WorkFlow::switchTo(eWorkflowType::DisplayQA);
        KeepStandard question;
        // The wrapper is given the address of a local, so the hook has to be cleared before the
        // case ends.
        CxfWrapper::setCalibrationQuestion(&question);
        WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, TestChartColorSpace(0));
        const QVector<double> warm = ramp(0.4, 0.3);
        const QVector<double> cool = ramp(0.4, -0.3);
        TestChartInfo chart;
        chart.setColorSpace(0);
        KcCT::PatchList_t patches = rgbPatches(2);
        // Patch 0 gets M2 before M1 and patch 1 the other way round. Taking the first one added
        // would give cool for patch 0, and preferring M2 would swap the two; only a choice by
        // condition gives warm, then cool.
        patches[0].addMeasurement(KcCT::kIlluminationM2, new KcCT::SpectralColorValue(cool, 1));
        patches[0].addMeasurement(KcCT::kIlluminationM1, new KcCT::SpectralColorValue(warm, 1));
        patches[1].addMeasurement(KcCT::kIlluminationM1, new KcCT::SpectralColorValue(cool, 1));
        patches[1].addMeasurement(KcCT::kIlluminationM2, new KcCT::SpectralColorValue(warm, 1));
        chart.setCorePatches(patches);
        chart.setMeasurementCalibration(3, int(eWorkflowType::DisplayQA));
        const QString file = QDir(m_home.path()).filePath(QStringLiteral("studio.reference.mxf"));
        Cxf3MeasurementFile1_1 writer(nullptr);
        writer.setFilePath(file);
        QVERIFY(writer.saveAndWrite(chart, {}));

        const QString srgb = ProfilesDirectory::getInstance()->srgbProfilePath();
        CustomPatchSetModel model(CxfWrapper::instance());
        model.setTargetColorProfilePath(srgb);
        QSignalSpy changed(&model, &BasePatchSetModel::sgPatchesChanged);
        QVERIFY(model.loadMeasurementFile(file));
        QCOMPARE(changed.count(), 1);
        // The group takes the file name up to its first dot, so "studio.reference.mxf" becomes
        // "studio".
        QCOMPARE(model.patchSetName(), QStringLiteral("studio"));
        QCOMPARE(model.patches().size(), 2);
        // Both colours are worked out from the M1 spectra through the same profile, without the
        // model.
        const QList<QVector<double>> expected{deviceOf(warm, srgb), deviceOf(cool, srgb)};
        for (int i = 0; i < 2; ++i) {
            KcCT::ColorValue* target = nullptr;
            QVERIFY(model.patches().at(i).targetColor(kKcColorSpaceRGB, target));
            // deviceOf() returns an empty list on failure, so this check has to come before the
            // coordinates are indexed.
            QVERIFY(!expected.at(i).isEmpty());
            for (int c = 0; c < 3; ++c) {
                // Half a unit per channel leaves room for the spectra having been written to a
                // file and read back.
                QVERIFY2(qAbs(target->coordinates().at(c) - expected.at(i).at(c)) < 0.5,
                         qPrintable(QString::number(target->coordinates().at(c))));
            }
        }

        // A profile the colours cannot be shown through, or a file that is no measurement file,
        // keeps the group as it was.
        model.setTargetColorProfilePath(QDir(m_home.path()).filePath(QStringLiteral("missing.icc")));
        // The file is the one that just loaded, so only the profile can be the cause of the
        // refusal.
        QVERIFY(!model.loadMeasurementFile(file));
        const QString other = QDir(m_home.path()).filePath(QStringLiteral("notes.mxf"));
        QFile text(other);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a measurement file");
        text.close();
        // From here on message boxes are recorded, so their texts can be compared.
        os::RecordingMessageBoxAnswerer boxes;
        QVERIFY(!model.loadMeasurementFile(other));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.patchSetName(), QStringLiteral("studio"));
        QCOMPARE(model.patches().size(), 2);

        // The view hands on only a readable measurement file and says why it refuses others.
        model.setTargetColorProfilePath(srgb);
        CustomPatchSetView view(&model);
        const QString notes = QDir(m_home.path()).filePath(QStringLiteral("notes.txt"));
        // The copy has valid content under a .txt name, so its refusal rests on the suffix and not
        // on what is inside.
        QVERIFY(QFile::copy(file, notes));
        // The model's own refusal above may already have recorded a box, so the view's boxes are
        // counted from this point.
        const int before = boxes.requests().size();
        QVERIFY(!view.loadMeasurementFile(file + QStringLiteral(".missing")));
        QVERIFY(!view.loadMeasurementFile(notes));
        QVERIFY(view.loadMeasurementFile(file));
        // Three loads, two boxes: one for each refusal and none for the file that loads.
        QCOMPARE(boxes.requests().size(), before + 2);
        QCOMPARE(boxes.requests().at(before).text,
                 QStringLiteral("Unable to open %1 file").arg(file + QStringLiteral(".missing")));
        QCOMPARE(boxes.requests().at(before + 1).text, QStringLiteral("Invalid measurement file"));
        QCOMPARE(view.scene()->items().size(), 2);
        CxfWrapper::setCalibrationQuestion(nullptr);
    }

    // A print standard's wedge takes the colours of a reference measurement of that wedge; a
    // reference that misses some of its patches leaves the group as it was.
    void printStandardMatchedWithAReference()
    {
        WorkFlow::switchTo(eWorkflowType::DisplayQA);
        WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, TestChartColorSpace(0));
        KeepStandard question;
        CxfWrapper::setCalibrationQuestion(&question);
        // A standard whose patch set is missing says so in a box.
        os::RecordingMessageBoxAnswerer boxes;
        TestChartInfo wedge;
        wedge.setColorSpace(1);
        // The workspace's own layout holds the wedge's patches in the other order, so a model that
        // does not find it (and falls back to the built-in wedge) gives them in another order.
        KcCT::PatchList_t layout = ControlWedgeCatalogue::wedgePatches(8);
        // With the built-in order reversed, the order of the model's patches tells which of the
        // two sources it used.
        std::reverse(layout.begin(), layout.end());
        wedge.setCorePatches(layout);
        // Where the workspace keeps the CMYK media wedge's layout, named here and not through the
        // function the model looks it up with.
        const QString standard =
            WorkspaceUtilities::workspacePath() +
            QStringLiteral("ColorSpaceCMYK/WedgeLayouts/Ugra-FOGRA Mediawedge CMYK v3 AED "
                           "Oculan.txf");
        // Opening a file for writing does not create missing folders, so the path is made first.
        QDir().mkpath(QFileInfo(standard).path());
        QFile file(standard);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(CxfWrapper::instance()->serializeTestChartInfoToCxf(wedge, 1).toUtf8());
        file.close();

        KcCT::PatchList_t measured = ControlWedgeCatalogue::wedgePatches(8);
        for (int i = 0; i < measured.size(); ++i) {
            // Every patch gets a lightness of its own, so a mismatched patch shows up as a wrong
            // colour. Patch 0 is (90, 0, 0) and patch 8 is (82, 1, -3).
            measured[i].addMeasurement(KcCT::kIlluminationM1,
                                       new KcCT::LabColorValue(90 - i, i % 7, -(i % 5)));
        }
        const QString references = WorkspaceUtilities::referenceMeasurementsPath(1);
        QDir().mkpath(references);
        // "press" measures the whole wedge; "short" lacks its first five patches and has to be
        // refused.
        for (const auto& reference : {qMakePair(QStringLiteral("press"), measured),
                                      qMakePair(QStringLiteral("short"), measured.mid(5))}) {
            TestChartInfo chart;
            chart.setColorSpace(1);
            chart.setCorePatches(reference.second);
            chart.setMeasurementCalibration(3, int(eWorkflowType::DisplayQA));
            Cxf3MeasurementFile1_1 writer(nullptr);
            writer.setFilePath(references + reference.first + QStringLiteral(".mxf"));
            QVERIFY(writer.saveAndWrite(chart, {}));
        }

        const QString srgb = ProfilesDirectory::getInstance()->srgbProfilePath();
        DisplayStandardPatchSetModel model;
        model.setTargetColorProfilePath(srgb);
        bool needsReference = false;
        QVERIFY(!model.loadStandardPatchSet(3, needsReference));
        // The standard loads but brings no patches yet: needsReference tells the caller to pick a
        // reference measurement, and only that fills the group.
        QVERIFY(model.loadStandardPatchSet(1, needsReference));
        QVERIFY(needsReference);
        QVERIFY(model.patches().isEmpty());
        QSignalSpy changed(&model, &BasePatchSetModel::sgPatchesChanged);
        QVERIFY(!model.loadReferenceMeasurements(QStringLiteral("short")));
        // The refused reference still sends one change signal, though the group is as empty as
        // before.
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.patches().isEmpty());
        QVERIFY(model.loadReferenceMeasurements(QStringLiteral("press")));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.patchSetName(), QStringLiteral("press"));
        QCOMPARE(model.patches().size(), measured.size());
        // The fourth patch of the layout is the wedge's fourth from the end.
        const int i = measured.size() - 1 - 3;
        KcCT::ColorValue* expected = nullptr;
        // Repeats the formula of the measurements for the matching wedge patch. With the built-in
        // order, the model's patch 3 would carry measured[3] instead, with a lightness of 87.
        QVERIFY(KcCT::LabColorValue(90 - i, i % 7, -(i % 5)).convertToDevice(srgb, expected) && expected);
        KcCT::ColorValue* target = nullptr;
        QVERIFY(model.patches().at(3).targetColor(kKcColorSpaceRGB, target));
        for (int c = 0; c < 3; ++c) {
            QVERIFY(qAbs(target->coordinates().at(c) - expected->coordinates().at(c)) < 0.5);
        }
        // convertToDevice() hands over a new colour that the case must delete; the target still
        // belongs to its patch and is left alone.
        delete expected;
        CxfWrapper::setCalibrationQuestion(nullptr);
    }

    // Only the five picture suffixes reach the group, in any case; anything else is named in the refusal.
    void imageViewChecksTheSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The placeholder takes the suffix without its dot, and stays empty when the name has
        // none.
        const QString refused = QStringLiteral(
            "Image file format '%1' not supported. Supported extensions are (jpg, jpeg, tif, tiff, png).");
        // None of these files exists. An accepted suffix therefore fails one step later, at the
        // extraction, so the message shows how far the name got.
        QTest::newRow("upper-case JPG") << "shore.JPG"
                                        << "Unable to extract color from image shore.JPG";
        QTest::newRow("upper-case TIF") << "shore.TIF"
                                        << "Unable to extract color from image shore.TIF";
        // "jpe" is the start of an accepted suffix, so comparing by prefix would wrongly let it
        // through.
        QTest::newRow("jpe") << "shore.jpe" << refused.arg("jpe");
        QTest::newRow("no dot") << "shore" << refused.arg(QString());
    }

    void imageViewChecksTheSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        ImagePatchSetModel model;
        model.setTargetColorProfilePath(ProfilesDirectory::getInstance()->srgbProfilePath());
        ImagePatchSetView view(&model);
        os::RecordingMessageBoxAnswerer boxes;
        view.loadImage(QDir(m_home.path()).filePath(name));
        // One box per failed load: a refused suffix must not go on to the extraction and report a
        // second time.
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().first().text, message);
        QVERIFY(model.patches().isEmpty());
    }

    // A dropped picture shows above its colours; a picture that fails keeps the earlier one on show,
    // and removing the colours brings the hint back.
    void imageViewShowsThePictureAndItsColours()
    {
        const QString beach = bandedPicture(m_home.path(), QStringLiteral("beach.holiday.png"));
        QVERIFY(!beach.isEmpty());
        ImagePatchSetModel model;
        model.setTargetColorProfilePath(ProfilesDirectory::getInstance()->srgbProfilePath());
        ImagePatchSetView view(&model);
        view.resize(501, 634);
        view.show();
        // Children are found by object name. If a name changes in the view, findChild() returns
        // null and the next use of the pointer crashes.
        auto* pages = view.findChild<QStackedWidget*>(QStringLiteral("_imgStackWidget"));
        auto* remove = view.findChild<QPushButton*>(QStringLiteral("_removeImgBtn"));
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(!remove->isEnabled());
        QVERIFY(view.imageRect().isEmpty());
        QStringList announced;
        connect(view.grid(), &BasePatchSetView::sgViewPatchesChanged, this,
                [&announced](const QString& name, KcCT::PatchList_t& patches) {
                    announced << QStringLiteral("%1 %2").arg(name).arg(patches.size());
                });
        // The second file does not exist, yet the drop succeeds and the label names the first: one
        // picture is taken per drop.
        QStringList dropped{beach, QDir(m_home.path()).filePath(QStringLiteral("other.png"))};
        emit view.dropArea()->filesDropped(dropped);
        QCOMPARE(model.patches().size(), ImagePatchSetView::kImageColors);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(remove->isEnabled());
        // The rectangle is in the picture's own pixels: it stays 1000 x 500 although the view is
        // only 501 wide.
        QCOMPARE(view.imageRect(), QRect(0, 0, 1000, 500));
        QCOMPARE(view.findChild<QLabel*>(QStringLiteral("_imgFilenameLbl"))->text(),
                 QStringLiteral("beach.holiday.png"));
        // The name stops at the first dot, and the literal 20 also pins the value of kImageColors.
        QCOMPARE(announced.last(), QStringLiteral("beach 20"));

        os::RecordingMessageBoxAnswerer boxes;
        view.loadImage(QDir(m_home.path()).filePath(QStringLiteral("lost.png")));
        QCOMPARE(boxes.captions(), QStringList{QStringLiteral("Error")});
        QCOMPARE(model.imageFilePath(), beach);
        QCOMPARE(model.patches().size(), ImagePatchSetView::kImageColors);
        QCOMPARE(view.imageRect(), QRect(0, 0, 1000, 500));
        // The earlier picture is still on show, so there is still something to remove.
        QVERIFY(remove->isEnabled());

        remove->click();
        QVERIFY(model.patches().isEmpty());
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(!remove->isEnabled());
        // An empty name and no patches are formatted as " 0", with the space of the format left at
        // the front.
        QCOMPARE(announced.last(), QStringLiteral(" 0"));
    }

    // The load button opens in the pictures folder, then in the folder of the last picture; a
    // cancelled dialog starts over in the pictures folder.
    void imageViewLoadButtonRemembersTheFolder()
    {
        const QString beach = bandedPicture(m_home.path(), QStringLiteral("beach.png"));
        QVERIFY(!beach.isEmpty());
        ImagePatchSetModel model;
        model.setTargetColorProfilePath(ProfilesDirectory::getInstance()->srgbProfilePath());
        ImagePatchSetView view(&model);
        QStringList folders;
        QStringList asked;
        // One answer for each of the three clicks: a picture, then two cancelled dialogs, which
        // return an empty path. takeFirst() must not meet an empty list, so a further click would
        // need a further answer.
        QStringList answers{beach, QString(), QString()};
        DropPatchSetView::setFileChooser(
            [&](QWidget*, const QString& caption, const QString& folder, const QString& filter) {
                folders << folder;
                asked << caption + QLatin1Char('|') + filter;
                return answers.takeFirst();
            });
        auto* load = view.findChild<QPushButton*>(QStringLiteral("_loadImgBtn"));
        load->click();
        QCOMPARE(model.patches().size(), ImagePatchSetView::kImageColors);
        load->click();
        load->click();
        // The chooser is shared by all such views and refers to locals of this case, so it has to
        // be removed before they go out of scope.
        DropPatchSetView::setFileChooser(nullptr);
        const QString pictures = FileUtilities::instance()->picturesPath();
        // The canonical path is compared because the temporary folder may be reached through a
        // symbolic link. The second entry follows the picture, and the third is back at the start
        // after the first cancel.
        QCOMPARE(folders, (QStringList{pictures, QDir(m_home.path()).canonicalPath(), pictures}));
        QCOMPARE(asked.first(), QStringLiteral("Select Image|Image Files (*.jpg *.jpeg *.tif *.TIFF *.png)"));
        // The cancelled dialogs leave the colours of the loaded picture in place.
        QCOMPARE(model.patches().size(), ImagePatchSetView::kImageColors);
    }

    // Dropped colours add to the group; a file the reader cannot take is named in the message and
    // changes nothing; removing all brings the hint back.
    void spotViewTakesDropsAndRemovesAll()
    {
        SpotColorPatchSetModel model(CxfWrapper::instance());
        model.setTargetColorProfilePath(ProfilesDirectory::getInstance()->srgbProfilePath());
        SpotColorPatchSetView view(&model);
        auto* pages = view.findChild<QStackedWidget*>(QStringLiteral("_spotStackWidget"));
        auto* remove = view.findChild<QPushButton*>(QStringLiteral("_removeSpotBtn"));
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(!remove->isEnabled());
        for (int drop = 0; drop < 2; ++drop) {
            QVector<KcColorRef> colors = labColors({{50, 20, -30}, {70, -10, 40}});
            emit view.dropArea()->colorsDropped(colors);
            // The receiver empties the list it is given by reference, so the sender has no colours
            // left to release.
            QVERIFY(colors.isEmpty());
        }
        QCOMPARE(model.patches().size(), 4);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(remove->isEnabled());

        // A CxF3 file chosen with the load button adds its colours after the dropped ones.
        TestChartInfo chart;
        chart.setColorSpace(0);
        KcCT::PatchList_t measured = rgbPatches(2);
        // Unlike the dropped Lab colours, these two patches are measured as spectra.
        measured[0].addMeasurement(KcCT::kIlluminationM1, new KcCT::SpectralColorValue(ramp(0.3, 0.4), 1));
        measured[1].addMeasurement(KcCT::kIlluminationM1, new KcCT::SpectralColorValue(ramp(0.5, -0.2), 1));
        chart.setCorePatches(measured);
        const QString spots = QDir(m_home.path()).filePath(QStringLiteral("spots.light.cxf"));
        Cxf3MeasurementFile1_1 writer(nullptr);
        writer.setFilePath(spots);
        QVERIFY(writer.saveAndWrite(chart, {}));
        QStringList asked;
        DropPatchSetView::setFileChooser(
            [&](QWidget*, const QString& caption, const QString& folder, const QString& filter) {
                asked << caption << folder << filter;
                return spots;
            });
        view.findChild<QPushButton*>(QStringLiteral("_loadSpotBtn"))->click();
        DropPatchSetView::setFileChooser(nullptr);
        QCOMPARE(asked,
                 (QStringList{QStringLiteral("Select a CxF File"), WorkspaceUtilities::spotColorsPath(),
                              QStringLiteral("CxF Library (*.cxf )")}));
        // Only the last suffix is cut here, whereas picture and measurement groups stop at the
        // first dot. The loaded file also gives its name to the whole group.
        QCOMPARE(model.patchSetName(), QStringLiteral("spots.light"));
        // Four dropped colours and two from the file.
        QCOMPARE(model.patches().size(), 6);
        const int loaded = model.patches().size();

        // A readable picture that holds no CxF data, so the refusal concerns the content and not a
        // missing file.
        const QString picture = bandedPicture(m_home.path(), QStringLiteral("swatch.png"));
        os::RecordingMessageBoxAnswerer boxes;
        QStringList dropped{picture, picture};
        emit view.dropArea()->filesDropped(dropped);
        // Two files were dropped but only one box appears, so a failed drop does not ask the user
        // to dismiss one per file.
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().first().caption, QStringLiteral("Error"));
        QCOMPARE(boxes.requests().first().text,
                 QStringLiteral("Unable to extract color(s) from file swatch.png"));
        QCOMPARE(model.patches().size(), loaded);

        QStringList announced;
        // Connected only now, so the list holds nothing from the earlier loads, and the comparison
        // below proves a single announcement for the removal.
        connect(view.grid(), &BasePatchSetView::sgViewPatchesChanged, this,
                [&announced](const QString& name, KcCT::PatchList_t& patches) {
                    announced << QStringLiteral("%1 %2").arg(name).arg(patches.size());
                });
        remove->click();
        QVERIFY(model.patches().isEmpty());
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(!remove->isEnabled());
        QCOMPARE(announced, QStringList{QStringLiteral(" 0")});
    }

private:
    // Constructed together with the test object, so it is already in place when initTestCase()
    // checks it, and it lasts until the last case is done.
    TemporaryHome m_home;
};

// The macro creates the application object ahead of the test object; widgets cannot be built
// without one.
QTEST_MAIN(TestDisplayPatchSets)
#include "tst_display_patchsets.moc"
