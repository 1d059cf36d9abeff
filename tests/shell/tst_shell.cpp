/*
 * Tests the application's shell around its pages: the single-instance application object, version
 * strings, main window pointer, proxy style, style sheets, help overlays and preferences dialog.
 * The cases share state that lives as long as the process, namely the application object with its
 * style sheet, the stored settings, the version and the main window pointer. Settings are cleared
 * before a case runs, while cases that change the sheet or the keep-awake state put it back
 * themselves. Version and window pointer are not put back, so their cases need a process in which
 * nothing has set them yet. Dialog cases run a real modal loop and act on the dialog from a
 * callback inside it.
 */
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "shell/AppPreferencesDialog.h"
#include "shell/ApplicationVersion.h"
#include "shell/DragIntroWidget.h"
#include "shell/MainWindowPointer.h"
#include "shell/PowerAwareApplication.h"
#include "shell/QOcProxyStyle.h"
#include "widgets/HeadsUpHelpWidget.h"
#include "widgets/ProductImages.h"

#include "widgets/ScriptedAnswerer.h"
#include "widgets/TempHome.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

// The longest the test waits for an animation to reach the state it checks; it goes on as soon as the
// state is there, so the limit only has to outlast a sanitized build on a busy machine.
constexpr int kAnimationLimit = 30000;

// Lets a style hint travel through a QVariant, which addColumn and QFETCH need for the hint column
// of the proxy style test.
Q_DECLARE_METATYPE(QStyle::StyleHint)

namespace {

// Global because a Qt message handler is a plain function and cannot carry a list of its own. The
// test that installs the handler empties it first.
QStringList gStyleWarnings;

// While installed, this replaces the normal handler, so messages it does not collect are dropped,
// not printed.
void collectStyleWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The tests put bare words such as "btn_workflow" into widgets' style sheets, and Qt complains
    // about those as a stylesheet "of object" so and so. Those complaints are expected; what
    // remains concerns the application's sheet.
    if (type == QtWarningMsg && message.contains("stylesheet", Qt::CaseInsensitive) &&
        !message.contains("of object"))
        gStyleWarnings << message;
}

