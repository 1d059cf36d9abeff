// The printer profile step with real builds on the worker: charts of two
// groups measured on a spectral printer model, the page's create with its
// one-second progress, the stop, the hot-folder copy, the profile judged
// with lcms2 (ink limit at every node of the inverse table, colour errors
// against the printer model), the embedded measurements read back, the
// black-and-white looks and the names made safe before any path is built.
#include "ChartSheet.h"
#include "KeepStandard.h"
#include "PrinterProfileJudge.h"
#include "TemporaryHome.h"
#include "services/Utilities.h"
#include <QRegularExpression>

#include "assets/StringsFactory.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "cxf/Cxf3ProfileFile.h"
#include "cxf/CxfWrapper.h"
#include "printer/profilepage/PrinterIccProfileModel.h"
#include "printer/profilepage/PrinterIccProfileView.h"
#include "printer/profilepage/PrinterProfilePageSet.h"
#include "profilepages/IccProfileForm.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/WorkflowSettings.h"
#include "shell/WorkflowTypeResets.h"
#include "shell/pages/PageRegistry.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowModel.h"

#include "os/RecordingMessageBoxAnswerer.h"
#include "widgets/ScriptedAnswerer.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <lcms2.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

constexpr int kM2 = 2;
constexpr double kInkLimit = 300.0;

using PrinterProfileJudge::printed;

KcCT::Patch measuredPatch(const QVector<double>& cmyk)
{
    KcCT::Patch patch;
    patch.addTargetColor(KcCT::CmykColorValue(cmyk));
    patch.addMeasurement(kM2, new KcCT::SpectralColorValue(printed(cmyk), 1));
    return patch;
}

// The first chart: a five-level grid of the inks within the ink limit.
KcCT::PatchList_t coreChart()
{
    KcCT::PatchList_t patches;
    const double levels[] = {0, 25, 50, 75, 100};
    for (double c : levels)
        for (double m : levels)
            for (double y : levels)
                for (double k : levels)
                    if (c + m + y + k <= kInkLimit)
                        patches.append(measuredPatch({c, m, y, k}));
    return patches;
}

// The second chart: device values drawn from a seeded generator, as the
// optimised chart adds patches between the grid's.
KcCT::PatchList_t secondaryChart(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> amount(0.0, 100.0);
    KcCT::PatchList_t patches;
    while (patches.size() < count) {
        const QVector<double> cmyk{amount(random), amount(random), amount(random), amount(random)};
        if (std::accumulate(cmyk.begin(), cmyk.end(), 0.0) <= kInkLimit)
            patches.append(measuredPatch(cmyk));
    }
    return patches;
}

using Form = IccProfileForm;

// The page exposes its designer form to the test as the base page does.
class Page : public PrinterIccProfileView
{
public:
    using PrinterIccProfileView::PrinterIccProfileView;
    const Form& ui() const { return form(); }
};

struct Fixture
{
    Fixture()
    {
        chart.setExtraInkColorInfo(&plusN, false);
        chart.setColorSpace(1);
        chart.setSelectedMeasurementCondition(kM2);
        chart.setPrinterName(QStringLiteral("Proof Printer"));
        chart.setPaperDescription(QStringLiteral("Semi Matte"));
        settings.setDefaults(true);
        settings.setColorSpace(1);
        settings.setInkLimit(kInkLimit);
        // The large tables keep the build on the worker for several ticks of the page's timer.
        settings.setAtoBTableSize(2);
        settings.setBtoATableSize(2);
        settings.setEnableCxfData(true);
        lighting = KcCT::ViewingIlluminant(1);
    }

    PlusNColorInfo plusN;
    TestChartInfo chart;
    ProfileSettingsInfo settings;
    LightingInfo lighting;
    OBCInfo obc;
};

