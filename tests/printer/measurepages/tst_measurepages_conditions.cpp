// The measurement condition widgets, the condition question of imported files and the dial
// instrument's instruction panel.
#include "devices/CalibrationStandardNames.h"
#include "printer/measurepages/IlluminationConditionWidget.h"
#include "printer/measurepages/MeasurementConditionWidget.h"
#include "printer/measurepages/SelectMeasurementConditionDialog.h"
#include "printer/measurepages/TavikInstructions.h"
#include "records/charts/TestChartInfo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace KcCT;

namespace {

// Finds a child at any depth by its object name and type. A name or type that does not match gives
// null, and the callers use the result directly, so the names here must follow the widgets' object
// names.
template <class T> T* part(QWidget& widget, const char* name)
{
    return widget.findChild<T*>(QLatin1String(name));
}

// Takes the name from the shared table instead of spelling it out, so the text expected by
// calibrationMismatch follows a change of the names.
QString longName(int standard)
{
    return CalibrationStandardNames::instance().names(1)->value(standard);
}

} // namespace

// Checks the widgets through what a user would see: child labels, boxes and panels are looked up
// by object name and asked for their text and visibility. Visibility needs a shown parent, so the
// tests that ask for it show the widget first. Each test builds its own widgets and none relies on
// another. The question dialog is the exception in its flow, as it blocks and has to be operated
// from a timer.
class TestMeasurePagesConditions : public QObject
{
    Q_OBJECT

private slots:
    void freshWidgetsShowNoStandInText();
    void conditionLabelOrChoice();
    void choosingEmitsOnlyByTheUser();
    void conditionWarning();
    void calibrationMismatch_data();
    void calibrationMismatch();
    void calibrationFromChart();
    void conditionQuestion_data();
    void conditionQuestion();
    void instructionPictureKeepsItsSmallestSize_data();
    void instructionPictureKeepsItsSmallestSize();
};

// A page shows the widgets before it has a chart to fill them from: the form's stand-in texts
// ("<Calibration reason>", "labelA") never show.
void TestMeasurePagesConditions::freshWidgetsShowNoStandInText()
{
    IlluminationConditionWidget illumination;
    MeasurementConditionWidget calibration;
    // The casts give both pointers one type, without which the braced list could not be deduced
    // for the loop.
    for (QWidget* widget : {static_cast<QWidget*>(&illumination), static_cast<QWidget*>(&calibration)}) {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        for (const QLabel* label : widget->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            QVERIFY2(!label->text().contains(QLatin1Char('<')), qPrintable(label->text()));
            // Matches a whole text such as "labelA" or "valueB"; a real text that merely contains
            // one of these words passes.
            QVERIFY2(!label->text().contains(QRegularExpression(QStringLiteral("^(label|value)[AB]$"))),
                     qPrintable(label->text()));
        }
    }
    QCOMPARE(part<QLabel>(illumination, "_singleConditionLbl")->text(), QStringLiteral("?"));
}

void TestMeasurePagesConditions::conditionLabelOrChoice()
{
    IlluminationConditionWidget widget;
    widget.show();
    auto* label = part<QLabel>(widget, "_singleConditionLbl");
    auto* combo = part<QComboBox>(widget, "_dualConditionCbx");
    // No condition shows a question mark, a single one shows as a label, and two turn the label
    // into a choice with the first one selected.
    widget.setMeasurementConditions({});
    QCOMPARE(label->text(), QStringLiteral("?"));
    widget.setMeasurementConditions({kIlluminationM1});
    QCOMPARE(label->text(), QStringLiteral("M1 (D50)"));
    QVERIFY(label->isVisible());
    QVERIFY(!combo->isVisible());
    widget.setMeasurementConditions({kIlluminationM0, kIlluminationM2});
    QVERIFY(!label->isVisible());
    QVERIFY(combo->isVisible());
    QCOMPARE(combo->currentData().toInt(), int(kIlluminationM0));
    QCOMPARE(combo->itemText(1), QStringLiteral("M2 (UV Excluded)"));
    // M1 is not among the two offered conditions, so the box shows no selection instead of keeping
    // M0.
    widget.setMeasurementConditionSelection(kIlluminationM1);
    QCOMPARE(combo->currentIndex(), -1);
}

void TestMeasurePagesConditions::choosingEmitsOnlyByTheUser()
{
    IlluminationConditionWidget widget;
    QList<eIlluminationMode> chosen;
    connect(&widget, &IlluminationConditionWidget::sgActiveIllumination, this,
            [&](eIlluminationMode mode) { chosen.append(mode); });
    widget.setMeasurementConditions({kIlluminationM0, kIlluminationM2});
    widget.setMeasurementConditionSelection(kIlluminationM2);
    QCOMPARE(chosen.size(), 0);
    // Emits the box's signal for a choice made by the user, which setting the index from code does
    // not do. Entry 1 is M2 and already current after the selection above, so the test also shows
    // that choosing the current entry again is reported.
    QMetaObject::invokeMethod(part<QComboBox>(widget, "_dualConditionCbx"), "activated", Q_ARG(int, 1));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first(), kIlluminationM2);
    QCOMPARE(widget.selection(), kIlluminationM2);
}

