// The display profile page's own texts and views: the targets and results of each kind, the
// page's controls as the display side sets them, and the before/after image's rules.
#include "display/calibration/CalibrationFixtures.h"
#include "display/calibration/DisplayProfileUtil.h"
#include "display/calibration/EizoUtil.h"
#include "display/calibration/LutsPlot.h"
#include "display/optionspages/DisplayProfileSettingsModel.h"
#include "display/optionspages/DisplayProfileSettingsView.h"
#include "display/profile/DisplayIccProfileModel.h"
#include "display/profile/DisplayIccProfileView.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/TemporaryHome.h"

#include "colour/XYZColorValue.h"
#include "devices/DeviceProfileRecordManager.h"
#include "os/DisplayList.h"
#include "os/GammaTables.h"
#include "os/KnownFolders.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "profilepages/ChromaticityWidget.h"
#include "services/Customization.h"
#include "vorq_EizoIF.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/ProductImages.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QColorSpace>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

#include <cmath>
#include <map>
#include <set>

namespace {

// The page with its drop handler in reach, as the window system would call it.
class DropTarget : public DisplayIccProfileView
{
public:
    using DisplayIccProfileView::DisplayIccProfileView;
    using DisplayIccProfileView::dropEvent;
};

// Answers the tray question without showing it and counts how often it was put.
class TrayQuestion : public ModalAnswerer
{
public:
    int runModal(QDialog*, const std::function<int()>&) override
    {
        ++asked;
        return answer;
    }

    int answer = QMessageBox::Cancel;
    int asked = 0;
};

// One screen, display 0, with the video card's tables as at start.
void showOneScreen()
{
    os::DisplayRecord screen;
    screen.id = 0;
    screen.name = QStringLiteral("DP-1");
    screen.geometry = QRect(0, 0, 1920, 1080);
    os::DisplayList::setSimulatedDisplays({screen});
    os::GammaTables::reset();
}

int kelvinOf(const QString& text)
{
    return text.mid(5, text.size() - 6).toInt();
}

} // namespace

class TestDisplayProfilePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void targetWhitePoint_data();
    void targetWhitePoint();
    void targetBlackPoint_data();
    void targetBlackPoint();
    void achievedResults_data();
    void achievedResults();
    void pageControls();
    void aLongNameShowsFromItsStart();
    void dropsOnlyLocalTiffOnTheImageArea_data();
    void dropsOnlyLocalTiffOnTheImageArea();
    void previewImagesAreConvertedOncePerSide();
    void installGivesTheMonitorItsTables_data();
    void installGivesTheMonitorItsTables();
    void versionChoiceReachesTheSavedProfile_data();
    void versionChoiceReachesTheSavedProfile();
    void defaultProfileNameByWorkflowKind_data();
    void defaultProfileNameByWorkflowKind();
    void storedReminderChoicesOfADisplay();
    void reminderChoicesReachTheTray_data();
    void reminderChoicesReachTheTray();
    void nextWorkflowShowsNoEarlierProfile_data();
    void nextWorkflowShowsNoEarlierProfile();
    void failedInstallStillShowsTheMadeProfile();
    void resultsReadWhole_data();
    void resultsReadWhole();
    void chosenVersionOutlivesARestart_data();
    void chosenVersionOutlivesARestart();

private:
    TemporaryHome m_home;
    DisplayProfileOptionsInfo* m_options = nullptr;
    DisplayMeasurementInfo m_measurements;
};

void TestDisplayProfilePage::initTestCase()
{
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    m_options = DisplayProfileOptionsInfo::getInstance();
}

void TestDisplayProfilePage::init()
{
    m_options->setDefaults(1);
}

void TestDisplayProfilePage::defaultProfileNameByWorkflowKind_data()
{
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<QString>("base");
    // A display's profile is named after the display; a projector's says it is a projector, since the
    // display output it goes through names no projector and no room.
    QTest::newRow("display") << 1 << "Display 1";
    QTest::newRow("display from the landing page") << 3 << "Display 1";
    QTest::newRow("projector") << 2 << "Projector";
    QTest::newRow("projector from the landing page") << 4 << "Projector";
}

