// The landing page as this product builds it: which blocks it shows, the mode it starts in, the video
// picker's order, the default display instrument and the values its buttons store.
#include "PrivateHome.h"
#include "assets/WorkspaceUtilities.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "services/WorkflowSettings.h"
#include "shell/ApplicationVersion.h"
#include "shell/LandingsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Builds a fresh landing page in nearly every test, finds its widgets by object name and compares
// them with what the Customization and WorkflowSettings singletons say. The page is created after
// the state it should read has been prepared, because much of that state is taken up in its
// constructor. Qt Test runs the slots in the order declared here and the singletons live through
// the whole run, so a setting stored by one test is what the next one finds.
class TestLanding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void productStartsBasicWithItsOwnBlocks();
    void pickerListsTitlesInTextOrder();
    void displayInstrumentComboIsRefilledOnShow();
    void buttonsStoreTheirSettings();
    void instrumentPictureFitsItsArea();
    void productWithoutPictureShowsNoStandIn();
    void informationLineShowsTheBuiltVersion();
    void informationLineNamesTheSimulatedInstrumentsInGerman();
    void updateCheckWithoutFeedSaysSo();
    void onlineLinkWithoutBrowserShowsTheAddress();

private:
    // Belongs to the test object, so the folder outlasts each test and is deleted with its
    // contents when the object goes.
    QTemporaryDir m_home;
};

void TestLanding::initTestCase()
{
    // A failed check in initTestCase() keeps Qt Test from running the tests at all, so none of
    // them works without the temporary folder.
    QVERIFY(m_home.isValid());
    usePrivateHome(m_home.path());
}

void TestLanding::productStartsBasicWithItsOwnBlocks()
{
    // Starts from the opposite mode: were easy mode already stored, the checks below would pass
    // even if the page never set it.
    WorkflowSettings::instance()->setUseEasyMode(false);
    LandingsView landing;
    QCOMPARE(landing.objectName(), QString("_landingsView"));
    QVERIFY(landing.findChild<QRadioButton*>("_easyModeButton")->isChecked());
    QVERIFY(!landing.findChild<QRadioButton*>("_proModeButton")->isChecked());
    QCOMPARE(WorkflowSettings::instance()->useEasyMode(), true);
    const Customization* customization = Customization::instance();
    // Pairs a child's object name with whether it should show. The last row is a fixed false, so
    // that block must stay hidden whatever the customization answers.
    const QList<QPair<const char*, bool>> blocks = {
        {"label", customization->showsModeSwitch()},
        {"_labelLineCenter_3", customization->showsModeSwitch()},
        {"cboDefaultDisplayDevice", customization->showsDeviceSettings()},
        {"_preferencesButton", customization->showsDeviceSettings()},
        {"deviceLabel", customization->showsDeviceSettings()},
        {"_trainingVideoBtn", customization->showsTrainingVideoButton()},
        {"_lblTrainingRegistration", customization->showsTrainingVideoButton()},
        {"widgetApplicationInfo_1", customization->showsApplicationInfo()},
        {"widgetApplicationHelp", customization->showsApplicationHelp()},
        {"widgetApplicationInfo", false},
    };
    // The page is never shown here, so isVisible() would be false for each child; isHidden() tells
    // only whether the block itself was hidden. A block expected to show passes as false != true,
    // and a hidden one as true != false. The name is the failure message.
    for (const auto& block : blocks)
        QVERIFY2(landing.findChild<QWidget*>(block.first)->isHidden() != block.second, block.first);
    QCOMPARE(landing.findChild<QLabel*>("label_4")->text(), customization->applicationName() + " Online");
}

void TestLanding::pickerListsTitlesInTextOrder()
{
    LandingsView landing;
    const QString product = Customization::instance()->applicationName();
    // The titles contain the product name, so the expected ones are composed from it. The keys
    // looked up below belong to a title, not to its position in the sorted list.
    const QStringList titles = landing.videoTitles();
    QCOMPARE(titles.size(), 12);
    QCOMPARE(titles.first(), QString("About %1").arg(product));
    QCOMPARE(titles.last(), QString("Projector Profiling with %1 (Advanced Mode)").arg(product));
    QCOMPARE(landing.videoKey(titles.first()), QString("v1"));
    QCOMPARE(landing.videoKey(QString("Display Uniformity with %1").arg(product)), QString("v6"));
}

