/*
 * Drives the Utilities helpers, PathRegistry and LinkedSingleton with fixed inputs and compares
 * the results. Table-driven tests take their rows from a slot with the same name plus _data, while
 * the others set up files, windows or widgets themselves. The tests that look at logging count the
 * main log's lines first and then judge only what was added, because the log is shared by the
 * whole run. One environment object, made before the first test, serves them all.
 */
#include "ServicesTestEnvironment.h"

#include "logging/Logger.h"
#include "os/KnownFolders.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/Customization.h"
#include "services/LinkedSingleton.h"
#include "services/PathRegistry.h"
#include "services/Utilities.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Q_OBJECT gives this otherwise plain button a meta-object class name of its own. highlightLooks
// expects it to get the shadow but no style sheet, unlike a direct QPushButton.
class FlatButton : public QPushButton
{
    Q_OBJECT
};

// Reads the log as raw bytes and splits at CR LF, so the line ends are matched on every platform.
// The empty piece after the last line end is dropped and does not count as a line. A log that
// cannot be opened gives an empty list, the same as one without entries.
QStringList logLines(const QString& fileName)
{
    QFile file(loggerForFile(fileName)->filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs the private slots in the order they are declared here, with initTestCase ahead of
// them and each _data slot just before the test it feeds.
class tst_Utilities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void holdersShareTheFirstObject();
    void pathRegistry();

    void localeCodes_data();
    void localeCodes();
    void userNameFromEnvironment_data();
    void userNameFromEnvironment();
    void profileFileNames_data();
    void profileFileNames();
    void scaleToFit_data();
    void scaleToFit();
    void conversionModes_data();
    void conversionModes();
    void measurementTimes_data();
    void measurementTimes();
    void dialInstrumentGetsAnEstimate();
    void temporaryProfilesArePrivate();
    void processCountMatchesWholeNames();
    void missingTrayProgramIsReported();
    void screenGeometryNeedsTheMainWindow();
    void highlightLooks();

private:
    // Made in initTestCase and kept until the test object goes, so its folder can be used by any
    // test, as pathRegistry does.
    std::unique_ptr<ServicesTestEnvironment> m_env;
};

void tst_Utilities::initTestCase()
{
    m_env = std::make_unique<ServicesTestEnvironment>();
}

// Two holders are built with one key and different objects. Both must return the address of
// second, so the object given by the later holder is also what the earlier one hands out.
void tst_Utilities::holdersShareTheFirstObject()
{
    int first = 1;
    int second = 2;
    LinkedSingleton a("tst shared", &first);
    LinkedSingleton b("tst shared", &second);
    QCOMPARE(b.get(), static_cast<void*>(&second));
    QCOMPARE(a.get(), static_cast<void*>(&second));
    QCOMPARE(a.get(), b.get());
}

// A folder that does not exist is kept as given. An unregistered key yields an empty path, and
// filePath then returns the bare file name without a leading slash.
void tst_Utilities::pathRegistry()
{
    PathRegistry::setPath("MISSING", "/no/such/folder");
    QCOMPARE(PathRegistry::path("MISSING"), QString("/no/such/folder"));
    QCOMPARE(PathRegistry::filePath("UNREGISTERED", "a.png"), QString("a.png"));
    QCOMPARE(PathRegistry::path("UNREGISTERED"), QString());

    // Setting a key again replaces its folder, so the file is looked up under /second.
    PathRegistry::setPath("IMAGES", "/first");
    PathRegistry::setPath("IMAGES", "/second");
    QCOMPARE(PathRegistry::filePath("IMAGES", "ZoomInCursor.png"), QString("/second/ZoomInCursor.png"));

    // Links are followed twice: the registered folder link comes back as the real folder, and the
    // link inside it as its target. This test never creates target.png, so the expected path is
    // that of a link's target that need not exist.
    const QString real = m_env->path() + "/images";
    const QString link = m_env->path() + "/images-link";
    QVERIFY(QDir().mkpath(real));
    QVERIFY(QFile::link(real, link));
    PathRegistry::setPath("LINKED", link);
    QCOMPARE(PathRegistry::path("LINKED"), real);
    QVERIFY(QFile::link(real + "/target.png", real + "/cursor.png"));
    QCOMPARE(PathRegistry::filePath("LINKED", "cursor.png"), real + "/target.png");
}

// Hong Kong Chinese shares the Taiwan translator and the ZH-CHT code. The en_HK row shows that the
// territory alone does not lead there: the language has to be Chinese too.
void tst_Utilities::localeCodes_data()
{
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("defaultLocale");
    QTest::addColumn<QString>("translator");
    QTest::addColumn<QString>("language");
    QTest::newRow("hong kong") << "zh_HK"
                               << "zh_HK"
                               << "zh_TW"
                               << "ZH-CHT";
    QTest::newRow("taiwan") << "zh_TW"
                            << "zh_TW"
                            << "zh_TW"
                            << "ZH-CHT";
    QTest::newRow("mainland") << "zh_CN"
                              << "zh_CN"
                              << "zh_CN"
                              << "ZH-CHS";
    QTest::newRow("german") << "de_DE"
                            << "de_DE"
                            << "de_DE"
                            << "de";
    QTest::newRow("english in hong kong") << "en_HK"
                                          << "en_HK"
                                          << "en_HK"
                                          << "en";
}

void tst_Utilities::localeCodes()
{
    QFETCH(QString, systemLocale);
    QFETCH(QString, defaultLocale);
    QFETCH(QString, translator);
    QFETCH(QString, language);
    const QLocale system(systemLocale);
    QCOMPARE(Utilities::translatorLocaleName(systemLocale, system), translator);
    QCOMPARE(Utilities::languageCode(QLocale(defaultLocale), system), language);
}

// The rows fix a precedence among variables rather than their place in the list: USERNAME wins
// although COMPUTERNAME stands before it. HOSTNAME gives the name even when USER is present. A
// value with a second equals sign, as in USERNAME=a=b, does not match, so the search goes on to
// USER. With no match the name is empty.
void tst_Utilities::userNameFromEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("name");
    QTest::newRow("user before computer") << QStringList{"COMPUTERNAME=box", "USERNAME=ada"} << "ada";
    QTest::newRow("host when no user name") << QStringList{"PATH=/bin", "HOSTNAME=box", "USER=bob"} << "box";
    QTest::newRow("user last") << QStringList{"USER=bob"} << "bob";
    QTest::newRow("value with equals skips pattern") << QStringList{"USER=bob", "USERNAME=a=b"} << "bob";
    QTest::newRow("none") << QStringList{"PATH=/bin"} << "";
}