void TestDisplayProfilePage::defaultProfileNameByWorkflowKind()
{
    QFETCH(int, workflowType);
    QFETCH(QString, base);
    WorkflowModel::setWorkflowType(eWorkflowType(workflowType), TestChartColorSpace(0));
    m_options->setDisplayName(QStringLiteral("Display 1"));
    DisplayIccProfileModel model(m_options, &m_measurements);
    for (int asked = 0; asked < 2; ++asked) {
        // Once by the page asking for a name, once by the choice of a display on the settings page.
        if (asked == 0)
            model.clearProfileName();
        else
            model.onDisplayNameChanged(QStringLiteral("Display 1"));
        const QRegularExpression name(
            QStringLiteral("^%1_\\d{12}\\.icm$").arg(QRegularExpression::escape(base)));
        QVERIFY2(name.match(model.profileName()).hasMatch(), qPrintable(model.profileName()));
    }
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
}

void TestDisplayProfilePage::targetWhitePoint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("whitePoint");
    QTest::addColumn<QString>("xy");
    // A daylight temperature is shown as asked, an illuminant by its name inside the format.
    // Daylight of 5000 K: x 0.3457, y 0.3585.
    QTest::newRow("daylight 5000 K") << 0 << true << "CT: 5000K"
                                     << "x: 0.346, y: 0.359";
    QTest::newRow("illuminant D65") << 3 << true << "CCT: CIE Illuminant D65K"
                                    << "x: 0.313, y: 0.329";
    QTest::newRow("native") << 4 << true << "CCT: Native"
                            << "x: Native, y: Native";
    // D65 (x 0.3127, y 0.3290): a correlated colour temperature of 6504 K.
    QTest::newRow("chromaticity") << 1 << true << "CCT: 6504K"
                                  << "x: 0.313, y: 0.329";
    QTest::newRow("unknown kind") << 7 << false << "CCT: n/aK"
                                  << "x: 0.313, y: 0.329";
}

void TestDisplayProfilePage::targetWhitePoint()
{
    QFETCH(int, kind);
    QFETCH(bool, ok);
    QFETCH(QString, whitePoint);
    QFETCH(QString, xy);
    m_options->setWhitePointType(kind);
    m_options->setIlluminantIndex(2);
    m_options->setColorTemperature(5000);
    m_options->setWhitePointYxy(1.0, 0.3127, 0.3290);
    DisplayIccProfileModel model(m_options, &m_measurements);
    QString cct;
    QString xyText;
    QString uvText;
    QCOMPARE(model.targetWhitePointTexts(cct, xyText, uvText), ok);
    QCOMPARE(cct, whitePoint);
    QCOMPARE(xyText, xy);
}

void TestDisplayProfilePage::targetBlackPoint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    const QString unit = QStringLiteral(" cd/m") + QChar(0x00B2);
    QTest::newRow("native") << 0 << "Native";
    QTest::newRow("ratio") << 1 << "0.250" + unit;
    QTest::newRow("ISO") << 2 << "ISO";
    QTest::newRow("from profile") << 3 << "From profile";
    QTest::newRow("typed black") << 4 << "0.250" + unit;
    QTest::newRow("measured black") << 5 << "0.600" + unit;
    QTest::newRow("unknown") << 9 << "";
}

void TestDisplayProfilePage::targetBlackPoint()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    m_options->setContrastRatioType(kind);
    m_options->setCustomBlackLuminance(0.25);
    m_options->setMeasuredBlackLuminance(0.6);
    DisplayIccProfileModel model(m_options, &m_measurements);
    QCOMPARE(model.targetBlackPointText(), text);
}

void TestDisplayProfilePage::achievedResults_data()
{
    QTest::addColumn<double>("blackY");
    QTest::addColumn<QString>("contrast");
    QTest::newRow("black 0.5 cd/m2") << 0.5 << "240";
    // No light at all has no ratio to show.
    QTest::newRow("black of no light") << 0.0 << "n/a";
}

void TestDisplayProfilePage::achievedResults()
{
    QFETCH(double, blackY);
    QFETCH(QString, contrast);
    // D65 scaled to 120 cd/m2 (CIE 15: X 95.047, Y 100, Z 108.883 for Y 100).
    m_options->setMeasuredWhiteResult(KcCT::XYZColorValue(95.047 * 1.2, 120.0, 108.883 * 1.2));
    m_options->setMeasuredBlackResult(KcCT::XYZColorValue(0.95047 * blackY, blackY, 1.08883 * blackY));
    DisplayIccProfileModel model(m_options, &m_measurements);
    QVERIFY(model.computeResults());
    // D65's correlated colour temperature is 6504 K.
    QString whitePoint;
    QString xy;
    QString uv;
    QVERIFY(model.achievedWhitePointTexts(whitePoint, xy, uv));
    QVERIFY2(std::abs(kelvinOf(whitePoint) - 6504) <= 1, qPrintable(whitePoint));
    QCOMPARE(xy, QStringLiteral("x: 0.313, y: 0.329"));
    QCOMPARE(uv, QStringLiteral("u': 0.198, v': 0.468"));
    QCOMPARE(model.achievedLuminanceText(), QStringLiteral("120 cd/m") + QChar(0x00B2));
    QCOMPARE(model.achievedContrastText(), contrast);
    QCOMPARE(model.achievedBlackLuminance(), blackY);
}