// A picture of the page for the documentation, when a folder is named for it.
void keepPicture(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

// The profile step's page as the main window makes it, from the factory's records.
struct ProfilePageInWindow
{
    // The records are registered before the factory is made, as the program does.
    struct Registered
    {
        Registered() { PrinterProfilePageSet::registerModels(); }
    };

    ProfilePageInWindow()
    {
        page = qobject_cast<PrinterIccProfileView*>(pages.page(eWorkflowStep::IccProfile, &host));
    }
    Registered registered;
    ModelFactory factory{nullptr, nullptr};
    PageRegistry pages{&factory};
    QWidget host;
    PrinterIccProfileView* page = nullptr;
};

class TestPrinterProfilePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void createsTheProfileWithProgress();
    void stoppedBuildReportsACancel();
    void progressStartsOnlyWithABuild();
    void namesAreMadeSafe_data();
    void namesAreMadeSafe();
    void aNewChartForgetsTheProposedName();
    void proposedNameKeepsItsStamp_data();
    void proposedNameKeepsItsStamp();
    void aLongProposedNameShowsFromItsStart();
    void blackAndWhiteLooks();
    void blackAndWhitePrintTakesItsLook();
    void profilesFromFiles_data();
    void profilesFromFiles();
    void homeLetsGoOfTheGamuts();
    void hotFolderRemoval();
    void hotFolderAddition_data();
    void hotFolderAddition();
    void followUpWorkflows();
    void readiness();
    void aConditionTheChartLacksIsNamedFirst_data();
    void aConditionTheChartLacksIsNamedFirst();
    void mainWindowShowsThePage();
    void aNewWorkflowsPageShowsItsDevice_data();
    void aNewWorkflowsPageShowsItsDevice();

private:
    TemporaryHome m_home;
    KeepStandard m_keepStandard;
    QString m_hotFolder;
};

void TestPrinterProfilePage::initTestCase()
{
    QVERIFY(m_home.isValid());
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    CxfWrapper::setCalibrationQuestion(&m_keepStandard);
    m_hotFolder = m_home.filePath(QStringLiteral("hot"));
    QVERIFY(QDir().mkpath(m_hotFolder));
}

void TestPrinterProfilePage::init()
{
    WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(1));
    WorkflowModel::setWorkflowStep(eWorkflowStep::IccProfile);
    WorkflowSettings* prefs = WorkflowSettings::instance();
    prefs->setSaveToSystemFolder(false);
    prefs->setSaveToUserFolder(false);
    prefs->setHotFolders({StringsFactory::instance()->none, m_hotFolder});
    prefs->setLastHotFolderSelected(m_hotFolder);
    for (const QString& file : QDir(m_hotFolder).entryList(QDir::Files))
        QFile::remove(QDir(m_hotFolder).filePath(file));
}

