/*
 * Drives the settings page through everything that involves a measurement: stored files chosen and
 * removed, an instrument panel opened, cancelled or kept from, and the notices around it. A choice
 * such as "Measure Ambient..." swaps the right-hand stack from shoeSolePage to devicePage and
 * locks the other targets; a kept reading or a cancel swaps it back and unlocks them. Some cases
 * emit the panel's keep signal themselves for exact numbers, others plug a simulated dial and
 * click the real buttons. The options record is reset before each case, but stored files and the
 * simulated world are not, so the cases that use them prepare or remove their own.
 */
#include "OptionPagesSupport.h"

#include <QScopeGuard>

// The settings page's instrument side: stored and kept measurements, the dial's readings, the control
// lock, and the messages the page shows around measuring.
class TestDisplayOptionMeasuring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(m_home); }

    // This resets the settings store, the workflow and the record, but leaves the files in the
    // ambient measurements folder. The cases that store files therefore remove them through the
    // page.
    void init() { startCase(m_options); }

    // Follows two stored files through the list: the one taken first, a change to the other, then
    // removal one by one until the "Saved..." entry itself is gone.
    void storedWhiteMeasurements()
    {
        QVERIFY(storeAmbientWhite(QStringLiteral("Window"), 0.3127, 0.3290));
        QVERIFY(storeAmbientWhite(QStringLiteral("booth"), 0.3457, 0.3586));
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        choose(&page, "whitePointComboBox", QStringLiteral("Saved..."));
        QCOMPARE(m_options.whitePointType(), int(WhitePointStoredMeasurement));
        // Window was stored first and would also lead by character code, since "W" sorts before
        // "b"; the page must still take booth. Only the file name is compared, so it does not
        // matter whether the record holds a full path.
        QCOMPARE(QFileInfo(m_options.measuredWhiteName()).fileName(), QStringLiteral("booth.cxf"));
        // The label rounds to three decimals: booth's 0.3457 and 0.3586 show as 0.346 and 0.359.
        QCOMPARE(page.findChild<QLabel*>("lblWhitePoint")->text(),
                 QStringLiteral("White Point: x: 0.346  y: 0.359"));
        QVERIFY(page.findChild<QWidget*>("whitePointStackedWidget")->isHidden());
        choose(&page, "cbWhitePointMeasurements", QStringLiteral("Window"));
        QCOMPARE(QFileInfo(m_options.measuredWhiteName()).fileName(), QStringLiteral("Window.cxf"));
        // Changing the file must not move the white list off its "Saved..." entry.
        QCOMPARE(selectedText(&page, "whitePointComboBox"), QStringLiteral("Saved..."));
        auto* remove = page.findChild<QPushButton*>("rmWhiteMeasureButton");
        // Emitting pressed alone has to trigger the removal; a handler connected to clicked would
        // not be reached here.
        emit remove->pressed();
        QVERIFY(
            !QFileInfo::exists(QDir(WorkspaceUtilities::ambientMeasurementsPath()).filePath("Window.cxf")));
        // With Window gone, the target and the list both fall back to the file that is left.
        QCOMPARE(QFileInfo(m_options.measuredWhiteName()).fileName(), QStringLiteral("booth.cxf"));
        QCOMPARE(selectedText(&page, "cbWhitePointMeasurements"), QStringLiteral("booth"));
        emit remove->pressed();
        // findText gives -1 for a missing entry: once the last file is removed, "Saved..." is no
        // longer offered. This also needs the folder to have been empty when the case began.
        QCOMPARE(page.findChild<QComboBox*>("whitePointComboBox")->findText(QStringLiteral("Saved...")), -1);
    }

    // A stored measurement as the luminance target: its Y, with the file chosen on the page.
    void storedLuminanceMeasurements()
    {
        QVERIFY(storeAmbientWhite(QStringLiteral("Studio"), 0.3127, 0.3290));
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        // isVisible is true only when all parents are shown as well, so the page has to be on
        // screen for the checks below.
        page.show();
        QVERIFY(page.findChild<QWidget*>("measureLumPage")->isHidden());
        choose(&page, "luminanceComboBox", QStringLiteral("Saved..."));
        QCOMPARE(m_options.luminanceSourceType(), int(LuminanceStoredMeasurement));
        // 90 is the Y that storeAmbientWhite writes into every file; the case passes only the
        // chromaticity.
        QCOMPARE(m_options.luminance(), 90.0);
        QCOMPARE(QFileInfo(m_options.measuredLuminanceName()).fileName(), QStringLiteral("Studio.cxf"));
        QVERIFY(page.findChild<QWidget*>("measureLumPage")->isVisible());
        QCOMPARE(selectedText(&page, "luminanceComboBox"), QStringLiteral("Saved..."));
        // Removes the only file, which takes the entry out of the list and leaves the folder empty
        // for later cases.
        emit page.findChild<QPushButton*>("rmLumMeasureButton")->pressed();
        QCOMPARE(page.findChild<QComboBox*>("luminanceComboBox")->findText(QStringLiteral("Saved...")), -1);
    }

    // Each row pairs the list's text with the type the record must take and the detail page that
    // must open.
    void freeWhitePoints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("detailPage");
        QTest::newRow("temperature") << QStringLiteral("Daylight Temperature...")
                                     << int(WhitePointDaylightTemperature) << QStringLiteral("colorTempPage");
        QTest::newRow("x, y") << QStringLiteral("xy...") << int(WhitePointXy) << QStringLiteral("xyPage");
        QTest::newRow("u', v'") << QStringLiteral("u'v'...") << int(WhitePointUvPrime)
                                << QStringLiteral("uvPrimePage");
    }

    // Where the edition offers them, the free white points show their fields and take their values.
    void freeWhitePoints()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(QString, detailPage);
        // Without this edition the list lacks these entries, and choose would already fail at
        // finding the text.
        FreeWhiteEdition edition;
        Customization::setInstance(&edition);
        {
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            page.show();
            choose(&page, "whitePointComboBox", text);
            QCOMPARE(m_options.whitePointType(), type);
            auto* details = page.findChild<QStackedWidget*>(QStringLiteral("whitePointStackedWidget"));
            QVERIFY(details->isVisible());
            QCOMPARE(details->currentWidget()->objectName(), detailPage);
            // Here the list stays on the chosen entry, whereas without the edition an x, y white
            // shows as "Custom".
            QCOMPARE(selectedText(&page, "whitePointComboBox"), text);
        }
        Customization::setInstance(nullptr);
    }

    // A moved temperature leaves the daylight chromaticity as the white and the temperature beside it;
    // x and y change one at a time, the other kept from the record.
    void temperatureAndChromaticityFields()
    {
        FreeWhiteEdition edition;
        Customization::setInstance(&edition);
        {
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            choose(&page, "whitePointComboBox", QStringLiteral("Daylight Temperature..."));
            // setValue emits valueChanged just as a moved control does, and that is what changes
            // the record.
            page.findChild<QSpinBox*>(QStringLiteral("colorTempSliderGss"))->setValue(5000);
            // Choosing the entry made the type a daylight temperature. Moving the value turns it
            // into an x, y white, with the 5000 kept beside it.
            QCOMPARE(m_options.whitePointType(), int(WhitePointXy));
            QCOMPARE(m_options.colorTemperature(), 5000);
            // The CIE daylight locus at 5000 K: x 0.3457, y 0.3587.
            const QList<double> white = m_options.whitePointValues();
            // Index 0 of the values is Y, so x and y are at 1 and 2. The tolerance accepts x from
            // 0.3452 to 0.3462, which leaves room for the way the locus is computed.
            QVERIFY2(qAbs(white.at(1) - 0.3457) < 5e-4 && qAbs(white.at(2) - 0.3587) < 5e-4,
                     qPrintable(QStringLiteral("%1 %2").arg(white.at(1)).arg(white.at(2))));
            choose(&page, "whitePointComboBox", QStringLiteral("xy..."));
            // Only x is entered. The record then has to combine the new 0.3 with the y left by the
            // 5000 K daylight, not with a default.
            page.findChild<QDoubleSpinBox*>(QStringLiteral("xGss"))->setValue(0.3);
            QCOMPARE(m_options.whitePointValues().at(1), 0.3);
            QVERIFY(qAbs(m_options.whitePointValues().at(2) - 0.3587) < 5e-4);
        }
        Customization::setInstance(nullptr);
    }

    // Measuring the ambient light shows the instrument in place of the diagram and locks the targets
    // and the window; a cancel gives back the earlier luminance and unlocks everything.
    void measuringLocksTheTargets()
    {
        DisplayRunSetup::prepareProgram();
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        page.show();
        // Listens before the choice, because the lock is announced while choose is still running.
        QSignalSpy lock(&page, &DisplayProfileOptionsView::sgMeasurementInProgress);
        choose(&page, "luminanceComboBox", QStringLiteral("Measure Ambient..."));
        auto* right = page.findChild<QStackedWidget*>(QStringLiteral("deviceStackedWidget"));
        QCOMPARE(right->currentWidget()->objectName(), QStringLiteral("devicePage"));
        QVERIFY(!page.findChild<QWidget*>(QStringLiteral("whitePointComboBox"))->isEnabled());
        QVERIFY(page.findChild<QWidget*>(QStringLiteral("deviceStatusForLuminance"))->isVisible());
        // The list stays on the measuring entry while the instrument panel is open.
        QCOMPARE(selectedText(&page, "luminanceComboBox"), QStringLiteral("Measure Ambient..."));
        auto* details = page.findChild<QStackedWidget*>(QStringLiteral("luminanceStackedWidget"));
        QVERIFY(details->isVisible());
        QCOMPARE(details->currentWidget()->objectName(), QStringLiteral("takeLumMeasurementPage"));
        // Opening the panel announces the lock exactly once, with true as the argument.
        QCOMPARE(lock.count(), 1);
        QCOMPARE(lock.first().first().toBool(), true);
        // panelButton searches inside devicePage only and returns null for a disabled button, so
        // the check also proves that cancel can be clicked.
        QPushButton* cancel = panelButton(&page, "cancelDeviceConnectionButton");
        QVERIFY(cancel);
        cancel->click();
        // The source is back at the standard one from the defaults, and the list follows it; the
        // measuring entry must not remain selected.
        QCOMPARE(m_options.luminanceSourceType(), int(LuminanceStandard));
        QCOMPARE(selectedText(&page, "luminanceComboBox"), QStringLiteral("120 cd/m\u00B2"));
        QCOMPARE(right->currentWidget()->objectName(), QStringLiteral("shoeSolePage"));
        QVERIFY(!details->isVisible());
        QVERIFY(page.findChild<QWidget*>(QStringLiteral("whitePointComboBox"))->isEnabled());
        // Only the final state counts here, so the number of signals sent while unlocking is left
        // open.
        QCOMPARE(lock.last().first().toBool(), false);
    }

    // In the smallest window the right-hand panel beside the fixed column is narrower than the
    // instrument panel's picture areas ask for; the panel keeps within it all the same.
    void measuringPanelKeepsWithinANarrowPage()
    {
        DisplayRunSetup::prepareProgram();
        CorvaneSim::World& world = CorvaneSim::World::instance();
        world.reset(5);
        // Not yet calibrated, the dial's panel shows its calibration picture.
        CorvaneSim::PlugOptions uncalibrated;
        uncalibrated.calibrated = false;
        CorvaneSim::Unit* dial = world.plug(QStringLiteral("Tintorra"), uncalibrated);
        // Settled before the page is built, so the page opens with the dial already plugged in.
        settleWorld();
        // The later cases need the world without it, whatever this one finds.
        const auto unplug = qScopeGuard([dial] {
            // A failed check returns from the function, and the guard still runs then. The page
            // lives in the inner block, so it is gone before the dial is unplugged.
            dial->unplug();
            settleWorld();
        });
        {
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            // A size of its own makes the layout narrow; the fixed column takes its share of the
            // 668 and the panel gets what remains.
            page.resize(668, 636);
            page.show();
            choose(&page, "luminanceComboBox", QStringLiteral("Measure Ambient..."));
            settleWorld();
            auto* host = page.findChild<QWidget*>(QStringLiteral("devicePage"));
            auto* panel = host->findChild<DeviceDisplayMeasurementBase*>();
            QVERIFY(panel);
            // The page and the instrument panel each have a stack named deviceStackedWidget.
            // Searching from the panel finds the inner one, and the retry gives the panel time to
            // reach its calibration page.
            QTRY_COMPARE(panel->findChild<QStackedWidget*>(QStringLiteral("deviceStackedWidget"))
                             ->currentWidget()
                             ->objectName(),
                         QStringLiteral("calibrationPage"));
            // Confirms that the space really is narrow. In a wide host the comparisons below would
            // hold without showing anything.
            QTRY_VERIFY(host->width() < 350);
            QVERIFY(panel->width() <= host->width());
            auto* picture = panel->findChild<QWidget*>(QStringLiteral("tavikCalReflWidget"));
            // A hidden picture could keep an old width, so it has to be visible before its width
            // is compared.
            QVERIFY(picture->isVisible());
            QVERIFY(picture->width() <= host->width());
        }
    }

    // What the user keeps on the instrument panel becomes the target: the luminance shows as its own
    // choice, which then sets that luminance; a white shows as "From Measurement".
    void keptMeasurementsBecomeTheTargets()
    {
        DisplayRunSetup::prepareProgram();
        FreeWhiteEdition edition;
        Customization::setInstance(&edition);
        {
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            page.show();
            // Takes the place of a reading: the delegate's own signal carries a made-up colour, so
            // the record can be compared with exact numbers.
            const auto keep = [&page](double Y, double x, double y) {
                // A replaced panel goes with the next turn of the event loop.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // Looked up on every call because a new measurement may bring a new panel. Had the
                // deferred deletions not been sent first, the search could return the old one.
                auto* panel = page.findChild<DeviceDisplayMeasurementBase*>();
                QVERIFY(panel && panel->measureDelegate());
                KcCT::MeasuredColorValue measured(KcCT::kIlluminationEmissive, nullptr);
                measured.addColorValue(new KcCT::YxyColorValue(Y, x, y));
                emit panel->measureDelegate()->sgKeepMeasurement(measured);
            };
            choose(&page, "luminanceComboBox", QStringLiteral("Measure Ambient..."));
            keep(105, 0.3127, 0.3290);
            // The kept Y of 105 becomes the luminance, and the list gains an entry whose text
            // contains that number.
            QCOMPARE(m_options.luminanceSourceType(), int(LuminanceMeasuredSource));
            QCOMPARE(m_options.luminance(), 105.0);
            QCOMPARE(selectedText(&page, "luminanceComboBox"),
                     QStringLiteral("From Measurement (105 cd/m\u00B2)"));
            QVERIFY(page.findChild<QWidget*>(QStringLiteral("whitePointComboBox"))->isEnabled());
            auto* details = page.findChild<QStackedWidget*>(QStringLiteral("luminanceStackedWidget"));
            QCOMPARE(details->currentWidget()->objectName(), QStringLiteral("fromMeasurementLumPage"));
            QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblFromLumMeasurementType"))->text(),
                     QStringLiteral("...ambient light"));
            choose(&page, "luminanceComboBox", QStringLiteral("From Measurement (105 cd/m\u00B2)"));
            // Choosing the entry moves the source from measured to custom while the 105 stays the
            // same.
            QCOMPARE(m_options.luminanceSourceType(), int(LuminanceCustom));
            QCOMPARE(m_options.luminance(), 105.0);
            // Kept as a typed value, the measured luminance still shows as what was measured.
            page.onUpdateView();
            QCOMPARE(selectedText(&page, "luminanceComboBox"),
                     QStringLiteral("From Measurement (105 cd/m\u00B2)"));
            // The source is custom now, yet the detail page must still be the measured one and not
            // the page for a typed value.
            QVERIFY(details->isVisible());
            QCOMPARE(details->currentWidget()->objectName(), QStringLiteral("fromMeasurementLumPage"));

            choose(&page, "whitePointComboBox", QStringLiteral("Measure..."));
            // The lock works in this direction too: while the white is measured, the luminance
            // list is disabled.
            QVERIFY(!page.findChild<QWidget*>(QStringLiteral("luminanceComboBox"))->isEnabled());
            keep(90, 0.3457, 0.3586);
            QCOMPARE(m_options.whitePointType(), int(WhitePointMeasuredSource));
            QCOMPARE(selectedText(&page, "whitePointComboBox"), QStringLiteral("From Measurement"));
            // Searched from shoeSolePage, so a label of the same name elsewhere on the page cannot
            // be picked up. It shows 0.3457 and 0.3586 rounded to three decimals.
            QCOMPARE(page.findChild<QWidget*>(QStringLiteral("shoeSolePage"))
                         ->findChild<QLabel*>("lblWhitePoint")
                         ->text(),
                     QStringLiteral("White Point: x: 0.346  y: 0.359"));
            // Keeping closes the instrument panel without a further click.
            QCOMPARE(page.findChild<QStackedWidget*>(QStringLiteral("deviceStackedWidget"))
                         ->currentWidget()
                         ->objectName(),
                     QStringLiteral("shoeSolePage"));
        }
        Customization::setInstance(nullptr);
    }

    // Both orders have to work: the panel may find the dial on opening, or be open already when
    // the dial arrives.
    void dialReadingsBecomeTheTargets_data()
    {
        QTest::addColumn<bool>("plugFirst");
        QTest::newRow("dial plugged before the page opens") << true;
        QTest::newRow("dial plugged while the panel waits") << false;
    }

    // The dial turned to the room measures the light there: Measure, then Keep on the page's panel
    // makes the room's chromaticity the white and the luminance that room calls for the luminance.
    void dialReadingsBecomeTheTargets()
    {
        QFETCH(bool, plugFirst);
        // Combines two abilities: the white point entries come from the base class, the instrument
        // support from this one.
        DialWhiteEdition edition;
        Customization::setInstance(&edition);
        {
            DisplayRunSetup::prepareProgram();
            CorvaneSim::World& world = CorvaneSim::World::instance();
            world.reset(5);
            // This illuminance is used again at the end to work out the luminance to expect, so
            // the two numbers must stay the same.
            world.room().setIlluminance(400);
            world.room().setDaylight(6500);
            // Read after the daylight is set, as this is the white that the measurement is
            // compared with.
            const QPointF roomWhite = world.room().chromaticity();
            CorvaneSim::DialUnit* dial = nullptr;
            // Runs at one of two moments depending on the row. The dial is captured by reference
            // because the end of the case has to unplug it.
            const auto plugTurnedToTheRoom = [&world, &dial] {
                CorvaneSim::PlugOptions calibrated;
                calibrated.calibrated = true;
                // static_cast checks nothing at run time, so this relies on the world making a
                // DialUnit for this name.
                dial = static_cast<CorvaneSim::DialUnit*>(world.plug(QStringLiteral("Tintorra"), calibrated));
                settleWorld();
                // The dial has to point at the room before measuring, and the world is settled on
                // both sides of the turn so that each change is taken in separately.
                dial->turnDial(QStringLiteral("Ambient"));
                settleWorld();
            };
            if (plugFirst) {
                plugTurnedToTheRoom();
            }
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            page.show();
            // Uses real mouse clicks, so a button that is disabled or not connected makes the case
            // fail. The world is settled after each click, before the next state is read.
            const auto measureAndKeep = [&page] {
                // Sends the pending deletions, so that the second call finds the panel for the
                // luminance and not the one used for the white.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                settleWorld();
                auto* panel = page.findChild<DeviceDisplayMeasurementBase*>();
                QVERIFY(panel);
                auto* measure = panel->findChild<QPushButton*>(QStringLiteral("measureButton"));
                QVERIFY(measure && measure->isEnabled());
                QTest::mouseClick(measure, Qt::LeftButton);
                settleWorld();
                auto* keep = panel->findChild<QPushButton*>(QStringLiteral("keepMeasurementButton"));
                // Checked only after the measuring, when there is a reading to keep.
                QVERIFY(keep && keep->isEnabled());
                QTest::mouseClick(keep, Qt::LeftButton);
                settleWorld();
            };
            choose(&page, "whitePointComboBox", QStringLiteral("Measure..."));
            // In this row the panel is already open and waiting when the dial is plugged in.
            if (!plugFirst) {
                plugTurnedToTheRoom();
            }
            measureAndKeep();
            QCOMPARE(m_options.whitePointType(), int(WhitePointMeasuredSource));
            const QList<double> white = m_options.whitePointValues();
            QCOMPARE(white.size(), 3);
            // A simulated reading need not match the room exactly, so x and y may each be off by
            // up to 0.002.
            QVERIFY2(qAbs(white.at(1) - roomWhite.x()) < 2e-3 && qAbs(white.at(2) - roomWhite.y()) < 2e-3,
                     qPrintable(QStringLiteral("%1 %2").arg(white.at(1)).arg(white.at(2))));

            choose(&page, "luminanceComboBox", QStringLiteral("Measure Ambient..."));
            measureAndKeep();
            QCOMPARE(m_options.luminanceSourceType(), int(LuminanceMeasuredSource));
            // The product's own function gives the expected value, so the case checks that the
            // reading arrives at the target, not the formula. The tolerance is five percent: an
            // expected 100 would accept values between 95 and 105.
            const double expected = DeviceDisplayMeasurementBase::recommendedLuminance(400);
            QVERIFY2(qAbs(m_options.luminance() - expected) < 0.05 * expected,
                     qPrintable(QString::number(m_options.luminance())));
            // Unplugged by hand so that the next row, which starts with its own plug, does not
            // meet a second dial.
            dial->unplug();
            settleWorld();
        }
        Customization::setInstance(nullptr);
    }

    // The product's dial has no panel for a black patch on the display: nothing changes and nothing
    // stays locked.
    void blackPointWithoutAPanel()
    {
        DisplayRunSetup::prepareProgram();
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        page.show();
        // The entry is in the list and can be chosen, but no panel opens for it, so the page has
        // to undo the choice.
        choose(&page, "cbContrastRatio", QStringLiteral("Measured Black Point"));
        // Native is the type from the defaults, so the record must not keep the measured black
        // point.
        QCOMPARE(m_options.contrastRatioType(), int(ContrastNative));
        // A lock taken before the panel turned out to be missing would show here as a disabled
        // list.
        QVERIFY(page.findChild<QWidget*>(QStringLiteral("luminanceComboBox"))->isEnabled());
        QCOMPARE(page.findChild<QStackedWidget*>(QStringLiteral("deviceStackedWidget"))
                     ->currentWidget()
                     ->objectName(),
                 QStringLiteral("shoeSolePage"));
    }

    // Once the display list came back empty, every showing of the page says so.
    void noDisplaysWarnAtEveryShowing()
    {
        // Created before the page so that no message box goes unrecorded.
        os::RecordingMessageBoxAnswerer boxes;
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        // Emits the selector's signal directly, so the case does not depend on the displays of the
        // machine it runs on.
        emit page.findChild<MultipleDisplaySelectorWidget*>(QStringLiteral("multiDisplayWidget"))
            ->noDisplaysFound();
        for (int showing = 0; showing < 2; ++showing) {
            page.show();
            page.hide();
        }
        // Two showings give exactly two boxes, so the signal itself raises none and the second
        // showing is not left out.
        QCOMPARE(boxes.requests().size(), 2);
        QCOMPARE(
            boxes.requests().last().text,
            QStringLiteral("Failed to enumerate the displays correctly. Please re-start the application."));
    }

    // Ticking the box hides the reminder and remembers it; unticking shows it again.
    void warmupReminder()
    {
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        page.show();
        auto* box = page.findChild<QCheckBox*>(QStringLiteral("chkWarmupMessage"));
        // Ticks first and unticks second, so the second pass starts from a hidden reminder and a
        // stored true.
        for (const bool hide : {true, false}) {
            // setChecked changes the box without emitting clicked, so the signal is sent by hand
            // with the same state.
            box->setChecked(hide);
            emit box->clicked(hide);
            // Reads through a new QSettings object for the same organization and application, so
            // the value must be in the store and not just in the page.
            QCOMPARE(QSettings(Customization::instance()->organizationName(),
                               Customization::instance()->applicationName())
                         .value(QStringLiteral("HideWarmupMessage"))
                         .toBool(),
                     hide);
            // The reminder is the inverse of the box: ticked hides it. The page was shown above,
            // so isVisible depends on the widget itself.
            QCOMPARE(page.findChild<QWidget*>(QStringLiteral("warmupMessageWidget"))->isVisible(), !hide);
        }
    }

private:
    // Shared by all cases, so files stored by one case are still there for the next unless they
    // are removed.
    TemporaryHome m_home;
    DisplayProfileOptionsInfo m_options;
    DisplayMeasurementInfo m_measurements;
};

QTEST_MAIN(TestDisplayOptionMeasuring)
#include "tst_display_option_measuring.moc"