void TestDisplayProfilePage::pageControls()
{
    DisplayIccProfileModel model(m_options, &m_measurements);
    DisplayIccProfileView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* version = view.findChild<QComboBox*>(QStringLiteral("versionComboBox"));
    QCOMPARE(version->count(), 2);
    QCOMPARE(version->currentData().toInt(), model.profileVersionIndex());
    // The diagram's own luminance and white-point lines are the form's placeholders: never shown here.
    auto* chromaticity = view.findChild<ChromaticityWidget*>();
    QVERIFY(!chromaticity->findChild<QWidget*>(QStringLiteral("lumLabelWidget"))->isVisible());
    QVERIFY(!chromaticity->findChild<QWidget*>(QStringLiteral("wpLabelWidget"))->isVisible());
    QVERIFY(!view.findChild<QPushButton*>(QStringLiteral("gamutButton"))->isVisible());
    QVERIFY(qobject_cast<LutsPlot*>(view.findChild<QWidget*>(QStringLiteral("lutsWidget"))));
    auto* images = view.findChild<QComboBox*>(QStringLiteral("cbPreviewImages"));
    QCOMPARE(images->itemText(images->count() - 1), QStringLiteral("Custom..."));
    auto* reminder = view.findChild<QComboBox*>(QStringLiteral("cbProfileReminder"));
    QCOMPARE(reminder->count(), 5);
    QCOMPARE(reminder->currentIndex(), model.reminderWeeks());
    reminder->setCurrentIndex(2);
    QMetaObject::invokeMethod(reminder, "activated", Q_ARG(int, 2));
    QCOMPARE(model.reminderWeeks(), 2);
}

// A name wider than the field, selected for typing over, shows from its start, where the display's
// name is, not its stamp and extension.
void TestDisplayProfilePage::aLongNameShowsFromItsStart()
{
    DisplayIccProfileModel model(m_options, &m_measurements);
    model.setProfileName(QStringLiteral("Wide Gamut Studio Display of the Print Room_20270101_1744.icm"));
    DisplayIccProfileView view(&model);
    view.resize(700, 640);
    view.show();
    view.onUpdateView();
    auto* field = view.findChild<QLineEdit*>(QStringLiteral("profileNameLineEdit"));
    QCOMPARE(field->text(), model.profileName());
    QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->width(),
             qPrintable(QString::number(field->width())));
    QCOMPARE(field->selectedText(), field->text());
    QCOMPARE(field->cursorPosition(), 0);
}

void TestDisplayProfilePage::dropsOnlyLocalTiffOnTheImageArea_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("onImageArea");
    QTest::addColumn<int>("boxes");
    QTest::newRow("PNG refused") << "file:///tmp/picture.png" << true << 1;
    QTest::newRow("remote TIFF refused") << "http://example.org/picture.tif" << true << 1;
    // An accepted name reaches the conversion; the missing file shows the drop area again.
    QTest::newRow("capital TIFF accepted") << "file:///tmp/no-such-picture.TIFF" << true << 0;
    QTest::newRow("another view ignores drops") << "file:///tmp/picture.png" << false << 0;
}

void TestDisplayProfilePage::dropsOnlyLocalTiffOnTheImageArea()
{
    QFETCH(QString, url);
    QFETCH(bool, onImageArea);
    QFETCH(int, boxes);
    os::RecordingMessageBoxAnswerer answerer;
    DisplayIccProfileModel model(m_options, &m_measurements);
    DropTarget view(&model);
    auto* views = view.findChild<QStackedWidget*>(QStringLiteral("viewStackedWidget"));
    views->setCurrentWidget(view.findChild<QWidget*>(onImageArea ? QStringLiteral("customImagePage")
                                                                 : QStringLiteral("resultsPage")));
    QMimeData data;
    data.setUrls({QUrl(url)});
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    view.dropEvent(&drop);
    QCOMPARE(answerer.requests().size(), boxes);
    if (onImageArea) {
        QCOMPARE(views->currentWidget()->objectName(), QStringLiteral("customImagePage"));
    }
}