void TestPrinterProfilePage::createsTheProfileWithProgress()
{
    Fixture f;
    f.chart.setCorePatches(coreChart());
    f.chart.setSecondaryPatches(secondaryChart(150, 25));
    const int coreCount = f.chart.coreCount();
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    Page page(&model);
    page.resize(1076, 788);
    page.show();
    QVERIFY(model.isReadyToMakeProfile());
    // A window beside the program's, such as the instrument panel, is the active one.
    QWidget beside;
    beside.show();
    beside.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &beside);
    os::RecordingMessageBoxAnswerer answers;
    QSignalSpy finished(&model, &IccProfileModel::sgProfileCreationFinish);
    QSignalSpy progress(&page, &IccProfileView::sgUpdateProgressValue);
    QSignalSpy meta(&page, &IccProfileView::sgUpdateMetaInfo);
    QSignalSpy green(&page, &PrinterIccProfileView::sgWorkflowStepSetGreen);
    page.ui().profileNameLineEdit->setText(QStringLiteral("Proof_SemiMatte.icm"));
    page.ui().createProfileButton->click();
    QVERIFY(page.isProgressTimerRunning());
    QVERIFY(page.ui().cancelProfileButton->isVisible());
    QVERIFY(finished.wait(600000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), true);
    QCOMPARE(finished.first().at(2).toInt(), 0);
    QVERIFY(!page.isProgressTimerRunning());
    QCOMPARE(green.last().at(1).toBool(), true);
    // Each tick of the build shows its share done, which never falls back.
    QVector<int> values;
    for (const QList<QVariant>& tick : progress)
        if (tick.at(0).toInt() >= 0)
            values << tick.at(0).toInt();
    QVERIFY2(!values.isEmpty(), "no progress tick during the build");
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QVERIFY(values.last() <= 100);
    QCOMPARE(meta.first().at(0).toString(), QStringLiteral("%1%").arg(values.first()));
    QCOMPARE(progress.last().at(0).toInt(), -1);
    const int created = answers.captions().indexOf(QStringLiteral("Profile Created"));
    QVERIFY(created >= 0);
    // The box stands over the program's window, not over the window beside it.
    QCOMPARE(answers.requests().at(created).parent, page.window());

    // The profile lies in the hot folder under the name typed.
    const QString path = QDir(m_hotFolder).filePath(QStringLiteral("Proof_SemiMatte.icm"));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(model.profilePath(), path);
    QCOMPARE(page.ui().profileNameLineEdit->text(), QStringLiteral("Proof_SemiMatte.icm"));
    QCOMPARE(model.getChartTitle(), QStringLiteral("Proof_SemiMatte"));
    QCOMPARE(page.ui().profileViewStackedWidget->currentWidget(), page.ui().optionsPage);
    QVERIFY(!page.ui().createProfileButton->isEnabled());

    // The page shows the gamut of the measurements the profile carries, and
    // they are both charts' under their groups.
    QCOMPARE(page.gamutList().size(), 1);
    keepPicture(&page, "printer-profile-page.png");
    int version = 0;
    std::unique_ptr<Cxf3ProfileFile> file(openProfileFileFromProfile(path, version));
    QVERIFY(file);
    TestChartInfo back;
    QVERIFY(file->load(back, int(eWorkflowType::TavikPrinterProfile)));
    QCOMPARE(back.coreCount(), coreCount);
    QCOMPARE(back.secondaryCount(), 150);
    QVERIFY(back.hasMeasurementsOfCondition(kM2));

    // lcms2 opens and evaluates it.
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    QCOMPARE(cmsGetColorSpace(profile), cmsSigCmykData);
    QCOMPARE(cmsGetDeviceClass(profile), cmsSigOutputClass);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM forward =
        cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_ABSOLUTE_COLORIMETRIC, 0);
    cmsHTRANSFORM inverse =
        cmsCreateTransform(lab, TYPE_Lab_DBL, profile, TYPE_CMYK_DBL, INTENT_PERCEPTUAL, 0);
    QVERIFY(forward && inverse);

    // The ink limit holds at every node of the inverse tables.
    QVERIFY(cmsIsTag(profile, cmsSigBToA0Tag));
    const double worst = PrinterProfileJudge::worstInverseTableInk(profile);
    QVERIFY2(worst > 0.0 && worst <= kInkLimit + 0.5, qPrintable(QString::number(worst)));

    // Colour errors of the forward table against the printer on device
    // values it never measured.
    const PrinterProfileJudge::Errors errors =
        PrinterProfileJudge::errorsAgainstPrinter(forward, kInkLimit, 1000, 2025);
    const double mean = errors.mean;
    const double p95 = errors.p95;
    qInfo("dE00 against the printer model on %d fresh device values: mean %.2f, 95th percentile %.2f",
          errors.count, mean, p95);
    QVERIFY2(mean < 1.0 && p95 < 2.0, qPrintable(QStringLiteral("mean %1 p95 %2").arg(mean).arg(p95)));
    cmsDeleteTransform(forward);
    cmsDeleteTransform(inverse);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
}

void TestPrinterProfilePage::stoppedBuildReportsACancel()
{
    Fixture f;
    f.chart.setCorePatches(coreChart());
    f.chart.setSecondaryPatches(secondaryChart(50, 7));
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    Page page(&model);
    page.show();
    os::RecordingMessageBoxAnswerer answers;
    QSignalSpy finished(&model, &IccProfileModel::sgProfileCreationFinish);
    QSignalSpy saved(&model, &PrinterIccProfileModel::sgProfileSaved);
    page.ui().profileNameLineEdit->setText(QStringLiteral("stopped"));
    page.ui().createProfileButton->click();
    QVERIFY(model.isCreatingProfile());
    page.ui().cancelProfileButton->click();
    QVERIFY(!page.isProgressTimerRunning());
    QVERIFY(finished.wait(600000));
    QCOMPARE(finished.first().at(0).toBool(), false);
    QCOMPARE(finished.first().at(2).toInt(), 53);
    QCOMPARE(saved.first().at(0).toInt(), 53);
    QVERIFY(!answers.captions().contains(QStringLiteral("Profile Created")));
    QVERIFY(QDir(m_hotFolder).entryList(QDir::Files).isEmpty());
    QVERIFY(model.profilePath().isEmpty());
    QVERIFY(page.ui().createProfileButton->isVisible() && page.ui().createProfileButton->isEnabled());
    QVERIFY(!page.ui().cancelProfileButton->isVisible());
    QCOMPARE(page.ui().profileViewStackedWidget->currentWidget(), page.ui().profileNotGenPage);
}