QString productSheet()
{
    // Returns an empty string when the resource cannot be opened; the parsing test checks for that
    // before it uses the sheet.
    QFile file(":/stylesheet_Tintorra.qss");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

QColor centreOf(QWidget* widget)
{
    // Takes the middle column but the fourth row from the top, not the vertical centre: a widget
    // 60 wide is read at x 30, y 3. The position counts pixels of the grabbed image, so it matches
    // widget coordinates at a device pixel ratio of 1.
    return widget->grab().toImage().pixelColor(widget->width() / 2, 3);
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private:
    // Runs the preferences dialog; `act` sees it shown and presses a button.
    static int runPreferences(const std::function<void(AppPreferencesDialog*)>& act)
    {
        // The callback is set before exec(), which blocks until the dialog closes. So `act` must
        // press a button that closes it, or the test hangs. Capturing `act` by reference holds
        // because exec() returns before this function does.
        ScriptedAnswerer answerer;
        answerer.onDialog = [&act](QDialog* dialog) {
            dialog->show();
            act(static_cast<AppPreferencesDialog*>(dialog));
        };
        AppPreferencesDialog dialog;
        dialog.setModal(true);
        return dialog.exec();
    }

    static QCheckBox* trayBox(QDialog* dialog)
    {
        // Found by object name, and callers use the result without a null check, so renaming the
        // box in the dialog means changing it here too.
        return dialog->findChild<QCheckBox*>("launchTrayAtStartupChkBox");
    }
    static void press(QDialog* dialog, QDialogButtonBox::StandardButton button)
    {
        // click() runs the connected slots before it returns. The dialog box must hold the
        // standard button asked for, as button() gives null otherwise.
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(button)->click();
    }

private slots:
    void initTestCase() { ProductImages::registerResources(); }
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // settings stored by the one before.
    void init() { PalvixSettings::instance()->clear(); }

    void applicationIsTheOnlyInstanceAndActivatesItsWindow()
    {
        PowerAwareApplication* app = PowerAwareApplication::instance();
        QVERIFY(app);
        QVERIFY(!app->isRunning());
        QWidget window;
        // Starts minimized so that the last check proves activation restores the window and does
        // not merely show it.
        window.showMinimized();
        app->setActivationWindow(&window);
        QSignalSpy activated(app, &PowerAwareApplication::sgWindowActivated);
        app->activateWindow();
        QCOMPARE(activated.count(), 1);
        QVERIFY(window.isVisible());
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    }

    void keepAwakeFollowsTheLastCall_data()
    {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<bool>("keepAwake");

        // Calls are words parted by single spaces and made from left to right. The row with two
        // prevents and one allow expects false: the calls are not counted, and one allow undoes
        // both.
        QTest::newRow("allow without prevent") << "allow" << false;
        QTest::newRow("prevent twice") << "prevent prevent" << true;
        QTest::newRow("prevent twice, allow once") << "prevent prevent allow" << false;
        QTest::newRow("allow, then prevent") << "allow prevent" << true;
    }

    void keepAwakeFollowsTheLastCall()
    {
        QFETCH(QString, calls);
        PowerAwareApplication* app = PowerAwareApplication::instance();
        for (const QString& call : calls.split(' '))
            call == "prevent" ? app->preventSleep() : app->allowSleep();
        QTEST(app->isKeepAwake(), "keepAwake");
        // The application object outlives the row, so the hold is released before the next one.
        app->allowSleep();
    }

    void versionStringsStartAtOne()
    {
        // Reads the defaults, so it has to come before any setApplicationVersion call in the
        // process. With 10, 2, 0, 123 the short string leaves out the fourth number and the full
        // one keeps it.
        QCOMPARE(applicationVersionString(), QString("1.0.0"));
        QCOMPARE(applicationVersionStringFull(), QString("1.0.0.0"));
        setApplicationVersion(10, 2, 0, 123);
        QCOMPARE(applicationVersionString(), QString("10.2.0"));
        QCOMPARE(applicationVersionStringFull(), QString("10.2.0.123"));
    }

    void mainWindowPointerIsSetOnce()
    {
        QCOMPARE(mainWindow(), nullptr);
        QWidget window;
        setMainWindow(&window);
        QCOMPARE(mainWindow(), &window);
    }

    void proxyStyleSwitchesOffFourHints_data()
    {
        QTest::addColumn<QStyle::StyleHint>("hint");
        QTest::addColumn<bool>("zero");

        QTest::newRow("submenu delay") << QStyle::SH_Menu_SubMenuPopupDelay << true;
        QTest::newRow("combo popup") << QStyle::SH_ComboBox_Popup << true;
        QTest::newRow("sloppy submenus") << QStyle::SH_Menu_SloppySubMenus << true;
        QTest::newRow("underline shortcut") << QStyle::SH_UnderlineShortcut << true;
        // The counter-example: a hint outside the four must come back as the base style answers
        // it, which shows that the proxy does not zero everything.
        QTest::newRow("other hints are the base style's")
            << QStyle::SH_ScrollBar_MiddleClickAbsolutePosition << false;
    }

    void proxyStyleSwitchesOffFourHints()
    {
        QFETCH(QStyle::StyleHint, hint);
        QFETCH(bool, zero);
        QOcProxyStyle style;
        if (zero)
            QCOMPARE(style.styleHint(hint), 0);
        else
            QCOMPARE(style.styleHint(hint), style.baseStyle()->styleHint(hint));
    }

    void styleSheetParsesAndStylesByWord()
    {
        const QString sheet = productSheet();
        QVERIFY(!sheet.isEmpty());
        gStyleWarnings.clear();
        // Installed before the sheet is set, since parsing it is what raises the warnings. The old
        // handler is kept to be put back below.
        const QtMessageHandler previous = qInstallMessageHandler(collectStyleWarnings);
        qApp->setStyleSheet(sheet);

        QWidget page;
        page.setStyleSheet("setuppage");
        auto* layout = new QVBoxLayout(&page);
        auto* blue = new QPushButton("Blue");
        auto* light = new QPushButton("Light");
        light->setStyleSheet("btn_workflow");
        for (QPushButton* button : {blue, light})
            layout->addWidget(button);
        page.resize(200, 100);
        page.show();
        // Waits until the window is on screen, so that the layout has given the buttons their
        // sizes before their pixels are read.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QPushButton nextButton;
        QPushButton* next = &nextButton;
        next->setStyleSheet("wizard_btn_next");
        next->resize(60, 22);
        next->show();

        const QColor blueFace = centreOf(blue);
        const QColor lightFace = centreOf(light);
        // Blue must lead red by more than 100: a face of 30, 144, 255 passes, as 255 is above 130,
        // while a grey of any brightness fails because its red equals its blue.
        QVERIFY2(blueFace.blue() > blueFace.red() + 100, qPrintable(blueFace.name()));
        QVERIFY2(lightFace.red() > 200 && lightFace.green() > 200 && lightFace.blue() > 200,
                 qPrintable(lightFace.name()));
        // Only the word changes, on a button already shown; the new look must be there in the very
        // next grab.
        next->setStyleSheet("wizard_btn_next_active");
        QCOMPARE(centreOf(next), QColor(30, 144, 255));

        QMessageBox box(QMessageBox::NoIcon, "T", "Text");
        QCOMPARE(box.grab().toImage().pixelColor(2, 2), QColor(0x42, 0x42, 0x42));

        // Handler and sheet are restored before the warnings are checked, because a failing
        // QVERIFY2 leaves the function at once and would skip the clean-up.
        qInstallMessageHandler(previous);
        qApp->setStyleSheet(QString());
        QVERIFY2(gStyleWarnings.isEmpty(), qPrintable(gStyleWarnings.join('\n')));
    }

    void baseSheetExtendsProductSheet()
    {
        QFile base(":/stylesheet.qss");
        QVERIFY(base.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(base.readAll());
        // The base sheet must open with the product sheet's exact text, so an edit to the product
        // sheet has to appear there too.
        QVERIFY(text.startsWith(productSheet()));
        QVERIFY(text.contains("KcGlossyButton"));
    }

    // The advanced selector's caption follows its button's state: a button enabled after it was first
    // shown disabled (until the chart's colour space allows its workflow) carries a white caption again.
    void advancedSelectorCaptionFollowsItsButton()
    {
        QFile base(":/stylesheet.qss");
        QVERIFY(base.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromLatin1(base.readAll()));
        QWidget selector;
        auto* layout = new QVBoxLayout(&selector);
        QPushButton* buttons[2];
        for (QPushButton*& button : buttons) {
            button = new QPushButton;
            button->setStyleSheet("advanced_mode_button");
            button->setFixedSize(180, 21);
            auto* caption = new QLabel("Measure Reference Chart", button);
            caption->setObjectName("caption");
            (new QVBoxLayout(button))->addWidget(caption);
            // Disabled before the first show, so the caption is first styled in its disabled
            // state. Only the first button is enabled later; the second stays as the comparison.
            button->setEnabled(false);
            layout->addWidget(button);
        }
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        buttons[0]->setEnabled(true);
        QCoreApplication::processEvents();
        // The highest red value of any pixel stands for the caption's brightness: 255 for pure
        // white text, lower for greyed text.
        const auto brightest = [](QPushButton* button) {
            const QImage face = button->grab().toImage();
            int red = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    red = qMax(red, face.pixelColor(x, y).red());
            return red;
        };
        const int enabled = brightest(buttons[0]);
        const int disabled = brightest(buttons[1]);
        // Removed before the checks, so a failure does not leave the sheet on for later tests. The
        // limits, at least 240 and below 200, leave a gap between the two states.
        qApp->setStyleSheet(QString());
        QVERIFY2(enabled >= 240, qPrintable(QString::number(enabled)));
        QVERIFY2(disabled < 200, qPrintable(QString::number(disabled)));
    }

    void overlayTitlesCarryApplicationName()
    {
        DragIntroWidget intro;
        HeadsUpHelpWidget help;
        const QString name = Customization::instance()->applicationName();
        QCOMPARE(intro.findChild<QLabel*>("_titleLabel")->text(), name + " Help: How to use assets?");
        QCOMPARE(help.findChild<QLabel*>("_titleLabel")->text(), name + " Help");
    }

    void fadeInOfHiddenOverlayShowsAtCeiling_data()
    {
        QTest::addColumn<bool>("dragIntro");
        QTest::addColumn<int>("ceiling");

        QTest::newRow("drag intro") << true << 240;
        QTest::newRow("heads-up help") << false << 200;
    }

    void fadeInOfHiddenOverlayShowsAtCeiling()
    {
        QFETCH(bool, dragIntro);
        QWidget owner;
        owner.show();
        // Both branches are cast to the shared base class because a conditional expression needs
        // one common type. The owner deletes the overlay.
        HelpOverlay* overlay = dragIntro ? static_cast<HelpOverlay*>(new DragIntroWidget(&owner))
                                         : static_cast<HelpOverlay*>(new HeadsUpHelpWidget(&owner));
        overlay->hide();
        overlay->fadeIn();
        // Still hidden while it fades; asked before the event loop runs so a
        // loaded machine cannot finish the fade first.
        QVERIFY(overlay->isHidden());
        QVERIFY(overlay->isFading());
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->isFading(), kAnimationLimit);
        QVERIFY(overlay->isVisible());
        QTEST(overlay->opacity(), "ceiling");
        QVERIFY(overlay->styleSheet().contains(QString::number(overlay->ceiling())));
    }

    void dragIntroReportsEveryChange()
    {
        QWidget owner;
        owner.show();
        auto* intro = new DragIntroWidget(&owner);
        intro->hide();
        // Created after hide(), so the list holds only what the two fades report.
        QSignalSpy updates(intro, &DragIntroWidget::sgDragIntroWidgetUpdate);
        intro->fadeOut();
        QTRY_VERIFY_WITH_TIMEOUT(!intro->isFading(), kAnimationLimit);
        QVERIFY(intro->isHidden());
        intro->fadeIn();
        QTRY_VERIFY_WITH_TIMEOUT(!intro->isFading(), kAnimationLimit);
        QList<bool> seen;
        for (const QList<QVariant>& call : updates)
            seen << call.first().toBool();
        // Both fades together give one false and then true twice, so a listener must cope with a
        // repeated value.
        QCOMPARE(seen, (QList<bool>{false, true, true}));
    }

    void closeDuringFadeInFadesOutFromCeiling()
    {
        QWidget owner;
        owner.show();
        auto* help = new HeadsUpHelpWidget(&owner);
        help->show();
        help->fadeIn();
        // Lets the fade-in get under way, so that the click lands in the middle of it.
        QTest::qWait(30);
        QTest::mouseClick(help->findChild<QPushButton*>("_closeButton"), Qt::LeftButton);
        // The fade-out starts from the ceiling, not from where the fade-in had got to.
        QCOMPARE(help->opacity(), help->ceiling());
        QTRY_VERIFY_WITH_TIMEOUT(help->isHidden(), kAnimationLimit);
        QCOMPARE(help->opacity(), 0);
    }

    // The asset introduction and a page's heads-up help never lie over each other: the one that fades
    // in last is the one shown.
    void onlyOneOverlayAtATime()
    {
        QWidget owner;
        owner.show();
        auto* intro = new DragIntroWidget(&owner);
        auto* page = new QWidget(&owner);
        page->show();
        // The help belongs to the page and the introduction to the owner, so the rule is tested
        // between overlays with different parents.
        auto* help = new HeadsUpHelpWidget(page);
        intro->fadeIn();
        QTRY_VERIFY_WITH_TIMEOUT(!intro->isFading(), kAnimationLimit);
        QVERIFY(intro->isVisible());
        help->fadeIn();
        // Waits for both, since showing one overlay also has to put the other away.
        QTRY_VERIFY_WITH_TIMEOUT(!intro->isFading() && !help->isFading(), kAnimationLimit);
        QVERIFY(intro->isHidden());
        QVERIFY(help->isVisible());
        intro->fadeIn();
        QTRY_VERIFY_WITH_TIMEOUT(!intro->isFading() && !help->isFading(), kAnimationLimit);
        QVERIFY(help->isHidden());
        QVERIFY(intro->isVisible());
    }

    void uncheckingStoresAtOnce()
    {
        QWidget owner;
        auto* intro = new DragIntroWidget(&owner);
        intro->findChild<QCheckBox*>("_showAtStartupCheckBox")->setChecked(false);
        // Read with no fade or close in between: unchecking alone must have written the setting.
        // The fade-in after it must not tick the box again.
        QCOMPARE(DragIntroWidget::showDragIntroSetting(), false);
        intro->fadeIn();
        QVERIFY(!intro->findChild<QCheckBox*>("_showAtStartupCheckBox")->isChecked());
    }

    void headsUpHelpWithoutKeyStoresNothing()
    {
        HeadsUpHelpWidget help;
        auto* box = help.findChild<QCheckBox*>("_showAtStartupCheckBox");
        box->setChecked(false);
        help.fadeIn();
        // Without a key the unticked state is lost, and fading in ticks the box again. That also
        // makes the later setChecked(false) a real change, without which the box would emit no
        // toggled signal.
        QVERIFY(box->isChecked());
        QVERIFY(!PalvixSettings::instance()->contains("ShowOptimizeGuiHint"));

        help.setSettingsKey("ShowOptimizeGuiHint");
        box->setChecked(false);
        QCOMPARE(PalvixSettings::instance()->value("ShowOptimizeGuiHint").toBool(), false);
        QVERIFY(!help.showAtStartupSetting());
    }

    void headsUpHelpSubtitleAndLegend()
    {
        HeadsUpHelpWidget help;
        help.setSubtitle("Load target for scanner profiling");
        help.setLegendVisible(false);
        QCOMPARE(help.findChild<QLabel*>("lblTitle")->text(), QString("Load target for scanner profiling"));
        // The widget is never shown, so isVisible() would be false either way; isHidden() tells
        // whether the legend itself was hidden.
        QVERIFY(help.findChild<QWidget*>("legendWidget")->isHidden());
    }

    void preferencesRoundTrip_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("shownChecked");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("storedAfter");

        // An invalid QVariant stands for a setting that was never stored.
        QTest::newRow("missing value shows checked, OK writes true")
            << QVariant() << true << false << true << true;
        QTest::newRow("stored false, toggled, OK") << QVariant(false) << false << true << true << true;
        QTest::newRow("stored true, toggled, OK") << QVariant(true) << true << true << true << false;
        QTest::newRow("toggled then Cancel keeps the stored value")
            << QVariant(false) << false << true << false << false;
    }

    void preferencesRoundTrip()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, shownChecked);
        QFETCH(bool, toggle);
        QFETCH(bool, ok);
        if (stored.isValid())
            PalvixSettings::instance()->setValue("LaunchTrayAtStartup", stored);
        bool seenChecked = false;
        QString explanation;
        const int result = runPreferences([&](AppPreferencesDialog* dialog) {
            // Read before the toggle, so it holds what the dialog loaded. With false stored, the
            // box shows unticked, the toggle ticks it, and OK stores true.
            seenChecked = trayBox(dialog)->isChecked();
            explanation = dialog->findChild<QLabel*>("label")->text();
            if (toggle)
                trayBox(dialog)->toggle();
            press(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        QCOMPARE(seenChecked, shownChecked);
        QCOMPARE(explanation, Customization::instance()->trayExplanationText());
        QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QTEST(PalvixSettings::instance()->value("LaunchTrayAtStartup", true).toBool(), "storedAfter");
        // The key exists afterwards if OK wrote it or it was there before; Cancel must not create
        // it.
        QCOMPARE(PalvixSettings::instance()->contains("LaunchTrayAtStartup"), ok || stored.isValid());
    }

    void preferencesShowStoredValueAgainAfterCancel()
    {
        PalvixSettings::instance()->setValue("LaunchTrayAtStartup", false);
        runPreferences([](AppPreferencesDialog* dialog) {
            trayBox(dialog)->setChecked(true);
            press(dialog, QDialogButtonBox::Cancel);
        });
        // Starts as true so that the check also fails if the callback never ran. The second run
        // builds a new dialog, so what it shows must come from the settings.
        bool seenChecked = true;
        runPreferences([&](AppPreferencesDialog* dialog) {
            seenChecked = trayBox(dialog)->isChecked();
            press(dialog, QDialogButtonBox::Cancel);
        });
        QVERIFY(!seenChecked);
    }
};

// The application class has to be PowerAwareApplication, because tests fetch it through its
// instance() and need it to be non-null.
TINTORRA_TEST_MAIN_WITH_TEMP_HOME_AND_APP(TestShell, PowerAwareApplication)
#include "tst_shell.moc"