// The display's own profile converts the image; each side keeps its last picture for the same image
// until a new profile comes, so switching back and forth does not convert again.
void TestDisplayProfilePage::previewImagesAreConvertedOncePerSide()
{
    const QString systemSrgb = QStringLiteral("/usr/share/color/icc/sRGB.icc");
    if (!QFileInfo::exists(systemSrgb)) {
        QSKIP("No sRGB profile installed on this machine.");
    }
    QString error;
    QVERIFY2(DisplayProfileUtil::installDisplayProfile(systemSrgb, 0, error), qPrintable(error));
    QTemporaryDir folder;
    QImage image(4, 3, QImage::Format_RGB888);
    image.fill(QColor(200, 40, 30));
    image.setColorSpace(QColorSpace::SRgb);
    const QString photo = folder.filePath(QStringLiteral("photo.png"));
    const QString other = folder.filePath(QStringLiteral("other.png"));
    QVERIFY(image.save(photo) && image.save(other));
    const QString converted =
        os::KnownFolders::processTempPath() + QDir::separator() + QStringLiteral("transformed_image.png");
    DisplayIccProfileModel model(m_options, &m_measurements);
    const auto convertsAgain = [&](const QString& path, bool after) {
        QFile::remove(converted);
        const QPixmap pixmap = model.transformImage(path, after, false);
        return !pixmap.isNull() && pixmap.size() == QSize(4, 3) && QFileInfo::exists(converted);
    };
    QVERIFY(convertsAgain(photo, true));
    QVERIFY(!convertsAgain(photo, true));
    QVERIFY(convertsAgain(photo, false));
    QVERIFY(!convertsAgain(photo, false));
    QVERIFY(convertsAgain(other, true));
    model.clearPreviewCache();
    QVERIFY(convertsAgain(other, true));
    // An image without an embedded profile gives no picture.
    QImage plain(2, 2, QImage::Format_RGB888);
    plain.fill(Qt::green);
    const QString untagged = folder.filePath(QStringLiteral("plain.png"));
    QVERIFY(plain.save(untagged));
    QVERIFY(model.transformImage(untagged, true, false).isNull());
}

// A display's stored record gives the page its starting choices; an interval or a mode the tables
// do not know starts at 60 minutes and automatic monitoring.
void TestDisplayProfilePage::storedReminderChoicesOfADisplay()
{
    const QString display = QStringLiteral("Stored choices");
    DeviceProfileRecordManager* records = DeviceProfileRecordManager::instance();
    records->setDisplayValue(QStringLiteral("Reminder"), 15, display);
    records->setDisplayValue(QStringLiteral("AmbientMonitoringMode"), -1, display);
    records->setDisplayValue(QStringLiteral("PerformAmbientLightPeriod"), 7, display);
    m_options->setDisplayName(display);
    DisplayIccProfileModel model(m_options, &m_measurements);
    QCOMPARE(model.reminderWeeks(), 2);
    QCOMPARE(model.ambientCheckInterval(), 4);
    QCOMPARE(model.ambientMonitoringModeName(), QStringLiteral("On (automatic)"));
}

void TestDisplayProfilePage::reminderChoicesReachTheTray_data()
{
    QTest::addColumn<int>("weeks");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("launchTray");
    // The tray program was set to start with the system before.
    QTest::newRow("nothing to remind of") << 0 << 0 << 0 << false;
    QTest::newRow("ambient monitoring where the instrument has no sensor") << 0 << 1 << 0 << false;
    QTest::newRow("weekly reminder, question cancelled") << 1 << 0 << 1 << true;
}