void tst_Utilities::userNameFromEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, name);
    QCOMPARE(Utilities::userNameFromEnvironment(environment), name);
}

void tst_Utilities::profileFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<bool>("valid");
    QTest::newRow("icc suffix") << "My Profile.ICC"
                                << "My Profile" << true;
    QTest::newRow("icm suffix") << "a+b,c-d_e.icm"
                                << "a+b,c-d_e" << true;
    QTest::newRow("ampersands") << "Paper && Ink"
                                << "Paper  Ink" << false;
    QTest::newRow("umlaut") << QString::fromUtf8("Gl\u00e4nzend") << "Glnzend" << false;
    QTest::newRow("too long") << QString(70, 'x') << QString(60, 'x') << false;
    QTest::newRow("other suffix kept") << "print.tif"
                                       << "print.tif" << true;
}

void tst_Utilities::profileFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, cleaned);
    QFETCH(bool, valid);
    // The call rewrites name in place, so it has to come before the comparison with the cleaned
    // text.
    QCOMPARE(Utilities::isValidProfileFileName(name), valid);
    QCOMPARE(name, cleaned);
}

// The smaller of the two ratios sets the scale. For 400 x 100 in 100 x 50 that is 100/400, giving
// 100 x 25. For 100 x 400 it is 50/400, giving a width of 12.5, which is cut to 12 and not rounded
// up. An empty source has no ratio and is expected to give a 50 x 50 square.
void tst_Utilities::scaleToFit_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("wide source") << QSize(100, 50) << QSize(400, 100) << QSize(100, 25);
    QTest::newRow("tall source") << QSize(100, 50) << QSize(100, 400) << QSize(12, 50);
    QTest::newRow("same aspect") << QSize(100, 50) << QSize(200, 100) << QSize(100, 50);
    QTest::newRow("empty source") << QSize(100, 50) << QSize(0, 0) << QSize(50, 50);
}