void TestPrinterProfilePage::progressStartsOnlyWithABuild()
{
    Fixture f;
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    Page page(&model);
    page.show();
    os::RecordingMessageBoxAnswerer answers;
    // Without measurements the base refuses the build, and no timer runs.
    QVERIFY(!model.isReadyToMakeProfile());
    QMetaObject::invokeMethod(&page, "on_createProfileButton_clicked");
    QVERIFY(!page.isProgressTimerRunning());
    QVERIFY(!model.isCreatingProfile());
    // A tick outside the kinds that report progress shows nothing but 0.
    WorkflowModel::setWorkflowType(eWorkflowType::StralePrinterProfile, TestChartColorSpace(1));
    QSignalSpy progress(&page, &IccProfileView::sgUpdateProgressValue);
    QSignalSpy meta(&page, &IccProfileView::sgUpdateMetaInfo);
    page.onTimeout();
    QCOMPARE(progress.takeFirst().at(0).toInt(), 0);
    QCOMPARE(meta.takeFirst().at(0).toString(), QStringLiteral("0%"));
}

void TestPrinterProfilePage::namesAreMadeSafe_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "Proof_Semi.icc"
                           << "Proof_Semi.icc";
    QTest::newRow("parent folders") << "../../etc/passwd"
                                    << "etcpasswd";
    QTest::newRow("dots inside") << "a..b...c.icm"
                                 << "a.b.c.icm";
    QTest::newRow("absolute") << "/tmp/x/../y"
                              << "tmpx.y";
    QTest::newRow("back slashes") << "C:\\Users\\p.icm"
                                  << "CUsersp.icm";
    QTest::newRow("too long") << QString(70, QLatin1Char('n')) + ".icm"
                              << QString(60, QLatin1Char('n')) + ".icm";
}

void TestPrinterProfilePage::namesAreMadeSafe()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Fixture f;
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    model.setProfileName(typed);
    QCOMPARE(model.profileName(), stored);
    // The build's temporary path is the build folder and the plain name.
    QSignalSpy finished(&model, &IccProfileModel::sgProfileCreationFinish);
    os::RecordingMessageBoxAnswerer answers;
    model.createProfile(typed);
    QVERIFY(finished.wait(30000));
    QCOMPARE(QFileInfo(model.tempProfilePath()).fileName(), model.profileFileName());
    QVERIFY(!model.profileFileName().contains(QLatin1Char('/')));
    QVERIFY(!model.tempProfilePath().contains(QLatin1String("..")));
    QVERIFY(model.profileFileName().startsWith(QFileInfo(stored).completeBaseName()));
}

// A new printer or a new number of patches makes a new chart, whose profile is not the one named
// for the old chart.
void TestPrinterProfilePage::aNewChartForgetsTheProposedName()
{
    Fixture f;
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    model.setProfileName(QStringLiteral("Glossy.icm"));
    QCOMPARE(f.settings.getProfileFilename(), QStringLiteral("Glossy.icm"));
    model.onPrinterNameChanged();
    QVERIFY(f.settings.getProfileFilename().isEmpty());
    model.setProfileName(QStringLiteral("Glossy.icm"));
    model.onPatchCountChosen();
    QVERIFY(f.settings.getProfileFilename().isEmpty());
    // The page then proposes the default name of the new chart.
    QVERIFY(model.profileName() != QStringLiteral("Glossy.icm"));
}

void TestPrinterProfilePage::proposedNameKeepsItsStamp_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("taken");
    QTest::newRow("short queue") << "Proof Printer"
                                 << "Semi Matte" << false;
    QTest::newRow("long queue") << "Simulated printer CMYK PostScript"
                                << "Default Paper" << false;
    QTest::newRow("long queue, name taken") << "Simulated printer CMYK PostScript"
                                            << "Default Paper" << true;
    QTest::newRow("no queue") << ""
                              << "Default Paper" << false;
    QTest::newRow("neither queue nor paper") << ""
                                             << "" << false;
}

