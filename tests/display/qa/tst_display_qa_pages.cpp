/*
 * Exercises the display QA reference and measurement pages, and the models behind them, with Qt
 * Test. A typical test builds a fresh record, a model writing into it and a page on top of that
 * model, drives the page through its slots and widgets, then checks the record and the signals
 * sent. Helpers write the ICC profiles and measurement files the pages read, under a temporary
 * home. The workflow type, the calibration question, the fast mode setting and the simulated
 * devices are shared by the whole process, so tests that change them put them back before the next
 * one runs.
 */
#include "display/patchsets/SpotColorPatchSetView.h"
#include "display/qa/pages/DisplayQAMeasurementView.h"
#include "display/qa/pages/DisplayQAReferenceView.h"
#include "display/qa/run/DisplayQAMeasurementModel.h"
#include "display/qa/run/DisplayQAReferenceModel.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "quarzel/ProfileFixtures.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "support/KeepStandard.h"
#include "support/SpectrophotometerDisplayInstrument.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "assets/ProfilesDirectory.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfWrapper.h"
#include "devices/DeviceCenter.h"
#include "devices/OculanGen2DeviceController.h"
#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/ReferenceCharacterizations.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A display profile as this product writes it: 'lumi', 'chad' when asked, and its creator.
QString writeProfile(const QString& path, bool adaptation, bool ours)
{
    cmsHPROFILE profile = enginetest::displayProfile();
    // Little CMS deletes a tag when it is written with null data, so this turns the complete
    // fixture profile into one without 'chad'.
    if (!adaptation)
        cmsWriteTag(profile, cmsSigChromaticAdaptationTag, nullptr);
    if (ours) {
        cmsHANDLE dict = cmsDictAlloc(nullptr);
        // The name is read from the customization, not spelled out, so the profile counts as this
        // product's own under whatever short name is configured.
        const std::wstring name = Customization::instance()->productShortName().toStdWString();
        cmsDictAddEntry(dict, L"CreatorApp", name.c_str(), nullptr, nullptr);
        cmsWriteTag(profile, cmsSigMetaTag, dict);
        // Little CMS keeps its own copy of the dictionary when the tag is written, so the handle
        // can be freed before the profile is saved.
        cmsDictFree(dict);
    }
    return enginetest::save(profile, path) ? path : QString();
}

// The page takes over display 0 with an active profile of this product's, through which the
// reference is shown; the active profile's path, or empty when it could not be written.
QString chooseProfiledDisplay(DisplayQAReferenceView& page)
{
    // The 0 here and the displayId below have to agree: the profile is written to the place
    // belonging to the display that is then selected.
    const QString active = ProfilesDirectory::getInstance()->displayProfilePath(0);
    // The folder is created first because a fresh temporary home need not contain it. The profile
    // gets both the adaptation tag and the creator, the combination that the "fit" row of
    // profileCriteria() expects to pass.
    if (!QDir().mkpath(QFileInfo(active).path()) || writeProfile(active, true, true).isEmpty())
        return QString();
    DisplayInfo display;
    display.displayId = 0;
    display.displayName = "Display 1";
    // Selecting comes after writing, since it is the selection that puts the active profile's path
    // into the page's record.
    page.on_multipleDisplayWidget_displaySelected(display);
    return active;
}

// The media wedge's patches measured in M1 with L* falling from lightness, written as a measurement
// file of the display QA to path; the patches, or none when the file could not be written.
KcCT::PatchList_t writeWedgeMeasurements(const QString& path, double lightness, int aSteps, int bSteps)
{
    // Patch i gets L* = lightness - i, a* cycling through 0 to aSteps - 1 and b* through 0 down to
    // -(bSteps - 1). With 90, 7 and 5, patch 8 becomes L* 82, a* 1, b* -3. Both step counts must
    // be above zero, as they are divisors.
    KcCT::PatchList_t measured = ControlWedgeCatalogue::wedgePatches(8);
    for (int i = 0; i < measured.size(); ++i)
        measured[i].addMeasurement(KcCT::kIlluminationM1,
                                   new KcCT::LabColorValue(lightness - i, i % aSteps, -(i % bSteps)));
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setCorePatches(measured);
    // The workflow given here is the one droppedReferenceIsOfferedToTheAssets() names again when
    // it loads such a file back.
    chart.setMeasurementCalibration(3, int(eWorkflowType::DisplayQA));
    Cxf3MeasurementFile1_1 writer(nullptr);
    writer.setFilePath(path);
    return writer.saveAndWrite(chart, {}) ? measured : KcCT::PatchList_t();
}