void TestMeasurePagesConditions::conditionWarning()
{
    IlluminationConditionWidget widget;
    widget.show();
    QWidget* panel = part<QWidget>(widget, "illumWarningWidget");
    // The warning is set while the widget has no conditions. It stays hidden but is kept, and
    // appears once a condition arrives.
    widget.setWarning(QStringLiteral("Conditions differ"), QStringLiteral("Chart:"), QStringLiteral("M0"),
                      QStringLiteral("Reference:"), QStringLiteral("M2"));
    QVERIFY(!panel->isVisible());
    widget.setMeasurementConditions({kIlluminationM0});
    QVERIFY(panel->isVisible());
    QCOMPARE(part<QLabel>(widget, "illuminationReasonLbl")->text(), QStringLiteral("Conditions differ"));
    QCOMPARE(part<QLabel>(widget, "valueB")->text(), QStringLiteral("M2"));
    widget.clearWarning();
    QVERIFY(!panel->isVisible());
    widget.showUnknown();
    QCOMPARE(part<QLabel>(widget, "_singleConditionLbl")->text(), QStringLiteral("?"));
}

void TestMeasurePagesConditions::calibrationMismatch_data()
{
    QTest::addColumn<int>("measured");
    QTest::addColumn<int>("reference");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("shown");
    QTest::newRow("KcGA against KcDI") << 1 << 3 << true << true;
    QTest::newRow("equal") << 1 << 1 << true << false;
    // A reference of -1 stands for none, so there is nothing to differ from and no warning,
    // although 1 and -1 are unequal.
    QTest::newRow("reference unset") << 1 << -1 << true << false;
    QTest::newRow("check off") << 1 << 3 << false << false;
}

void TestMeasurePagesConditions::calibrationMismatch()
{
    QFETCH(int, measured);
    QFETCH(int, reference);
    QFETCH(bool, checked);
    QFETCH(bool, shown);
    MeasurementConditionWidget widget;
    widget.show();
    // Set before the calibrations because the switch does not refresh the widget itself; the two
    // calls below do.
    widget.setMismatchCheckEnabled(checked);
    widget.setMeasurementCalibration(measured);
    widget.setReferenceCalibration(reference);
    QCOMPARE(widget.isMismatchShown(), shown);
    if (shown)
        QCOMPARE(
            part<QLabel>(widget, "_reasonLbl")->text(),
            QStringLiteral("Calibration Mismatch.\n\nThe measurement calibration (%1) is different from the "
                           "reference calibration (%2).\n")
                .arg(longName(measured), longName(reference)));
}

void TestMeasurePagesConditions::calibrationFromChart()
{
    MeasurementConditionWidget widget;
    widget.show();
    widget.setMeasurementCalibration(1);
    widget.setReferenceCalibration(3);
    QVERIFY(widget.isMismatchShown());
    // Switching the check off is applied by the next refresh only.
    widget.setMismatchCheckEnabled(false);
    QVERIFY(widget.isMismatchShown());
    TestChartInfo chart;
    chart.setTargetCalibration(3);
    // The check is on again before the update, so the hidden warning below comes from the chart's
    // data and not from the switch.
    widget.setMismatchCheckEnabled(true);
    // The chart was given a target calibration but no measurement calibration. The widget must
    // drop the 1 set earlier and show a question mark, and an unknown measurement calibration is
    // no mismatch with the target's 3.
    widget.updateFromTestChart(chart);
    QCOMPARE(widget.valueText(), QStringLiteral("?"));
    QVERIFY(!widget.isMismatchShown());
}

void TestMeasurePagesConditions::conditionQuestion_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("condition");
    // Without a choice the answer is 0, the same number as for M0.
    QTest::newRow("OK untouched") << QString() << false << 0;
    QTest::newRow("M1 then OK") << "_M1Button" << false << 1;
    // Closing the dialog does not discard the choice: M2 picked before closing still gives 2.
    QTest::newRow("M2 then closed") << "_M2Button" << true << 2;
}

void TestMeasurePagesConditions::conditionQuestion()
{
    QFETCH(QString, choice);
    QFETCH(bool, close);
    QFETCH(int, condition);
    SelectMeasurementConditionDialog dialog;
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // exec blocks until the dialog ends, so the clicks are queued first and run inside the
    // dialog's own event loop. The captures by reference hold because exec returns only after the
    // dialog has finished.
    QTimer::singleShot(0, &dialog, [&] {
        // A Cancel button exists but must stay hidden, as the question has no answer that means
        // none.
        QVERIFY(!dialog._buttonBox->button(QDialogButtonBox::Cancel)->isVisible());
        if (!choice.isEmpty())
            dialog.findChild<QAbstractButton*>(choice)->click();
        if (close)
            dialog.close();
        else
            dialog._buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    dialog.exec();
    QCOMPARE(dialog.measurementCondition(), condition);
}

void TestMeasurePagesConditions::instructionPictureKeepsItsSmallestSize_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("box");
    QTest::newRow("small") << QSize(200, 100) << QSize(350, 200);
    // One side below the smallest size is enough to fall back to the whole smallest box: 800 by
    // 150 gives 350 by 200, not 800 by 200.
    QTest::newRow("wide but low") << QSize(800, 150) << QSize(350, 200);
    QTest::newRow("large") << QSize(800, 500) << QSize(800, 500);
}

void TestMeasurePagesConditions::instructionPictureKeepsItsSmallestSize()
{
    QFETCH(QSize, content);
    QFETCH(QSize, box);
    QCOMPARE(TavikInstructions::pictureBox(content), box);
    TavikInstructions panel;
    // Asks for a panel smaller than the smallest picture box, so the picture has to be sized by
    // the box and not by the panel.
    panel.resize(200, 100);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QSize shown = panel.shownPicture().size();
    QVERIFY(!shown.isEmpty());
    // Together with the next check this describes a picture scaled to fit with its proportions
    // kept: it lies within 350 by 200 and reaches the limit on at least one side. Which side
    // depends on the picture, so neither is fixed here.
    QVERIFY(shown.width() <= 350 && shown.height() <= 200);
    QVERIFY(shown.width() == 350 || shown.height() == 200);
}

QTEST_MAIN(TestMeasurePagesConditions)
#include "tst_measurepages_conditions.moc"