// The proposed name is the queue and paper with the date and time; a long queue is shortened, never the
// stamp, a part not known is left out with its "_", and a counter comes only where a file of that name
// exists.
void TestPrinterProfilePage::proposedNameKeepsItsStamp()
{
    QFETCH(QString, printer);
    QFETCH(QString, paper);
    QFETCH(bool, taken);
    Fixture f;
    f.chart.setPrinterName(printer);
    f.chart.setPaperDescription(paper);
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    QStringList known{printer, paper};
    known.removeAll(QString());
    const QString prefix = known.join(QLatin1Char('_'));
    const QRegularExpression own(QStringLiteral("^") + QRegularExpression::escape(prefix.left(30)) +
                                 (prefix.isEmpty() ? QString() : QStringLiteral(".*_")) +
                                 QStringLiteral("\\d{8}_\\d{4}(_2)?\\.icm$"));
    QString name = model.profileName();
    QVERIFY2(own.match(name).hasMatch(), qPrintable(name));
    QVERIFY2(!name.endsWith(QLatin1String("_2.icm")), qPrintable(name));
    if (taken) {
        QFile file(QDir(m_hotFolder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        model.clearProfileName();
        const QString first = name;
        name = model.profileName();
        QVERIFY2(name != first && own.match(name).hasMatch(), qPrintable(name));
    }
    QVERIFY2(QFileInfo(name).completeBaseName().size() <= 60, qPrintable(name));
    QCOMPARE(Utilities::cleanProfileFileName(name), name);
}

// The page proposes the printer's and paper's name with the date, wider than the field at the
// smallest window, and selects it for typing over: the field shows the name from its start, where the
// printer's name is, not its stamp and extension.
void TestPrinterProfilePage::aLongProposedNameShowsFromItsStart()
{
    Fixture f;
    f.chart.setPrinterName(QStringLiteral("Simulated printer CMYK PostScript"));
    f.chart.setPaperDescription(QStringLiteral("Default"));
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    Page page(&model);
    page.resize(700, 640);
    page.show();
    page.onUpdateView();
    QLineEdit* field = page.ui().profileNameLineEdit;
    QCOMPARE(field->text(), model.profileName());
    QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->width(),
             qPrintable(QString::number(field->width())));
    QCOMPARE(field->selectedText(), field->text());
    QCOMPARE(field->cursorPosition(), 0);
}

void TestPrinterProfilePage::blackAndWhiteLooks()
{
    WorkflowModel::setWorkflowType(eWorkflowType::TavikBWPrinterProfile, TestChartColorSpace(1));
    Fixture f;
    f.chart.setCorePatches(coreChart());
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    // The program's four looks reach the workspace's folder, then "None".
    QStringList styles = model.bwStyles();
    QCOMPARE(styles.size(), 5);
    QCOMPARE(styles.last(), StringsFactory::instance()->none);
    styles.removeLast();
    styles.sort();
    QCOMPARE(styles,
             (QStringList{"Cold Tone.icc", "High Contrast.icc", "Sepia Tone.icc", "Standard BW.icc"}));
    Page page(&model);
    page.show();
    QVERIFY(page.ui().styleSelectionCb->isVisible());
    QCOMPARE(page.ui().styleSelectionCb->count(), 5);
    QCOMPARE(page.ui().styleSelectionCb->currentText(), QStringLiteral("Standard BW"));
    QCOMPARE(f.settings.getBWStyleName(), QStringLiteral("Standard BW.icc"));

    // Each look is an abstract L*a*b* profile with its own grey.
    const auto through = [](const QString& look, cmsCIELab in) {
        const QString path = WorkspaceUtilities::bwProfilesPath() + look;
        cmsHPROFILE abstract = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
        cmsCIELab out{-1, -1, -1};
        if (!abstract || cmsGetDeviceClass(abstract) != cmsSigAbstractClass)
            return out;
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        cmsHPROFILE chain[3] = {lab, abstract, lab};
        cmsHTRANSFORM t = cmsCreateMultiprofileTransform(chain, 3, TYPE_Lab_DBL, TYPE_Lab_DBL,
                                                         INTENT_RELATIVE_COLORIMETRIC, 0);
        if (t) {
            cmsDoTransform(t, &in, &out, 1);
            cmsDeleteTransform(t);
        }
        cmsCloseProfile(lab);
        cmsCloseProfile(abstract);
        return out;
    };
    const cmsCIELab red{50, 60, 40};
    const cmsCIELab standard = through(QStringLiteral("Standard BW.icc"), red);
    QVERIFY(std::abs(standard.L - 50) < 1 && std::hypot(standard.a, standard.b) < 1);
    const cmsCIELab sepia = through(QStringLiteral("Sepia Tone.icc"), red);
    QVERIFY(sepia.b > 8 && sepia.a > 0);
    const cmsCIELab cold = through(QStringLiteral("Cold Tone.icc"), red);
    QVERIFY(cold.b < -5);
    const cmsCIELab contrast = through(QStringLiteral("High Contrast.icc"), cmsCIELab{25, 0, 0});
    QVERIFY(contrast.L < 22 && std::hypot(contrast.a, contrast.b) < 1);
    const cmsCIELab white = through(QStringLiteral("Sepia Tone.icc"), cmsCIELab{100, 0, 0});
    QVERIFY(std::abs(white.L - 100) < 1 && std::hypot(white.a, white.b) < 1);

    // Outside the black-and-white kind the box stays hidden.
    WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(1));
    page.onUpdateView();
    QVERIFY(!page.ui().styleSelectionCb->isVisible());
}