// Only the beginning of the question is matched, so whatever follows it in the box's text may
// vary.
const QString kCopyQuestion = QStringLiteral("Would you like to copy this file");

// Answers the question whether to copy a file into the assets as planned and every other box with its
// default, so that a box asked beside it (one left over from an earlier page) neither takes the
// planned answer nor stands in the question's place.
class CopyQuestionAnswer : public os::RecordingMessageBoxAnswerer
{
public:
    // The choice is fixed for the object's lifetime: true answers the copy question with Yes,
    // false with No.
    explicit CopyQuestionAnswer(bool copy) : m_copy(copy) {}

    // The base class is called for every box, the copy question included, because copyQuestions()
    // counts from the base's list of requests. Its return value is used only for the other boxes.
    QMessageBox::StandardButton answer(const os::MessageBoxRequest& request) override
    {
        const QMessageBox::StandardButton fallback = os::RecordingMessageBoxAnswerer::answer(request);
        if (!request.text.startsWith(kCopyQuestion))
            return fallback;
        return m_copy ? QMessageBox::Yes : QMessageBox::No;
    }

    int copyQuestions() const
    {
        // Held in a local so that begin() and end() belong to the same list.
        const QList<os::MessageBoxRequest> asked = requests();
        return int(std::count_if(asked.begin(), asked.end(), [](const os::MessageBoxRequest& request) {
            return request.text.startsWith(kCopyQuestion);
        }));
    }

private:
    bool m_copy;
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// supplies the rows for the slot of the same name without the ending, which then runs once per
// row.
class TestDisplayQAPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. The workflow set here is what later tests rely on when they do
    // not choose one themselves.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
        WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, TestChartColorSpace(0));
    }

    // The first three columns describe the profile to write, the last two the verdict and the text
    // expected from the model. The %1 in the text stays open until the test knows the file name.
    void profileCriteria_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("adaptation");
        QTest::addColumn<bool>("ours");
        QTest::addColumn<bool>("canQA");
        QTest::addColumn<QString>("message");
        const QString unfit =
            "The active profile (%1) does not meet the criteria for Display QA. Please create a "
            "new profile in order to QA your display.";
        // With no file at all the adaptation and creator flags are not used; the path in the
        // record stays empty.
        QTest::newRow("no active profile") << false << true << true << false
                                           << "No active profile was found for the display selected. Please "
                                              "profile your display and try again.";
        QTest::newRow("fit") << true << true << true << true << "";
        QTest::newRow("without adaptation") << true << false << true << false << unfit;
        QTest::newRow("made by another program") << true << true << false << false << unfit;
    }

    // Writes the profile the row describes, puts its path in the record and lets the model judge
    // it. The verdict has to come back both as the return value and in the record.
    void profileCriteria()
    {
        QFETCH(bool, exists);
        QFETCH(bool, adaptation);
        QFETCH(bool, ours);
        QFETCH(bool, canQA);
        QFETCH(QString, message);
        DisplayQAReferenceInfo record;
        // The row's name becomes the file name, so no row reads another's profile. "without
        // adaptation" gives "without adaptation.icc", and the expected text then begins "The
        // active profile (without adaptation.icc) does not meet".
        record.activeProfilePath =
            exists ? writeProfile(m_home.filePath(QTest::currentDataTag()) + ".icc", adaptation, ours)
                   : QString();
        DisplayQAReferenceModel model(&record, nullptr);
        // For the "fit" row this must still be empty after the check; a null and an empty QString
        // compare as equal.
        QString text;
        QCOMPARE(model.checkActiveProfile(text), canQA);
        QCOMPARE(record.canQA, canQA);
        // The box names the profile, never the folder it lies in.
        QCOMPARE(text, message.contains("%1") ? message.arg(QFileInfo(record.activeProfilePath).fileName())
                                              : message);
    }

    // Choosing the display already chosen must return false, send no second update and leave the
    // measurements alone, whereas setting new reference patches discards them.
    void sameDisplayTwiceChangesNothing()
    {
        DisplayQAReferenceInfo record;
        DisplayQAReferenceModel model(&record, nullptr);
        QSignalSpy updated(&model, &DisplayQAReferenceModel::sgUpdateView);
        os::RecordingMessageBoxAnswerer answers;
        DisplayInfo display;
        display.displayId = 0;
        display.displayName = "Display 1";
        QVERIFY(model.selectDisplay(display));
        // A marker patch: had the second selection reset the measurements, the list would be empty
        // instead of holding one.
        record.measuredPatches.append(KcCT::Patch());
        QVERIFY(!model.selectDisplay(display));
        // One update for two calls, so it came from the first selection.
        QCOMPARE(updated.count(), 1);
        QCOMPARE(record.measuredPatches.size(), 1);
        // The old measurements belong to the previous reference, so the list that survived the
        // repeated selection is emptied here.
        model.setReferencePatches("Referix", {KcCT::Patch(), KcCT::Patch()});
        QVERIFY(record.measuredPatches.isEmpty());
        QCOMPARE(record.referenceName, QStringLiteral("Referix"));
    }

    void referencePageWithoutAProfile()
    {
        DisplayQAReferenceInfo record;
        DisplayQAReferenceModel model(&record, nullptr);
        os::RecordingMessageBoxAnswerer answers;
        DisplayQAReferenceView page(&model, nullptr, nullptr);
        QSignalSpy named(&page, &DisplayQAReferenceView::sgReferenceFileSelected);
        page.show();
        // Showing the page already announces a reference, with an empty name as none has been
        // chosen.
        QVERIFY(named.count() >= 1);
        QVERIFY(named.last().first().toString().isEmpty());
        // The display lost its profile since it was chosen.
        record.activeProfilePath.clear();
        // The path was cleared directly in the record, which sends no signal, so the page is told
        // to refresh by hand.
        page.onUpdateView(false);
        QCOMPARE(page.displayProfileLabel()->text(), QStringLiteral("(No active profile)"));
        QVERIFY(!page.standardComboBox()->isEnabled());
        // Index 4 follows the four standards at 0 to 3. Activating it in
        // standardTargetsOfferTheirReferences() hides the list of references.
        QCOMPARE(page.standardComboBox()->currentIndex(), 4);
        QCOMPARE(page.patchSetTypeComboBox()->count(), 3);
    }

    void standardTargetsOfferTheirReferences_data()
    {
        // The position in the page's standard combo box, used both to select the entry and as the
        // argument of its slot.
        QTest::addColumn<int>("standard");
        // How many characterisations the reference combo box should list for that standard; 0
        // makes the test stop before it looks at the first one.
        QTest::addColumn<int>("references");
        QTest::addColumn<QString>("first");
        QTest::newRow("ISO 12647-7 control strip") << 0 << 3 << "GRACoL 2006 Coated 1";
        QTest::newRow("media wedge") << 1 << 26 << "GRACoL 2006 Coated 1";
        QTest::newRow("IT8.7-4") << 2 << 3 << "GRACoL 2006 Coated 1";
        // Neither a workspace chart nor a built-in table: nothing to match a reference onto.
        QTest::newRow("IT8.7-3 without its chart") << 3 << 0 << "";
    }

    // A standard lists the characterisations of its reference and tries the first at once; without
    // that reference's measurement file the data set is refused.
    void standardTargetsOfferTheirReferences()
    {
        QFETCH(int, standard);
        QFETCH(int, references);
        QFETCH(QString, first);
        DisplayQAReferenceInfo record;
        DisplayQAReferenceModel model(&record, nullptr);
        os::RecordingMessageBoxAnswerer answers;
        DisplayQAReferenceView page(&model, nullptr, &ReferenceCharacterizations::names);
        QSignalSpy named(&page, &DisplayQAReferenceView::sgReferenceFileSelected);
        page.show();
        // Setting the index from code does not make QComboBox emit activated(), so the slot is
        // called as well, as if the user had picked the entry.
        page.standardComboBox()->setCurrentIndex(standard);
        page.on__standardComboBox_activated(standard);
        // Polled with the event loop running, so the list may also be filled after the slot has
        // returned.
        QTRY_COMPARE(page.referencesComboBox()->count(), references);
        QVERIFY(page.referencesComboBox()->isVisibleTo(&page));
        if (references == 0)
            return;
        QCOMPARE(page.referencesComboBox()->itemText(0), first);
        // Fetches the requests afresh at each call, which QTRY_VERIFY needs as it repeats the
        // check until the box has been asked or time runs out.
        const auto refused = [&answers] {
            const auto requests = answers.requests();
            return std::any_of(requests.begin(), requests.end(), [](const auto& request) {
                return request.text == QStringLiteral("Cannot accept data set.");
            });
        };
        QTRY_VERIFY(refused());
        // A refused reference must not be announced under its name. The emptiness test comes first
        // because last() needs at least one recorded signal.
        QVERIFY(named.isEmpty() || !named.last().first().toString().contains(first));
        page.on__standardComboBox_activated(4);
        QTRY_VERIFY(!page.referencesComboBox()->isVisibleTo(&page));
    }

    // With the characterisation's measurement file in the workspace, the media wedge's built-in
    // colours take its measurements and become the QA reference.
    void mediaWedgeTakesTheChosenReference()
    {
        WorkFlow::switchTo(eWorkflowType::DisplayQA);
        KeepStandard question;
        CxfWrapper::setCalibrationQuestion(&question);
        // The folder lies in the workspace, so it is asked for only after the workflow has been
        // switched.
        const QString folder = WorkspaceUtilities::referenceMeasurementsPath(1);
        QVERIFY(QDir().mkpath(folder));
        // The file's base name equals the first entry of the reference list, which is the one
        // tried as soon as the standard is activated. It is therefore written before the page
        // exists.
        const KcCT::PatchList_t measured =
            writeWedgeMeasurements(folder + QStringLiteral("GRACoL 2006 Coated 1.mxf"), 90, 7, 5);
        QVERIFY(!measured.isEmpty());

        DisplayQAReferenceInfo record;
        DisplayQAReferenceModel model(&record, nullptr);
        os::RecordingMessageBoxAnswerer answers;
        DisplayQAReferenceView page(&model, nullptr, &ReferenceCharacterizations::names);
        QSignalSpy named(&page, &DisplayQAReferenceView::sgReferenceFileSelected);
        // Holds only the latest condition: first the data set, then the illumination mode. Set 2
        // is the reference.
        QPair<int, int> lastCondition;
        connect(&page, &DisplayQAReferenceView::sgAnalysisConditionSelected, this,
                [&lastCondition](int set, KcCT::eIlluminationMode mode) {
                    lastCondition = {set, int(mode)};
                });
        page.show();
        const QString active = chooseProfiledDisplay(page);
        QVERIFY(!active.isEmpty());
        // The model has to find the profile at the very path the helper wrote it to.
        QCOMPARE(record.activeProfilePath, active);
        // The built-in chart's spectra are emissive readings; the wedge's reference was measured in M1.
        QTRY_COMPARE(lastCondition, qMakePair(2, int(KcCT::kIlluminationEmissive)));
        page.standardComboBox()->setCurrentIndex(1);
        page.on__standardComboBox_activated(1);
        // The standard was merely activated; the name arriving here shows that the page went on to
        // its first reference without being asked.
        QTRY_VERIFY(!named.isEmpty() && named.last().first().toString() == "GRACoL 2006 Coated 1");
        QCOMPARE(record.referencePatches.size(), measured.size());
        QCOMPARE(record.referenceName, QStringLiteral("GRACoL 2006 Coated 1"));
        // The data set is still 2, but the mode has moved from emissive to M1, the condition
        // writeWedgeMeasurements() stores.
        QCOMPARE(lastCondition, qMakePair(2, int(KcCT::kIlluminationM1)));
        // The question object is local to this test, so it is detached before it goes out of
        // scope.
        CxfWrapper::setCalibrationQuestion(nullptr);
    }

    // Dropped spot colours become the reference, each carrying its colour as an M2 measurement, and
    // the data analysis is told to read the reference in M2.
    void spotColoursAreTheReferenceInM2()
    {
        DisplayQAReferenceInfo record;
        DisplayQAReferenceModel model(&record, nullptr);
        os::RecordingMessageBoxAnswerer answers;
        DisplayQAReferenceView page(&model, CxfWrapper::instance(), nullptr);
        QPair<int, int> lastCondition;
        connect(&page, &DisplayQAReferenceView::sgAnalysisConditionSelected, this,
                [&lastCondition](int set, KcCT::eIlluminationMode mode) {
                    lastCondition = {set, int(mode)};
                });
        page.show();
        // A profiled display is chosen first, as the reference is shown through its active
        // profile.
        QVERIFY(!chooseProfiledDisplay(page).isEmpty());
        page.patchSetTypeComboBox()->setCurrentIndex(1);
        // Found by type, since the test has no accessor for the spot colour view inside the page.
        auto* spots = page.findChild<SpotColorPatchSetView*>();
        QVERIFY(spots);
        const double labs[2][3] = {{50, 20, -30}, {70, -10, 40}};
        KcColorVec_t colors;
        for (const auto& lab : labs) {
            int status = 0;
            colors.append(KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &status));
        }
        // The drop is delivered by calling the slot with two Lab colours, with no mouse events
        // involved.
        spots->on__spotDropAreaWidget_colorsDropped(colors);
        // Each KcColorCreate() above is matched by one release, made only once the drop has been
        // handled.
        for (KcColorRef color : colors)
            KcColorRelease(color);
        QCOMPARE(lastCondition, qMakePair(2, int(KcCT::kIlluminationM2)));
        QCOMPARE(record.referencePatches.size(), 2);
        for (const KcCT::Patch& patch : record.referencePatches) {
            KcCT::MeasuredColorValue* measured = nullptr;
            // Both the return value and the pointer are checked: the patch must report an M2
            // measurement and actually hand it over.
            QVERIFY(patch.measuredColor(int(KcCT::kIlluminationM2), measured) && measured);
        }
    }

    // A measurement file from outside the workspace is offered for copying into the QA reference
    // folder; the asset view is rebuilt only when the copy is there. It is the reference either way.
    void droppedReferenceIsOfferedToTheAssets_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::newRow("copied") << true;
        QTest::newRow("declined") << false;
    }

    void droppedReferenceIsOfferedToTheAssets()
    {
        QFETCH(bool, copy);
        WorkFlow::switchTo(eWorkflowType::DisplayQA);
        KeepStandard question;
        CxfWrapper::setCalibrationQuestion(&question);
        // A folder named after the program alone is no workspace: only the organisation's folder is.
        const QDir outside(m_home.filePath(QCoreApplication::applicationName()));
        QVERIFY(outside.mkpath(QStringLiteral(".")));
        // The two rows use different names, so a copy left in the assets by "copied" cannot make
        // the file seem present for "declined".
        const QString dropped = outside.filePath(copy ? "copied.mxf" : "declined.mxf");
        // Other numbers than in the media wedge test: patch 5 here is L* 75, a* 2, b* -1.
        const KcCT::PatchList_t measured = writeWedgeMeasurements(dropped, 80, 3, 4);
        QVERIFY(!measured.isEmpty());

        DisplayQAReferenceInfo record;
        DisplayQAReferenceModel model(&record, nullptr);
        DisplayQAReferenceView page(&model, nullptr, nullptr);
        QVERIFY(!chooseProfiledDisplay(page).isEmpty());
        // The spy and the connection below start after the display has been selected, so they
        // collect only what the drop brings about.
        QSignalSpy rebuilt(&page, &DisplayQAReferenceView::sgRebuildAssetView);
        // Every condition is kept, not just the last, because the closing loop has to show that
        // none of them addressed data set 1.
        QList<QPair<int, int>> conditions;
        connect(&page, &DisplayQAReferenceView::sgAnalysisConditionSelected, this,
                [&conditions](int set, KcCT::eIlluminationMode mode) {
                    conditions.append({set, int(mode)});
                });
        CopyQuestionAnswer answers(copy);
        page.onMeasurementDropped(dropped);
        // Waiting for the question also gives the event loop time to run, in case the drop is
        // handled after the slot returns.
        QTRY_COMPARE(answers.copyQuestions(), 1);
        const QString inAssets = QDir(WorkspaceUtilities::displayQAReferenceMeasurementsPath())
                                     .filePath(QFileInfo(dropped).fileName());
        // The same flag gives both outcomes: with Yes the file exists in the assets and one
        // rebuild is signalled, with No there is neither.
        QCOMPARE(QFileInfo::exists(inAssets), copy);
        QCOMPARE(rebuilt.count(), copy ? 1 : 0);
        if (copy)
            QCOMPARE(rebuilt.first().first().value<eWorkflowType>(), eWorkflowType::DisplayQA);
        // Checked for both rows, since declining the copy must not cost the user the reference.
        QCOMPARE(record.referencePatches.size(), measured.size());
        CxfWrapper::setCalibrationQuestion(nullptr);
        // The reference, data set B, is read in the condition of the chart the file held; data set A
        // stays the display's own measurement.
        TestChartInfo chart;
        int version = 0;
        // The file is loaded a second time into an empty chart, so that the expected condition
        // comes from the file and not from the page under test.
        std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFile(dropped, version));
        QVERIFY(file && file->load(chart, int(eWorkflowType::DisplayQA)));
        // Without this, an unknown condition in the file could match an equally unknown one sent
        // by the page.
        QVERIFY(chart.selectedMeasurementCondition() != int(KcCT::kIlluminationUnknown));
        QVERIFY(conditions.contains(qMakePair(2, chart.selectedMeasurementCondition())));
        for (const auto& condition : conditions)
            QVERIFY2(condition.first != 1, qPrintable(QString::number(condition.second)));
    }

    // With a display profiling workflow active, a drop must not even start the update animation.
    // The path is only a name: nothing in this class writes that file.
    void droppedFilesOutsideAQAAreIgnored()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, TestChartColorSpace(0));
        DisplayQAReferenceInfo record;
        DisplayQAReferenceModel model(&record, nullptr);
        DisplayQAReferenceView page(&model, nullptr, nullptr);
        QSignalSpy animated(&page, &DisplayQAReferenceView::sgAnimateUpdate);
        page.onMeasurementDropped(m_home.filePath("reference.mxf"));
        QCOMPARE(animated.count(), 0);
        // The workflow type is process-wide, so display QA is set again for the tests that follow.
        WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, TestChartColorSpace(0));
    }

    // The expected columns are the whole part of the patch count's square root plus one: 10 gives
    // 3 + 1 = 4, and 16 gives 4 + 1 = 5 although 4 by 4 would hold it. Columns times cell size is
    // 10000 in each row, as in 4 times 2500.
    void previewGrid_data()
    {
        QTest::addColumn<int>("patches");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cell");
        QTest::newRow("1") << 1 << 2 << 5000;
        QTest::newRow("10") << 10 << 4 << 2500;
        QTest::newRow("16") << 16 << 5 << 2000;
        QTest::newRow("24") << 24 << 5 << 2000;
    }

    void previewGrid()
    {
        QFETCH(int, patches);
        QFETCH(int, columns);
        QFETCH(int, cell);
        // The function is static and returns columns and cell size as a pair, so no page is
        // needed.
        QCOMPARE(DisplayQAMeasurementView::previewGrid(patches), qMakePair(columns, cell));
    }

    // The instrument's calibration panel takes the preview's place while the instrument wants
    // calibrating, and Re-calibrate brings it back once it is calibrated.
    void measurementPageShowsTheCalibrationPanelWhenNeeded()
    {
        DisplayQAReferenceInfo record;
        DisplayQAMeasurementModel model(&record, nullptr);
        FullScreenStackedWidget sequence(nullptr, nullptr);
        DisplayQAMeasurementView page(&model, &sequence);
        QVERIFY(!page.showsCalibrationPanel());
        // The calibration state is reported by calling the slot, so the test needs no instrument:
        // false means calibration is wanted, true that it is done.
        page.onDeviceCalibrationChanged(false);
        QVERIFY(page.showsCalibrationPanel());
        page.onDeviceCalibrationChanged(true);
        QVERIFY(!page.showsCalibrationPanel());
        QCOMPARE(page.recalibrateButton()->text(), QStringLiteral("Re-calibrate"));
        // The state is still "calibrated" here, so it is the button alone that brings the panel
        // back.
        page.recalibrateButton()->click();
        QVERIFY(page.showsCalibrationPanel());

        auto* icon = page.findChild<QLabel*>(QStringLiteral("lblDisplayMeasurementIcon"));
        QVERIFY(icon && !icon->pixmap(Qt::ReturnByValue).isNull());

        auto* instrument = page.findChild<QPushButton*>(QStringLiteral("instrumentButton"));
        auto* section = page.findChild<QWidget*>(QStringLiteral("measurementInstrumentWidget"));
        // The button starts checked with its section open; the first click closes the section and
        // the second opens it again.
        QVERIFY(instrument && section && instrument->isChecked());
        instrument->click();
        // isHidden() is used because the page is never shown: isVisible() would be false for the
        // section whether it was open or not.
        QVERIFY(section->isHidden());
        instrument->click();
        QVERIFY(!section->isHidden());
    }

    void measurementPageIconFollowsTheWorkflow_data()
    {
        // The numbers are cast to eWorkflowType in the test; 12 and 2 expect the same projector
        // picture.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("picture");
        QTest::newRow("display QA") << 10 << ":/Nqg2style/workflowbuttons/Display-Measurement-75x75.png";
        QTest::newRow("projector QA") << 12 << ":/ProjectorLarge.png";
        QTest::newRow("projector profile") << 2 << ":/ProjectorLarge.png";
    }

    // The projector workflows show the projector on the page.
    void measurementPageIconFollowsTheWorkflow()
    {
        QFETCH(int, type);
        QFETCH(QString, picture);
        // Remembered so the last line can restore it. The colour space is passed through unchanged
        // both times.
        const eWorkflowType before = WorkflowModel::workflowType();
        WorkflowModel::setWorkflowType(eWorkflowType(type), WorkflowModel::colorSpace());
        DisplayQAReferenceInfo record;
        DisplayQAMeasurementModel model(&record, nullptr);
        FullScreenStackedWidget sequence(nullptr, nullptr);
        DisplayQAMeasurementView page(&model, &sequence);
        page.show();
        auto* icon = page.findChild<QLabel*>(QStringLiteral("lblDisplayMeasurementIcon"));
        // Compared as images, because QPixmap has no comparison of contents.
        const QImage expected = QPixmap(picture).toImage();
        // Two null images compare as equal, so a picture that failed to load must be ruled out
        // first.
        QVERIFY(!expected.isNull());
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(), expected);
        page.hide();
        WorkflowModel::setWorkflowType(before, WorkflowModel::colorSpace());
    }

    void acceleratedRowWithEitherSpectrophotometer_data()
    {
        QTest::addColumn<QString>("revision");
        // The simulated unit's revision decides its generation: "B" is expected to be first, "E"
        // second.
        QTest::addColumn<bool>("switchable");
        QTest::newRow("first generation") << "B" << false;
        QTest::newRow("second generation") << "E" << true;
    }

    // With a spectrophotometer of either generation the page offers the accelerated mode, and keeps
    // it offered once the instrument reports online; only the second generation takes the choice.
    void acceleratedRowWithEitherSpectrophotometer()
    {
        QFETCH(QString, revision);
        QFETCH(bool, switchable);
        const SpectrophotometerDisplayInstrument spectrophotometer;
        QCOMPARE(DeviceSettings::instance()->displayDeviceType(), int(DeviceSettings::OculanKind));
        CorvaneSim::World& world = CorvaneSim::World::instance();
        // Set before the unit is plugged in, so that it applies to the whole connection.
        world.setTimeScale(0);
        CorvaneDevice::DeviceCenter::distributedCenter();
        auto* unit = static_cast<CorvaneSim::OculanUnit*>(world.plug(QStringLiteral("Oculan")));
        unit->setRevision(revision);
        // The next row plugs its own unit into the program as this row found it, even after a failure.
        const auto restore = qScopeGuard([&] {
            WorkflowSettings::instance()->setFastModeOn(false);
            unit->unplug();
            world.settle();
        });
        auto* controller = dynamic_cast<CorvaneDevice::OculanDeviceController*>(
            CorvaneDevice::DeviceController::controllerForName("Oculan"));
        // The cast gives null for a missing controller or one of another kind, so this precedes
        // every use of it.
        QVERIFY(controller);
        QTRY_VERIFY(controller->isOnline());
        QCOMPARE(controller->isSecondGeneration(), switchable);
        // Starting from off means that fast mode being on later can only result from the click.
        WorkflowSettings::instance()->setFastModeOn(false);
        {
            DisplayQAReferenceInfo record;
            DisplayQAMeasurementModel model(&record, nullptr);
            FullScreenStackedWidget sequence(nullptr, nullptr);
            DisplayQAMeasurementView page(&model, &sequence);
            // Created before show(), so an online signal sent while the page is being shown is
            // recorded too.
            QSignalSpy online(page.measurementPanel(), &DeviceDisplayMeasurementBase::sgDeviceOnline);
            page.show();
            auto* row = page.findChild<QWidget*>(QStringLiteral("acceleratedModeWidget"));
            QVERIFY(row && row->isVisible());
            QTRY_VERIFY(!online.isEmpty());
            // Checked again after the online report, which must not take the row away for a first
            // generation unit.
            QVERIFY(row->isVisible());
            // The box is clicked for both generations: with "E" the model's fast mode must turn
            // on, with "B" it must stay off.
            page.findChild<QCheckBox*>(QStringLiteral("chbAcceleratedMode"))->click();
            world.settle();
            QCOMPARE(model.fastMode(), switchable);
            // Only the second generation controller has an accelerated mode to read; for "B" the
            // cast gives null and the check is skipped.
            if (auto* second = dynamic_cast<CorvaneDevice::OculanGen2DeviceController*>(controller))
                QCOMPARE(second->isAcceleratedMode(), switchable);
            page.hide();
        }
    }

private:
    // One home for the whole run, shared by all tests and rows, which is why the files written
    // into it have distinct names.
    TemporaryHome m_home;
};

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestDisplayQAPages)
#include "tst_display_qa_pages.moc"