void TestLanding::displayInstrumentComboIsRefilledOnShow()
{
    LandingsView landing;
    auto* combo = landing.findChild<QComboBox*>("cboDefaultDisplayDevice");
    // Two entries straight after construction and three once the window is shown: the list is
    // filled again on show, so indexes taken before show() must not be kept.
    QCOMPARE(combo->count(), 2);
    landing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&landing));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemData(1).toString(), QString("Oculan  |  Oculan 2"));
    QCOMPARE(combo->itemData(2).toString(), QString("ColorTavik"));
    // This product keeps to its own instrument, which is none of the three: the first entry stays and
    // the picture is the first instrument's.
    QCOMPARE(combo->currentIndex(), 0);
    // The label carries its picture's path in a dynamic property. Comparing only the end leaves
    // the folder or resource prefix free to change.
    QVERIFY(landing.findChild<QLabel*>("deviceLabel")
                ->property("picture")
                .toString()
                .endsWith("DSD-Vistrel3-74x50.png"));
    // setCurrentIndex() emits currentIndexChanged but not activated, so the picture has to follow
    // a change made by code as well as one made by a user.
    combo->setCurrentIndex(2);
    QVERIFY(landing.findChild<QLabel*>("deviceLabel")
                ->property("picture")
                .toString()
                .endsWith("Device-Status-not-connected-64x52.png"));
}

void TestLanding::buttonsStoreTheirSettings()
{
    LandingsView landing;
    auto* settingsExpander = landing.findChild<QPushButton*>("_deviceApplicationSettings");
    // Both halves of this test compare with the state they find rather than a fixed one, since the
    // settings may already have been changed by an earlier test.
    const bool open = settingsExpander->isChecked();
    settingsExpander->click();
    QCOMPARE(WorkflowSettings::instance()->appSettingsNode(), !open);
    // The old state is the expected hidden state: if the section was open, the click closes it and
    // isHidden() must be true.
    QCOMPARE(landing.findChild<QWidget*>("widgetApplicationSettings")->isHidden(), open);

    auto* box = landing.findChild<QCheckBox*>("_checkForUpdatesCkb");
    const bool before = box->isChecked();
    box->click();
    QCOMPARE(WorkflowSettings::instance()->checkUpdatesAtStartup(), !before);
    const Customization* customization = Customization::instance();
    // The check box writes to two places. This second store is opened by the organization and
    // application names, so a change to either name moves where the value is looked for.
    QSettings platform(customization->organizationName(), customization->applicationName());
    QCOMPARE(platform.value("AutoUpdate").toBool(), !before);
}

void TestLanding::informationLineShowsTheBuiltVersion()
{
    QVector<int> stored;
    // Takes the place of the version store: it records the four numbers and still passes them on,
    // so that the information line has a version to show.
    WorkspaceUtilities::setApplicationVersionStore([&](int major, int minor, int build, int revision) {
        stored = {major, minor, build, revision};
        setApplicationVersion(major, minor, build, revision);
    });
    // Has to be set before the page exists, because the version is split and stored while the page
    // is constructed; the next comparison follows directly.
    QCoreApplication::setApplicationVersion("3.4.5.6");
    LandingsView landing;
    QCOMPARE(stored, QVector<int>({3, 4, 5, 6}));
    const QString line = landing.findChild<QLabel*>("_lblApplicationInfoTitle")->text();
    QVERIFY2(line.contains("v3.4.5"), qPrintable(line));
    // The callback refers to the local vector, so it is taken out before this function returns.
    WorkspaceUtilities::setApplicationVersionStore(nullptr);
    QCoreApplication::setApplicationVersion(QString());

    // Without a version to read, the line names it unknown instead of the numbers read before.
    LandingsView unversioned;
    const QString unknown = unversioned.findChild<QLabel*>("_lblApplicationInfoTitle")->text();
    QVERIFY2(unknown.startsWith("v<unknown>"), qPrintable(unknown));
}