// The choices go to the display's record when a profile is installed; the tray program is switched
// off when nothing needs it, and a cancelled question leaves its setting alone.
void TestDisplayProfilePage::reminderChoicesReachTheTray()
{
    QFETCH(int, weeks);
    QFETCH(int, mode);
    QFETCH(int, asked);
    QFETCH(bool, launchTray);
    showOneScreen();
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("reminded.icc"));
    QVERIFY(calibrationtest::buildProfile(path, false));
    const QString display = QStringLiteral("Reminded %1").arg(QTest::currentDataTag());
    m_options->setDisplayName(display);
    m_options->setDisplayIndex(0);
    QSettings store(Customization::instance()->organizationName(),
                    Customization::instance()->applicationName());
    store.setValue(QStringLiteral("LaunchTrayAtStartup"), true);

    TrayQuestion question;
    ModalAnswerer::install(&question);
    DisplayIccProfileModel model(m_options, &m_measurements);
    model.setReminderWeeks(weeks);
    model.setAmbientMonitoringMode(mode);
    model.loadProfile(path);
    const bool installed = model.installAndActivateProfile();
    ModalAnswerer::install(nullptr);
    QVERIFY(installed);
    QCOMPARE(question.asked, asked);
    store.sync();
    QCOMPARE(store.value(QStringLiteral("LaunchTrayAtStartup")).toBool(), launchTray);
    const DeviceProfileRecord record = DeviceProfileRecordManager::instance()->record(0, display);
    QCOMPARE(record.reminder, weeks * 7);
    QCOMPARE(record.ambientMonitoringMode, 0);
}

void TestDisplayProfilePage::installGivesTheMonitorItsTables_data()
{
    QTest::addColumn<bool>("savedAfterRun");
    QTest::addColumn<bool>("monitorTable");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("message");
    // First: the monitor object is process-wide and remembers settings kept by a later row.
    // The profile still goes in; the monitor keeps what it has.
    QTest::newRow("no settings kept after the run")
        << false << true << true << "Failed to restore the calibration settings.";
    QTest::newRow("settings kept after the run") << true << true << true << QString();
    QTest::newRow("profile without monitor tables") << true << false << false << "Failed to extract";
}

// An EIZO monitor gets its post-run settings back with the new profile's internal tables, which
// become its saved settings; failures are shown and a profile without tables stops the install.
void TestDisplayProfilePage::installGivesTheMonitorItsTables()
{
    QFETCH(bool, savedAfterRun);
    QFETCH(bool, monitorTable);
    QFETCH(bool, installed);
    QFETCH(QString, message);
    showOneScreen();
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("eizo.icc"));
    QVERIFY(calibrationtest::buildProfile(path, monitorTable));
    vorqsim::setEizoDisplays({true});
    EizoUtil* eizo = EizoUtil::getInstance();
    if (savedAfterRun)
        QVERIFY(eizo->saveSettings(0, false));
    const QString display = QStringLiteral("EIZO %1").arg(QTest::currentDataTag());
    m_options->setDisplayName(display);
    m_options->setDisplayIndex(0);
    m_options->setEizoDisplay(true);

    os::RecordingMessageBoxAnswerer answerer;
    DisplayIccProfileModel model(m_options, &m_measurements);
    model.loadProfile(path);
    QCOMPARE(model.installAndActivateProfile(), installed);
    const QList<os::MessageBoxRequest> boxes = answerer.requests();
    QCOMPARE(boxes.isEmpty(), message.isEmpty());
    if (!message.isEmpty())
        QVERIFY2(boxes.first().text.startsWith(message), qPrintable(boxes.first().text));
    DeviceProfileRecordManager* records = DeviceProfileRecordManager::instance();
    const int recorded = records->displayNames().indexOf(display);
    QCOMPARE(recorded == -1 ? QString() : records->displayProfileFileNames().value(recorded),
             installed ? QStringLiteral("eizo.icc") : QString());
    if (monitorTable && savedAfterRun) {
        QVector<quint16> expected;
        QVERIFY(DisplayProfileUtil::extractDisplayLuts(path, expected));
        const auto table = vorqsim::monitorState(0).table;
        QCOMPARE(QVector<quint16>(table.begin(), table.end()), expected);
        // The tables are the monitor's saved settings now.
        vorqsim::MonitorState changed = vorqsim::monitorState(0);
        changed.table[10] ^= 1;
        vorqsim::setMonitorState(0, changed);
        QVERIFY(eizo->restoreSettings(0, false));
        QCOMPARE(vorqsim::monitorState(0).table, table);
    }
    m_options->setEizoDisplay(false);
    vorqsim::setEizoDisplays({});
}

void TestDisplayProfilePage::versionChoiceReachesTheSavedProfile_data()
{
    QTest::addColumn<int>("profileType");
    QTest::newRow("table") << 0;
    QTest::newRow("matrix") << 1;
}