void tst_Utilities::scaleToFit()
{
    QFETCH(QSize, box);
    QFETCH(QSize, source);
    QFETCH(QSize, fitted);
    QCOMPARE(Utilities::scaleToFit(box.width(), box.height(), source.width(), source.height()), fitted);
}

// The rows sit at the edges of the ranges: 0 and 3 give mode 1, 4 and 5 give mode 0, and the
// values just outside, -1 and 6, give -1.
void tst_Utilities::conversionModes_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("mode");
    QTest::newRow("unset") << -1 << -1;
    QTest::newRow("M0") << 0 << 1;
    QTest::newRow("custom") << 3 << 1;
    QTest::newRow("ambient") << 4 << 0;
    QTest::newRow("emissive") << 5 << 0;
    QTest::newRow("beyond") << 6 << -1;
}

void tst_Utilities::conversionModes()
{
    QFETCH(int, condition);
    QFETCH(int, mode);
    QCOMPARE(Utilities::spectralConversionMode(condition), mode);
}

// Kind 0 is tried with both values of longCycle, and the time rises from 2.3 to 3.25. An unknown
// kind is answered with -1, so a caller has to test for a negative time before calculating with
// it.
void tst_Utilities::measurementTimes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("longCycle");
    QTest::addColumn<double>("seconds");
    QTest::newRow("oculan") << 0 << false << 2.3;
    QTest::newRow("later oculan") << 0 << true << 3.25;
    QTest::newRow("vistrel") << 12 << false << 0.9;
    QTest::newRow("tavik") << 10 << false << 1.2;
    QTest::newRow("tintorra") << 11 << false << 1.2;
    QTest::newRow("unknown") << -1 << false << -1.0;
}

void tst_Utilities::measurementTimes()
{
    QFETCH(int, kind);
    QFETCH(bool, longCycle);
    QFETCH(double, seconds);
    QCOMPARE(Utilities::perPatchSeconds(kind, longCycle), seconds);
}

// The estimate must come back without a new line in the main log, which is why the line count is
// taken before the call.
void tst_Utilities::dialInstrumentGetsAnEstimate()
{
    const QString mainLog = Customization::mainLogFileName();
    const int before = logLines(mainLog).size();
    QCOMPARE(Utilities::instance()->estimatedDisplayMeasurementTime(10), 12000.0);
    QCOMPARE(logLines(mainLog).size(), before);
}

// The parts of the name are joined by underscores, and a dot inside a part becomes one too, so
// "my.display" turns into my_display and the only dot left is that of .icc. The mask picks out
// reading and writing by others and reading by the group; none of these may be set on the folder.
void tst_Utilities::temporaryProfilesArePrivate()
{
    const QString folder = os::KnownFolders::processTempPath();
    QVERIFY(!folder.isEmpty());
    QCOMPARE(Utilities::tempProfilePath("before", "my.display", 2), folder + "/before_my_display_2.icc");
    QCOMPARE(Utilities::tempProfilePath("display", 1), folder + "/display_1.icc");
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
             QFile::Permissions());
}

// The test counts its own process, so it fails if a second copy runs at the same time. An added
// .exe is ignored, but a name one letter short must find nothing, which rules out matching by
// prefix.
void tst_Utilities::processCountMatchesWholeNames()
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QCOMPARE(Utilities::processCount(self), 1);
    QCOMPARE(Utilities::processCount(self + ".exe"), 1);
    QCOMPARE(Utilities::processCount(self.left(self.size() - 1)), 0);
}