// The simulated instruments' library notes in English what it is; the German line says it in German,
// and so are its version label and start-up check, though the edition was made before the translation
// was installed.
void TestLanding::informationLineNamesTheSimulatedInstrumentsInGerman()
{
    Customization::instance();
    QTranslator translator;
    // load() answers false when the German file is not in the folder, which ends the test here
    // instead of in a puzzling text comparison.
    QVERIFY(translator.load(QStringLiteral("Tintorra_de"), QStringLiteral(TINTORRA_BIN_DIR "/Translations")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The line is copied out and the translator removed before anything is checked. A failing
    // check returns at once, and the later tests compare English texts.
    const QString line = LandingsView().informationLine();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(line.contains(QStringLiteral("(simulierte Messgeräte)")) &&
                 !line.contains(QStringLiteral("simulated instruments")),
             qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("KcD-Version: ")), qPrintable(line));
    // The dollar sign ties the state to the end of the line; any of the three is accepted, as the
    // setting and the updater may differ by machine.
    QVERIFY2(line.contains(QRegularExpression(QStringLiteral("Nach Updates suchen: (EIN|AUS|FEHLER)$"))),
             qPrintable(line));
}

// A product without an instrument picture leaves its place empty: the form's stand-in text never shows.
void TestLanding::productWithoutPictureShowsNoStandIn()
{
    // The base customization, which has no picture of its own.
    struct WithoutPicture : Customization
    {
    } base;
    Customization* product = Customization::instance();
    // The edition in force is a plain pointer to a local object here, so the product's own is put
    // back before that object goes out of scope.
    Customization::setInstance(&base);
    {
        // The inner block destroys the page while the base customization is still in force.
        LandingsView landing;
        landing.resize(962, 846);
        landing.show();
        QVERIFY(QTest::qWaitForWindowExposed(&landing));
        const auto* place = landing.findChild<QLabel*>("_lblDeviceGraphic");
        QVERIFY(place);
        QCOMPARE(place->text(), QString());
    }
    Customization::setInstance(product);
}

void TestLanding::instrumentPictureFitsItsArea()
{
    if (Customization::instance()->landingDeviceImage().isNull())
        QSKIP("this product has no instrument picture");
    LandingsView landing;
    landing.resize(962, 846);
    landing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&landing));
    // Shrinks the window after it was shown, so the picture must be fitted again; the short wait
    // lets pending resize and layout events run.
    landing.resize(700, 600);
    QTest::qWait(50);
    // The picture keeps its aspect and a 15-pixel border inside its area: one side fills its bound,
    // neither exceeds it.
    const QSize bound = landing.findChild<QWidget*>("_deviceImageWidget")->size() - QSize(30, 30);
    // ReturnByValue yields a copy, which is a null pixmap when the label holds none.
    const QPixmap picture = landing.findChild<QLabel*>("_lblDeviceGraphic")->pixmap(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    QVERIFY2(picture.width() <= bound.width() && picture.height() <= bound.height(),
             qPrintable(QString("%1x%2 in %3x%4")
                            .arg(picture.width())
                            .arg(picture.height())
                            .arg(bound.width())
                            .arg(bound.height())));
    // Together with the check above this rules out a picture that is merely small enough.
    QVERIFY(picture.width() == bound.width() || picture.height() == bound.height());
    const QPixmap original = Customization::instance()->landingDeviceImage();
    // Compares the aspects by cross multiplication, without division. Rounding a side shifts the
    // product by at most one original side: 400x300 fitted into 300x200 gives 267x200, and 267 *
    // 300 - 200 * 400 = 100, within the allowed 400.
    QVERIFY(qAbs(picture.width() * original.height() - picture.height() * original.width()) <=
            qMax(original.width(), original.height()));
}

// With no release feed in the settings the check names that cause, not an unreachable server.
void TestLanding::updateCheckWithoutFeedSaysSo()
{
    PalvixSettings::instance()->remove("UpdateServer");
    LandingsView landing;
    // Must exist before the click, because the message box is asked for while click() is still
    // running.
    os::RecordingMessageBoxAnswerer answerer;
    landing.findChild<QPushButton*>("_btnCheckUpdate")->click();
    QCOMPARE(answerer.requests().size(), 1);
    QVERIFY2(answerer.requests().first().text.startsWith("No release feed is configured"),
             qPrintable(answerer.requests().first().text));
}

// The offscreen platform can start no browser, as on a machine without one.
void TestLanding::onlineLinkWithoutBrowserShowsTheAddress()
{
    // On a desktop platform the click could open a real browser window, so the test runs only
    // where that cannot happen.
    if (QGuiApplication::platformName() != "offscreen")
        QSKIP("a browser might really start here");
    LandingsView landing;
    os::RecordingMessageBoxAnswerer answerer;
    landing.findChild<QPushButton*>("_onlineInfoBtn")->click();
    QCOMPARE(answerer.requests().size(), 1);
    const QString address = Customization::instance()->supportPageAddress();
    QVERIFY2(answerer.requests().first().text.contains(address),
             qPrintable(answerer.requests().first().text));
}

// Supplies main() with the application object the widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestLanding)
#include "tst_landing.moc"