// The measurement builds the profile before the profile page shows; the version picked there is
// the saved profile's version, and a version 2 profile holds only the tag types version 2 defines
// for the tags it carries.
void TestDisplayProfilePage::versionChoiceReachesTheSavedProfile()
{
    QFETCH(int, profileType);
    m_options->setProfileType(profileType);
    KcDisplayProfileObjectRef object = m_options->displayProfileObject(1);
    QVERIFY(calibrationtest::measureAndBuild(object));

    DisplayIccProfileModel model(m_options, &m_measurements);
    DisplayIccProfileView view(&model);
    auto* version = view.findChild<QComboBox*>(QStringLiteral("versionComboBox"));
    const int two = version->findText(QStringLiteral("Version 2"));
    QVERIFY(two >= 0);
    version->setCurrentIndex(two);
    QMetaObject::invokeMethod(version, "activated", Q_ARG(QString, version->itemText(two)));
    QCOMPARE(model.profileVersionIndex(), 0);

    // What the page's profile creation hands the engine once the measurement built the profile.
    QCOMPARE(m_options->displayProfileObject(1), object);
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("v2.icc"));
    QVERIFY(calibrationtest::saveProfile(object, path));

    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    const double read = cmsGetProfileVersion(profile);
    const std::map<cmsTagSignature, std::set<quint32>> allowed = {
        {cmsSigProfileDescriptionTag, {cmsSigTextDescriptionType}},
        {cmsSigCopyrightTag, {cmsSigTextType}},
        {cmsSigMediaWhitePointTag, {cmsSigXYZType}},
        {cmsSigRedColorantTag, {cmsSigXYZType}},
        {cmsSigGreenColorantTag, {cmsSigXYZType}},
        {cmsSigBlueColorantTag, {cmsSigXYZType}},
        {cmsSigRedTRCTag, {cmsSigCurveType}},
        {cmsSigGreenTRCTag, {cmsSigCurveType}},
        {cmsSigBlueTRCTag, {cmsSigCurveType}},
        {cmsSigLuminanceTag, {cmsSigXYZType}},
        {cmsSigChromaticAdaptationTag, {cmsSigS15Fixed16ArrayType}},
        {cmsSigAToB0Tag, {cmsSigLut16Type, cmsSigLut8Type}},
        {cmsSigBToA0Tag, {cmsSigLut16Type, cmsSigLut8Type}}};
    QStringList wrong;
    for (cmsInt32Number i = 0; i < cmsGetTagCount(profile); ++i) {
        const cmsTagSignature tag = cmsGetTagSignature(profile, cmsUInt32Number(i));
        const auto rule = allowed.find(tag);
        if (rule == allowed.end())
            continue;
        unsigned char head[8] = {};
        cmsReadRawTag(profile, tag, head, sizeof head);
        const quint32 type =
            quint32(head[0]) << 24 | quint32(head[1]) << 16 | quint32(head[2]) << 8 | head[3];
        if (!rule->second.count(type))
            wrong << QString::fromLatin1(reinterpret_cast<const char*>(head), 4);
    }
    cmsCloseProfile(profile);
    QVERIFY2(read >= 2.0 && read < 3.0, qPrintable(QString::number(read)));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
}

void TestDisplayProfilePage::nextWorkflowShowsNoEarlierProfile_data()
{
    QTest::addColumn<int>("earlier");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("earlierProfile");
    QTest::newRow("display after the projector") << 2 << 1 << "Projector_202612281000";
    QTest::newRow("display after a display") << 1 << 1 << "Display 1_202612281000";
    QTest::newRow("display from the landing page after the projector") << 4 << 3 << "Projector_202612281000";
    QTest::newRow("projector after the display, on the display's page") << 1 << 2 << "Display 1_202612301000";
    QTest::newRow("projector from the landing page after the display, on the display's page")
        << 3 << 4 << "Display 1_202612301000";
}