// The check that the tray program is absent guards the rest, since an existing one could really be
// started. The answerer is put in place before the launch so that the message box is recorded.
void tst_Utilities::missingTrayProgramIsReported()
{
    const QString tray = Utilities::trayProgramPath();
    QCOMPARE(tray, QCoreApplication::applicationFilePath() + "Tray");
    QVERIFY(!QFileInfo::exists(tray));
    os::RecordingMessageBoxAnswerer answerer;
    Utilities::instance()->startTrayProgram();
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().caption, tray);
    QCOMPARE(answerer.requests().first().text,
             QString("Unable to launch %1. Please reinstall Tintorra.").arg(tray));
}

// The first half needs a moment without a main window: the geometry is then a 10 x 10 placeholder
// and exactly one line is logged.
void tst_Utilities::screenGeometryNeedsTheMainWindow()
{
    const QString mainLog = Customization::mainLogFileName();
    const int before = logLines(mainLog).size();
    QCOMPARE(Utilities::screenGeometry(), QRect(0, 0, 10, 10));
    const QStringList logged = logLines(mainLog).mid(before);
    QCOMPARE(logged.size(), 1);
    QVERIFY(logged.first().endsWith("Could not load the screenWidget."));

    QMainWindow window;
    window.setMenuBar(new QMenuBar(&window));
    window.show();
    // The native window, and with it windowHandle(), exists only once the window has been shown.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(Utilities::screenWidget(), &window);
    QCOMPARE(Utilities::screenGeometry(), window.windowHandle()->screen()->geometry());
}

void tst_Utilities::highlightLooks()
{
    QPushButton button;
    QComboBox combo;
    FlatButton flat;
    for (QWidget* widget :
         {static_cast<QWidget*>(&button), static_cast<QWidget*>(&combo), static_cast<QWidget*>(&flat)}) {
        Utilities::highlightWidget(widget);
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(widget->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 20.0);
        QCOMPARE(shadow->color(), QColor(255, 165, 50));
    }
    QVERIFY(button.styleSheet().startsWith("QPushButton{background-color: rgb(30, 144, 255);}"));
    QVERIFY(combo.styleSheet().startsWith("QComboBox{background-color: rgb(30, 144, 255);}"));
    QVERIFY(flat.styleSheet().isEmpty());

    // A highlight given again, as a page does on each show, keeps the shadow the widget has.
    QPointer<QGraphicsEffect> first = combo.graphicsEffect();
    Utilities::highlightWidget(&combo);
    Utilities::highlightWidgetOrange(&combo);
    QCOMPARE(combo.graphicsEffect(), first.data());
    QVERIFY(combo.styleSheet().startsWith("QComboBox{background-color: rgb(30"));
    Utilities::resetWidgetHighlight(&button);
    QVERIFY(button.styleSheet().startsWith("QPushButton{background-color: QLinearGradient("));
    QVERIFY(button.styleSheet().contains("QPushButton:pressed{"));
    QCOMPARE(button.graphicsEffect(), static_cast<QGraphicsEffect*>(nullptr));
    Utilities::resetWidgetHighlight(&combo);
    QVERIFY(first.isNull());
    // An effect of the widget's own is no highlight: a reset leaves it.
    auto* own = new QGraphicsOpacityEffect(&flat);
    // The widget takes ownership of the new effect and deletes the highlight's shadow, which flat
    // still carried.
    flat.setGraphicsEffect(own);
    Utilities::resetWidgetHighlight(&flat);
    QCOMPARE(flat.graphicsEffect(), static_cast<QGraphicsEffect*>(own));
}

// Supplies main() with a QApplication, which the widgets above need. The moc file has to be
// included below because the Q_OBJECT classes are defined in this source file.
QTEST_MAIN(tst_Utilities)
#include "tst_utilities.moc"