void TestPrinterProfilePage::blackAndWhitePrintTakesItsLook()
{
    // The black-and-white kind builds with the look chosen on the page: a
    // saturated colour comes out grey, and the ink limit still holds.
    WorkflowModel::setWorkflowType(eWorkflowType::TavikBWPrinterProfile, TestChartColorSpace(1));
    Fixture f;
    f.settings.setAtoBTableSize(0);
    f.settings.setBtoATableSize(0);
    f.chart.setCorePatches(coreChart());
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    Page page(&model);
    page.show();
    QCOMPARE(f.settings.getBWStyleName(), QStringLiteral("Standard BW.icc"));
    os::RecordingMessageBoxAnswerer answers;
    QSignalSpy finished(&model, &IccProfileModel::sgProfileCreationFinish);
    page.ui().profileNameLineEdit->setText(QStringLiteral("grey.icc"));
    page.ui().createProfileButton->click();
    QVERIFY(finished.wait(600000));
    QCOMPARE(finished.first().at(2).toInt(), 0);
    const QString path = QDir(m_hotFolder).filePath(QStringLiteral("grey.icc"));
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    const double worst =
        PrinterProfileJudge::worstNodeInk(static_cast<cmsPipeline*>(cmsReadTag(profile, cmsSigBToA0Tag)));
    QVERIFY2(worst > 0.0 && worst <= kInkLimit + 0.5, qPrintable(QString::number(worst)));
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toInk = cmsCreateTransform(lab, TYPE_Lab_DBL, profile, TYPE_CMYK_DBL, INTENT_PERCEPTUAL, 0);
    cmsHTRANSFORM back =
        cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    QVERIFY(toInk && back);
    const cmsCIELab red{50, 45, 30};
    double cmyk[4] = {0, 0, 0, 0};
    cmsCIELab printedRed;
    cmsDoTransform(toInk, &red, cmyk, 1);
    cmsDoTransform(back, cmyk, &printedRed, 1);
    QVERIFY2(std::hypot(printedRed.a, printedRed.b) < 4.0,
             qPrintable(QStringLiteral("%1 %2 %3").arg(printedRed.L).arg(printedRed.a).arg(printedRed.b)));
    cmsDeleteTransform(toInk);
    cmsDeleteTransform(back);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
}

void TestPrinterProfilePage::profilesFromFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("no profile") << QStringLiteral(TINTORRA_BIN_DIR "/Profiles/missing.icc")
                                << "Unsupported profile type.";
    // A profile of another maker gives its gamut from its forward table.
    QTest::newRow("another maker's") << QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc")
                                     << QString();
}

void TestPrinterProfilePage::profilesFromFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    Fixture f;
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    Page page(&model);
    os::RecordingMessageBoxAnswerer answers;
    QCOMPARE(page.loadProfileFromFile(path, true), message.isEmpty());
    QCOMPARE(page.gamutList().size(), message.isEmpty() ? 1 : 0);
    if (message.isEmpty())
        return;
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().caption, QStringLiteral("Profile loading error"));
    QCOMPARE(answers.requests().first().text, message);
}