// Users profile one device after another in one session: the page of the next workflow shows nothing
// of the profile the last one made (its name as the title, its success, its table curves) until its
// own profile is made.
void TestDisplayProfilePage::nextWorkflowShowsNoEarlierProfile()
{
    QFETCH(int, earlier);
    QFETCH(int, next);
    QFETCH(QString, earlierProfile);
    showOneScreen();
    WorkflowModel workflow(nullptr, nullptr, nullptr);
    QTemporaryDir work;
    const QString path = work.filePath(earlierProfile + QStringLiteral(".icm"));
    QVERIFY(calibrationtest::buildProfile(path, false));
    WorkflowModel::setWorkflowType(eWorkflowType(earlier), TestChartColorSpace(0));
    m_options->setDefaults(earlier);
    m_options->setDisplayName(QStringLiteral("Display 1"));
    os::RecordingMessageBoxAnswerer boxes;
    TrayQuestion tray;
    ModalAnswerer::install(&tray);
    const auto answered = qScopeGuard([] { ModalAnswerer::install(nullptr); });
    DisplayIccProfileModel model(m_options, &m_measurements);
    DisplayIccProfileView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The page as a finished build leaves it: the profile stored, then shown as the page's profile.
    model.loadProfile(path);
    emit model.sgProfileCreationFinish(true, QString(), 0);
    auto* title = view.findChild<QLabel*>(QStringLiteral("_titleLabel"));
    auto* pages = view.findChild<QStackedWidget*>(QStringLiteral("profileViewStackedWidget"));
    QCOMPARE(title->text(), earlierProfile);
    QCOMPARE(pages->currentWidget(), view.findChild<QWidget*>(QStringLiteral("optionsPage")));

    // Home, and into the next workflow as the window enters it: it resets the profile model of every
    // display and projector step, this page's among them.
    view.hide();
    WorkflowModel::setWorkflowType(eWorkflowType(next), TestChartColorSpace(0));
    m_options->setDefaults(next);
    workflow.emitWorkflowTypeChangedUpdateView();
    QVERIFY(QMetaObject::invokeMethod(&model, "reset"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY2(!title->text().contains(earlierProfile), qPrintable(title->text()));
    for (QLabel* label : view.findChildren<QLabel*>())
        QVERIFY2(!label->isVisible() ||
                     !label->text().contains(QStringLiteral("Profile created successfully.")),
                 qPrintable(label->objectName()));
    QVERIFY(!view.lutsPlot()->isVisible());
    QCOMPARE(pages->currentWidget(), view.findChild<QWidget*>(QStringLiteral("profileNotGenPage")));

    // The next workflow's measurement builds its profile, which the page shows as the user enters it:
    // nothing of it is saved yet, so the page says no success and shows no earlier curve.
    const QString built = work.filePath(QStringLiteral("built.icm"));
    QVERIFY(calibrationtest::buildProfile(built, false));
    model.loadProfile(built);
    QCOMPARE(pages->currentWidget(), view.findChild<QWidget*>(QStringLiteral("optionsPage")));
    for (QLabel* label : view.findChildren<QLabel*>())
        QVERIFY2(!label->isVisible() ||
                     !label->text().contains(QStringLiteral("Profile created successfully.")),
                 qPrintable(label->objectName()));
    QVERIFY(!view.lutsPlot()->isVisible());
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
}

// A profile that was made but could not be installed (here: the monitor takes no tables from it) is
// still the step's result: the page shows its curves and results, the asset tree lists it and the QA
// may follow.
void TestDisplayProfilePage::failedInstallStillShowsTheMadeProfile()
{
    showOneScreen();
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("Display 1_uninstalled.icc"));
    QVERIFY(calibrationtest::buildProfile(path, false));
    vorqsim::setEizoDisplays({true});
    m_options->setDisplayName(QStringLiteral("Uninstalled"));
    m_options->setDisplayIndex(0);
    m_options->setEizoDisplay(true);
    const auto restore = qScopeGuard([this] {
        m_options->setEizoDisplay(false);
        vorqsim::setEizoDisplays({});
    });
    os::RecordingMessageBoxAnswerer boxes;
    DisplayIccProfileModel model(m_options, &m_measurements);
    DisplayIccProfileView view(&model);
    QSignalSpy green(&view, &DisplayIccProfileView::sgWorkflowStepSetGreen);
    QSignalSpy rebuilt(&view, &DisplayIccProfileView::sgRebuildAssetView);
    QSignalSpy qa(&view, &DisplayIccProfileView::sgEnableDisplayQA);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    model.loadProfile(path);
    emit model.sgProfileCreationFinish(true, QString(), 0);
    QVERIFY(!boxes.requests().isEmpty());
    QCOMPARE(green.count(), 1);
    QCOMPARE(green.first().at(1).toBool(), true);
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(qa.count(), 1);
    QCOMPARE(qa.first().first().toBool(), true);
    QVERIFY(!view.lutsPlot()->isHidden());
    QVERIFY(view.findChild<QPushButton*>(QStringLiteral("resultsButton"))->isChecked());
    QCOMPARE(view.findChild<QStackedWidget*>(QStringLiteral("viewStackedWidget"))->currentWidget(),
             view.findChild<QWidget*>(QStringLiteral("resultsPage")));
}

void TestDisplayProfilePage::resultsReadWhole_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QSize>("size");
    // The page as the main window gives it room at its smallest, in each product's look.
    QTest::newRow("this edition") << ":/stylesheet_Tintorra.qss" << QSize(800, 480);
    QTest::newRow("the base product") << ":/stylesheet.qss" << QSize(800, 480);
}

