/*
 * Checks what the settings page shows for a given options record: the detail page under the
 * luminance, contrast and white point lists, and the white that a refresh applies again. The cases
 * mostly write the target straight into the record, call onUpdateView and read the widgets back by
 * object name; some choose through a list instead, to test the page's own reaction. Model and view
 * are built anew in each case on top of the record that the test object owns. That record is put
 * back to its defaults before every case, so data rows do not depend on their order.
 */
#include "OptionPagesSupport.h"

#include <QRegularExpression>

// The settings page's detail pages: what each section shows under its list for the record's target,
// and the record's white applied again by a refresh.
class TestDisplayOptionDetails : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first case. If a check in startSuite fails, Qt Test runs none of the
    // cases.
    void initTestCase() { startSuite(m_home); }

    // Qt Test calls this before every data row as well, so a type or white that one row leaves in
    // the record cannot reach the next. The measurements member is not part of this reset.
    void init() { startCase(m_options); }

    // A row without a page name expects the whole stack to be hidden, and a row without a mode
    // label leaves the label unchecked.
    void luminanceDetails_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("modeLabel");
        QTest::newRow("standard") << int(LuminanceStandard) << QString() << QString();
        QTest::newRow("native") << int(LuminanceNative) << QString() << QString();
        QTest::newRow("custom") << int(LuminanceCustom) << QStringLiteral("manualLumPage") << QString();
        QTest::newRow("stored") << int(LuminanceStoredMeasurement) << QStringLiteral("measureLumPage")
                                << QString();
        // The label text belongs to measurement mode 2, which the case sets for every row; only
        // this row looks at it.
        QTest::newRow("measured") << int(LuminanceMeasuredSource) << QStringLiteral("fromMeasurementLumPage")
                                  << QStringLiteral("...paper in booth");
    }

    // A luminance without details hides the luminance stack; the others show their own page.
    void luminanceDetails()
    {
        QFETCH(int, source);
        QFETCH(QString, page);
        QFETCH(QString, modeLabel);
        // The helper appends ".cxf", so this writes the Studio.cxf that the record names below.
        QVERIFY(storeAmbientWhite(QStringLiteral("Studio"), 0.3127, 0.3290));
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView view(&model);
        // Every row gets the same luminance, file name and mode, so the page that appears depends
        // on the source alone.
        m_options.setLuminanceSourceType(source);
        m_options.setLuminance(150);
        m_options.setMeasuredLuminanceName(QStringLiteral("Studio.cxf"));
        m_options.setLuminanceMeasurementMode(2);
        view.onUpdateView();
        auto* stack = view.findChild<QStackedWidget*>(QStringLiteral("luminanceStackedWidget"));
        // The view is never shown, so isVisible would be false in every row. isVisibleTo asks
        // whether the stack would appear once the view is shown.
        QCOMPARE(stack->isVisibleTo(&view), !page.isEmpty());
        if (!page.isEmpty()) {
            QCOMPARE(stack->currentWidget()->objectName(), page);
        }
        if (source == LuminanceCustom) {
            QCOMPARE(view.findChild<QSpinBox*>(QStringLiteral("luminanceSliderGss"))->value(), 150);
        }
        if (!modeLabel.isEmpty()) {
            QCOMPARE(view.findChild<QLabel*>(QStringLiteral("lblFromLumMeasurementType"))->text(), modeLabel);
        }
    }

    // ICC PCS is a type of its own, yet like native it expects no detail page; the other three
    // each name theirs.
    void contrastDetails_data()
    {
        QTest::addColumn<int>("contrast");
        QTest::addColumn<QString>("page");
        QTest::newRow("native") << int(ContrastNative) << QString();
        QTest::newRow("ICC PCS") << int(ContrastIsoBlackPoint) << QString();
        QTest::newRow("custom ratio") << int(ContrastCustomRatio) << QStringLiteral("customRatioPage");
        QTest::newRow("custom black")
            << int(ContrastCustomBlackPoint) << QStringLiteral("customBlackPointPage");
        QTest::newRow("measured black")
            << int(ContrastMeasuredBlackPoint) << QStringLiteral("measuredBlackPointPage");
    }

    void contrastDetails()
    {
        QFETCH(int, contrast);
        QFETCH(QString, page);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView view(&model);
        m_options.setContrastRatioType(contrast);
        view.onUpdateView();
        auto* stack = view.findChild<QStackedWidget*>(QStringLiteral("contrastRatioStackedWidget"));
        QCOMPARE(stack->isVisibleTo(&view), !page.isEmpty());
        if (!page.isEmpty()) {
            QCOMPARE(stack->currentWidget()->objectName(), page);
        }
    }

    // Choosing a black point through its list shows its page at once, without a refresh.
    void chosenContrastShowsItsPage()
    {
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView view(&model);
        auto* stack = view.findChild<QStackedWidget*>(QStringLiteral("contrastRatioStackedWidget"));
        // Setting a combo's index in code does not emit activated, so choose emits it by hand. No
        // onUpdateView follows, so the page has to switch in answer to the choice itself.
        choose(&view, "cbContrastRatio", QStringLiteral("Custom Black Point"));
        QVERIFY(stack->isVisibleTo(&view));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("customBlackPointPage"));
        choose(&view, "cbContrastRatio", QStringLiteral("Native"));
        QVERIFY(!stack->isVisibleTo(&view));
    }

    // A row names either the entry the list must show or the error the log must hold. The type is
    // a plain int so that a row can carry a value the page does not know.
    void whiteAppliedAgain_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("illuminant");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("error");
        // The product offers no x, y entry: an x, y white shows as "Custom".
        QTest::newRow("x, y") << int(WhitePointXy) << 2 << QStringLiteral("Custom") << QString();
        QTest::newRow("D75") << int(WhitePointCieIlluminant) << 3 << QStringLiteral("CIE Illuminant D75")
                             << QString();
        // The type is valid here and only the index is refused, which separates this error from
        // the unknown type below.
        QTest::newRow("illuminant out of range")
            << int(WhitePointCieIlluminant) << 7 << QString() << QStringLiteral("Unknown CIE illuminant.");
        QTest::newRow("native") << int(WhitePointNative) << 2 << QStringLiteral("Native") << QString();
        QTest::newRow("unknown type") << 9 << 2 << QString() << QStringLiteral("Unknown white point type.");
    }

    // A refresh applies the record's white again without changing it and without counting as a new
    // target; what it cannot apply it logs as an error.
    void whiteAppliedAgain()
    {
        QFETCH(int, type);
        QFETCH(int, illuminant);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView view(&model);
        // The daylight white of 5000 K, finer than the fields' three decimals.
        const QList<double> white{1.0, 0.34567, 0.35851};
        m_options.setWhitePointType(type);
        m_options.setIlluminantIndex(illuminant);
        m_options.setWhiteYxy(white);
        // Attached after the record is filled, so the spy counts only what the refresh causes.
        QSignalSpy reset(&model, &DisplayProfileOptionsModel::sgResetProfile);
        // The log may already hold lines from earlier rows. Its length before the refresh marks
        // where the new text begins, and mid cuts the old part away.
        const QString before = displayLogText();
        view.onUpdateView();
        const QString logged = displayLogText().mid(before.size());
        QCOMPARE(m_options.whitePointType(), type);
        QCOMPARE(m_options.illuminantIndex(), illuminant);
        // Had the refresh written the fields back, 0.34567 would have become 0.346 and this
        // comparison would fail.
        if (type == WhitePointXy) {
            QCOMPARE(m_options.whitePointValues(), white);
        }
        QVERIFY(reset.isEmpty());
        if (!shown.isEmpty()) {
            QCOMPARE(selectedText(&view, "whitePointComboBox"), shown);
        }
        if (error.isEmpty()) {
            QVERIFY2(!logged.contains(QLatin1String("ERROR")), qPrintable(logged));
        } else {
            // The pattern fixes the level, the source file and the message but leaves the line
            // number open, so edits in that file do not break it. A renamed source file does.
            // escape keeps the full stop in the message literal.
            const QRegularExpression line(
                QStringLiteral("ERROR +DisplayProfileOptionsViewWhite\\.cpp:\\d+ : ") +
                QRegularExpression::escape(error));
            QVERIFY2(line.match(logged).hasMatch(), qPrintable(logged));
        }
    }

    void whiteFromMeasurement_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::newRow("paper in booth") << 2 << QStringLiteral("...paper in booth");
        QTest::newRow("second display") << 1 << QStringLiteral("...second display");
        // A mode without a text of its own must leave the label empty.
        QTest::newRow("unknown mode") << 7 << QString();
    }

    // "From Measurement" shows what the kept white was measured from, chosen or refreshed.
    void whiteFromMeasurement()
    {
        QFETCH(int, mode);
        QFETCH(QString, label);
        FreeWhiteEdition edition;
        // The edition is a local and is set by address, so the inner block ends the view and the
        // model before the instance is taken back.
        Customization::setInstance(&edition);
        {
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView view(&model);
            KcCT::MeasuredColorValue measured(KcCT::kIlluminationEmissive, nullptr);
            measured.addColorValue(new KcCT::YxyColorValue(90, 0.3457, 0.3586));
            QVERIFY(model.keepWhitePointMeasurement(measured));
            // Set after the measurement is kept, so that the row's mode decides the label.
            m_options.setWhiteMeasurementMode(mode);
            view.onUpdateView();
            auto* stack = view.findChild<QStackedWidget*>(QStringLiteral("whitePointStackedWidget"));
            auto* shownMode = view.findChild<QLabel*>(QStringLiteral("lblFromMeasurementType"));
            // Moves away from the kept white first, so that choosing "From Measurement" is a real
            // change and the stack has to reappear.
            choose(&view, "whitePointComboBox", QStringLiteral("CIE Illuminant D65"));
            QVERIFY(!stack->isVisibleTo(&view));
            // Emptied so that the expected text can come only from the choice below.
            shownMode->clear();
            choose(&view, "whitePointComboBox", QStringLiteral("From Measurement"));
            QCOMPARE(m_options.whitePointType(), int(WhitePointMeasuredSource));
            QVERIFY(stack->isVisibleTo(&view));
            QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("fromMeasurementPage"));
            QCOMPARE(shownMode->text(), label);
            // A wrong text shows that the refresh writes the label too; for the unknown mode it
            // has to clear it.
            shownMode->setText(QStringLiteral("stale"));
            view.onUpdateView();
            QCOMPARE(shownMode->text(), label);
        }
        Customization::setInstance(nullptr);
    }

private:
    // Declared first, so the home is built before the record and the measurements and destroyed
    // after them.
    TemporaryHome m_home;
    DisplayProfileOptionsInfo m_options;
    DisplayMeasurementInfo m_measurements;
};

// The widgets need the application object that this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDisplayOptionDetails)
#include "tst_display_option_details.moc"