// Back on the landing page the gamuts the page drew are let go of: the next workflow draws its own.
void TestPrinterProfilePage::homeLetsGoOfTheGamuts()
{
    Fixture f;
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    Page page(&model);
    page.setObjectName(QStringLiteral("PrinterIccProfileView"));
    QVERIFY(page.loadProfileFromFile(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc"), true));
    QCOMPARE(page.gamutList().size(), 1);
    const QStringList refused = WorkflowTypeResets::release(
        [&page](const QString& name) { return name == page.objectName() ? &page : nullptr; });
    QCOMPARE(refused, QStringList());
    QVERIFY(page.gamutList().isEmpty());
}

void TestPrinterProfilePage::hotFolderRemoval()
{
    Fixture f;
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    Page page(&model);
    page.show();
    QCOMPARE(page.ui().cbHotFolder->currentText(), m_hotFolder);
    QVERIFY(page.ui().btnHotFolferMinus->isEnabled());
    page.ui().btnHotFolferMinus->click();
    QCOMPARE(model.hotFolders(), QStringList{StringsFactory::instance()->none});
    QVERIFY(!model.isHotFolderEnabled());
    QVERIFY(!page.ui().btnHotFolferMinus->isEnabled());
    QVERIFY(!page.ui().hotFolderWarning->isVisible());
}

void TestPrinterProfilePage::hotFolderAddition_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("writable") << true;
    QTest::newRow("read-only") << false;
}

void TestPrinterProfilePage::hotFolderAddition()
{
    QFETCH(bool, writable);
    // No file can be made in /proc, whoever runs the test.
    const QString folder = writable ? m_home.filePath(QStringLiteral("proofs")) : QStringLiteral("/proc");
    QVERIFY(QDir().mkpath(folder));
    Fixture f;
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    Page page(&model);
    page.show();
    ScriptedAnswerer dialogs;
    dialogs.onDialog = [&folder](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        files->selectFile(folder);
        dialog->setResult(QDialog::Accepted);
    };
    os::RecordingMessageBoxAnswerer answers;
    page.ui().btnHotFolferPlus->click();
    QCOMPARE(dialogs.dialogsRun, 1);
    if (writable) {
        QVERIFY(answers.requests().isEmpty());
        QVERIFY(model.hotFolders().contains(folder));
        QCOMPARE(model.getHotFolderPath(), folder);
        QCOMPARE(page.ui().cbHotFolder->currentText(), folder);
    } else {
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(
            answers.requests().first().text,
            QStringLiteral("The selected folder is not writable. Profile can not be saved to this folder."));
        QVERIFY(!model.hotFolders().contains(folder));
        QCOMPARE(model.getHotFolderPath(), m_hotFolder);
    }
}

void TestPrinterProfilePage::followUpWorkflows()
{
    Fixture f;
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    Page page(&model);
    QSignalSpy follow(&page, &PrinterIccProfileView::sgStartIterativeProfileWithProfileName);
    os::RecordingMessageBoxAnswerer answers;
    // Without a profile there is nothing to follow up.
    page.onIterativeProfileClicked();
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().text, QStringLiteral("No profile to load."));
    QVERIFY(follow.isEmpty());
    const QString profile = QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc");
    model.loadProfile(profile);
    page.onIterativeProfileClicked();
    page.onReferixProofClicked();
    QCOMPARE(follow.size(), 2);
    QCOMPARE(follow.at(0).at(0).toString(), profile);
    QCOMPARE(follow.at(0).at(1).value<eWorkflowType>(), eWorkflowType::PrinterProfileOptimization);
    QCOMPARE(follow.at(1).at(1).value<eWorkflowType>(), eWorkflowType::ReferixProof);
}

void TestPrinterProfilePage::readiness()
{
    Fixture f;
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    QVERIFY(!model.isDataComplete());
    KcCT::PatchList_t unmeasured = coreChart();
    for (KcCT::Patch& patch : unmeasured)
        patch.clearMeasurements();
    f.chart.setCorePatches(unmeasured);
    QVERIFY(!model.isDataComplete());
    f.chart.setCorePatches(coreChart());
    QVERIFY(model.isDataComplete());
    // The chart's printer and paper name the profile.
    model.clearProfileName();
    QVERIFY(model.profileName().startsWith(QStringLiteral("Proof Printer_Semi Matte_")));
    // An optical-brightener build needs both conditions and the grey chart.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, TestChartColorSpace(1));
    QVERIFY(!model.isDataComplete());
}