// After a profile is made the results show the target and what was achieved; every line reads whole,
// the long name of an illuminant target and the luminance and contrast lines below it among them.
void TestDisplayProfilePage::resultsReadWhole()
{
    QFETCH(QString, styleSheet);
    QFETCH(QSize, size);
    ProductImages::registerResources();
    QFile sheet(styleSheet);
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    m_options->setWhitePointType(3);
    m_options->setIlluminantIndex(2);
    m_options->setMeasuredWhiteResult(KcCT::XYZColorValue(95.047 * 1.2, 120.0, 108.883 * 1.2));
    m_options->setMeasuredBlackResult(KcCT::XYZColorValue(0.95047 * 0.5, 0.5, 1.08883 * 0.5));
    DisplayIccProfileModel model(m_options, &m_measurements);
    QVERIFY(model.computeResults());
    DisplayIccProfileView view(&model);
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.on_resultsButton_clicked();
    QCoreApplication::processEvents();
    auto* results = view.findChild<QWidget*>(QStringLiteral("resultsWidget"));
    QVERIFY(results && results->isVisible());
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("lblTargetWhitePoint"))->text(),
             QStringLiteral("CCT: CIE Illuminant D65K"));
    const auto cut = [results] {
        QStringList found;
        for (QLabel* label : results->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                                   : label->minimumSizeHint();
            if (needed.width() > label->width() || needed.height() > label->height())
                found << QStringLiteral("%1 \"%2\" is %3x%4, needs %5x%6")
                             .arg(label->objectName(), label->text())
                             .arg(label->width())
                             .arg(label->height())
                             .arg(needed.width())
                             .arg(needed.height());
        }
        return found.join(QStringLiteral("; "));
    };
    // A line that breaks in two is given its height once the layout has learnt it.
    QTRY_VERIFY2(cut().isEmpty(), qPrintable(cut()));
}

void TestDisplayProfilePage::chosenVersionOutlivesARestart_data()
{
    QTest::addColumn<bool>("onProfilePage");
    QTest::newRow("settings page") << false;
    QTest::newRow("profile page") << true;
}

// Version 2 picked on either display page is the version of the next start, as its pages build
// themselves from what the program stored; the settings page shown again no longer claims the defaults.
void TestDisplayProfilePage::chosenVersionOutlivesARestart()
{
    QFETCH(bool, onProfilePage);
    QSettings(Customization::instance()->organizationName(), Customization::instance()->applicationName())
        .clear();
    m_options->setDefaults(1);
    {
        DisplayProfileSettingsModel settings(m_options);
        DisplayProfileSettingsView settingsPage(&settings);
        settingsPage.show();
        QVERIFY(settingsPage.findChild<QCheckBox*>(QStringLiteral("useDefaultCheckBox"))->isChecked());
        settingsPage.hide();
        DisplayIccProfileModel profile(m_options, &m_measurements);
        DisplayIccProfileView profilePage(&profile);
        QWidget* page = onProfilePage ? static_cast<QWidget*>(&profilePage) : &settingsPage;
        auto* version = page->findChild<QComboBox*>(QStringLiteral("versionComboBox"));
        const int two = version->findText(QStringLiteral("Version 2"));
        QVERIFY(two >= 0);
        version->setCurrentIndex(two);
        QMetaObject::invokeMethod(version, "activated", Q_ARG(QString, version->itemText(two)));
        settingsPage.show();
        QVERIFY(!settingsPage.findChild<QCheckBox*>(QStringLiteral("useDefaultCheckBox"))->isChecked());
    }

    DisplayProfileOptionsInfo restarted;
    DisplayProfileSettingsModel settings(&restarted);
    DisplayProfileSettingsView settingsPage(&settings);
    settingsPage.show();
    QCOMPARE(restarted.profileVersion(), 0);
    QCOMPARE(settingsPage.findChild<QComboBox*>(QStringLiteral("versionComboBox"))->currentText(),
             QStringLiteral("Version 2"));
    QVERIFY(!settingsPage.findChild<QCheckBox*>(QStringLiteral("useDefaultCheckBox"))->isChecked());
}

QTEST_MAIN(TestDisplayProfilePage)
#include "tst_display_profile_page.moc"