void TestPrinterProfilePage::aConditionTheChartLacksIsNamedFirst_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("builds");
    QTest::newRow("the condition read") << kM2 << true;
    QTest::newRow("none chosen: the one read") << -1 << true;
    QTest::newRow("a condition not read") << 0 << false;
}

// Before anything is built, a chosen condition the chart was not read in is named, with the one it was
// read in and what to do.
void TestPrinterProfilePage::aConditionTheChartLacksIsNamedFirst()
{
    QFETCH(int, chosen);
    QFETCH(bool, builds);
    Fixture f;
    f.chart.setCorePatches(coreChart());
    f.chart.setSelectedMeasurementCondition(chosen);
    PrinterIccProfileModel model(&f.chart, &f.settings, &f.lighting, &f.obc, &f.plusN);
    QString message;
    QCOMPARE(model.validateProfileSettings(message), builds);
    if (builds) {
        QVERIFY(message.isEmpty());
        return;
    }
    QCOMPARE(message, QStringLiteral("The profile is to be built from M0 (UV Included) measurements, but the "
                                     "chart was read in M2 (UV Excluded). Choose M2 (UV Excluded) as the "
                                     "measurement condition on the Profile Settings step, or measure the "
                                     "chart again in M0 (UV Included)."));
}

void TestPrinterProfilePage::mainWindowShowsThePage()
{
    // The profile step's page comes from the factory's records, and the
    // kind resets of the main window reach its model by name.
    ProfilePageInWindow window;
    PrinterIccProfileView* page = window.page;
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("PrinterIccProfileView"));
    auto* model = page->findChild<PrinterIccProfileModel*>(QStringLiteral("PrinterIccProfileModel"));
    QVERIFY(model);
    auto* settings =
        qobject_cast<ProfileSettingsInfo*>(window.factory.record(ModelFactory::Record::ProfileSettings));
    QVERIFY(settings);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileEasy, TestChartColorSpace(1));
    settings->setInkLimit(250.0);
    const QStringList refused = WorkflowTypeResets::apply(
        eWorkflowType::PrinterProfileEasy, TestChartColorSpace(1), true,
        [&](const QString& name) -> QObject* {
            return name == QLatin1String("PrinterIccProfileModel") ? model : nullptr;
        });
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    // The easy kind's CMYK defaults.
    QCOMPARE(settings->getInkLimit(), 400.0);
    QVERIFY(settings->getUseMaximumBlack());
}

void TestPrinterProfilePage::aNewWorkflowsPageShowsItsDevice_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("notYet");
    QTest::newRow("RGB printer") << 0 << ":/Nqg2style/Profile-icon-RGB-Gen-75x75.svg"
                                 << ":/Nqg2style/Profile-icon-RGB-disabled-75x75.svg";
    QTest::newRow("CMYK printer") << 1 << ":/Nqg2style/Profile-icon-Gen-75x75.png"
                                  << "Profile-icon-disabled-75x75.png";
}

// The profile page of a workflow that has no profile yet offers nothing to compare, whatever the last
// workflow left, and its pictures show the patches of the workflow's device.
void TestPrinterProfilePage::aNewWorkflowsPageShowsItsDevice()
{
    QFETCH(int, colorSpace);
    QFETCH(QString, made);
    QFETCH(QString, notYet);
    ProfilePageInWindow window;
    PrinterIccProfileView* page = window.page;
    QVERIFY(page);
    auto* compare = page->findChild<QPushButton*>(QStringLiteral("compareProfileButton"));
    QVERIFY(compare);
    compare->setEnabled(true);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, TestChartColorSpace(colorSpace));
    page->onResetView();
    window.host.show();
    QVERIFY(!compare->isEnabled());
    for (const auto& [name, picture] :
         {std::pair<const char*, QString>{"lblIccProfileIcon", made},
          std::pair<const char*, QString>{"lblIccProfileNotYetGeneratedIcon", notYet}}) {
        auto* label = page->findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        QVERIFY2(label->property("picture").toString().endsWith(picture),
                 qPrintable(label->property("picture").toString()));
        QVERIFY(label->pixmap() && !label->pixmap()->isNull());
    }
}

QTEST_MAIN(TestPrinterProfilePage)
#include "tst_printer_profile_page.moc"
