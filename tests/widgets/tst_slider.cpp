#include "widgets/GlintStyleSliderWidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

class TestSlider : public QObject
{
    Q_OBJECT

private:
    struct Parts
    {
        QSlider* slider;
        QLineEdit* edit;
        QPushButton* up;
        QPushButton* down;
    };

    static Parts partsOf(GlintStyleSliderWidget& widget)
    {
        return {widget.findChild<QSlider*>("horizontalSlider"), widget.findChild<QLineEdit*>("lineEdit"),
                widget.findChild<QPushButton*>("btnUp"), widget.findChild<QPushButton*>("btnDown")};
    }

    static void typeText(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void setterClampsAndReflects_data()
    {
        QTest::addColumn<float>("lower");
        QTest::addColumn<float>("upper");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("zeroFirst");
        QTest::addColumn<float>("given");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("upEnabled");
        QTest::addColumn<bool>("downEnabled");

        QTest::newRow("above upper limit")
            << 0.f << 100.f << 0 << false << 150.f << 100.f << 100 << "100" << false << true;
        QTest::newRow("below lower limit")
            << 0.f << 100.f << 0 << false << -5.f << 0.f << 0 << "0" << true << false;
        QTest::newRow("inside, rounded for display")
            << 0.f << 100.f << 0 << false << 42.4f << 42.4f << 42 << "42" << true << true;
        QTest::newRow("one decimal") << 0.f << 10.f << 1 << false << 2.5f << 2.5f << 25 << "2.5" << true
                                     << true;
        QTest::newRow("two decimals near upper")
            << 0.f << 1.f << 2 << false << 0.999f << 0.999f << 100 << "1.00" << true << true;
        QTest::newRow("zero first: 0 stands on the first position")
            << 2.f << 10.f << 0 << true << 0.f << 0.f << 2 << "0" << true << false;
        QTest::newRow("zero first: below limit but not 0 skips the first position")
            << 2.f << 10.f << 0 << true << 1.f << 3.f << 3 << "3" << true << true;
        QTest::newRow("zero first off: 0 clamps to the limit")
            << 2.f << 10.f << 0 << false << 0.f << 2.f << 2 << "2" << true << false;
    }

    void setterClampsAndReflects()
    {
        QFETCH(float, lower);
        QFETCH(float, upper);
        QFETCH(int, decimals);
        QFETCH(bool, zeroFirst);
        QFETCH(float, given);
        GlintStyleSliderWidget widget;
        QSignalSpy changed(&widget, &GlintStyleSliderWidget::dataChanged);
        widget.setNumDecimal(decimals);
        widget.setLowerLimit(lower);
        widget.setUpperLimit(upper);
        widget.setUseZeroValueAsFirstValue(zeroFirst);
        widget.setData(given);

        const Parts parts = partsOf(widget);
        QTEST(widget.value(), "value");
        QTEST(parts.slider->value(), "position");
        QTEST(parts.edit->text(), "shown");
        QTEST(parts.up->isEnabled(), "upEnabled");
        QTEST(parts.down->isEnabled(), "downEnabled");
        QCOMPARE(parts.slider->minimum(), qRound(lower * qPow(10, decimals)));
        QCOMPARE(parts.slider->maximum(), qRound(upper * qPow(10, decimals)));
        QCOMPARE(changed.count(), 0);
    }

    void userActionsEmitStoredValue_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<float>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<float>("emitted");

        QTest::newRow("up button, whole numbers") << 0 << 5.f << "up" << 6.f;
        QTest::newRow("down button, one decimal") << 1 << 1.5f << "down" << 1.4f;
        QTest::newRow("up button, two decimals") << 2 << 1.f << "up" << 1.01f;
        QTest::newRow("slider single step") << 0 << 5.f << "step" << 6.f;
        // The page step of 1 set while the widget had no decimals stays, so a page is one tenth here.
        QTest::newRow("slider page step, one decimal") << 1 << 5.f << "page" << 5.1f;
        QTest::newRow("typed number") << 1 << 5.f << "type 7.3" << 7.3f;
        QTest::newRow("typed number above limit clamps") << 0 << 5.f << "type 300" << 10.f;
        QTest::newRow("typed text that is no number clamps to the lower limit")
            << 0 << 5.f << "type abc" << 1.f;
    }

    void userActionsEmitStoredValue()
    {
        QFETCH(int, decimals);
        QFETCH(float, start);
        QFETCH(QString, action);
        QFETCH(float, emitted);
        GlintStyleSliderWidget widget;
        widget.setNumDecimal(decimals);
        widget.setLowerLimit(1);
        widget.setUpperLimit(10);
        widget.setData(start);
        widget.show();
        const Parts parts = partsOf(widget);
        QSignalSpy changed(&widget, &GlintStyleSliderWidget::dataChanged);

        if (action == "up")
            QTest::mouseClick(parts.up, Qt::LeftButton);
        else if (action == "down")
            QTest::mouseClick(parts.down, Qt::LeftButton);
        else if (action == "step")
            parts.slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (action == "page")
            parts.slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
        else
            typeText(parts.edit, action.mid(5));

        QCOMPARE(changed.count(), 1);
        QVERIFY(qFuzzyCompare(changed.first().first().toFloat(), emitted));
        QVERIFY(qFuzzyCompare(widget.value(), emitted));
    }

    // Float steps drift off the decimal grid; a value that drifted just above
    // or below a limit of 0 must still stand on it.
    void buttonStepsLandOnTheLowerLimit_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("zeroFirst");

        QTest::newRow("one decimal, from above") << 1 << 0.3f << 3 << false;
        QTest::newRow("one decimal, from below") << 1 << 0.7f << 7 << false;
        QTest::newRow("zero first: no jump past the first value") << 1 << 0.7f << 7 << true;
        QTest::newRow("two decimals") << 2 << 0.07f << 7 << false;
    }

    void buttonStepsLandOnTheLowerLimit()
    {
        QFETCH(int, decimals);
        QFETCH(float, start);
        QFETCH(int, clicks);
        QFETCH(bool, zeroFirst);
        GlintStyleSliderWidget widget;
        widget.setNumDecimal(decimals);
        widget.setLowerLimit(0);
        widget.setUpperLimit(10);
        widget.setUseZeroValueAsFirstValue(zeroFirst);
        widget.setData(start);
        widget.show();
        const Parts parts = partsOf(widget);
        QSignalSpy changed(&widget, &GlintStyleSliderWidget::dataChanged);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(parts.down, Qt::LeftButton);

        QCOMPARE(changed.count(), clicks);
        QCOMPARE(changed.last().first().toFloat(), 0.f);
        QCOMPARE(widget.value(), 0.f);
        QVERIFY(!parts.down->isEnabled());
    }

    void draggingMovesTextButNotValue()
    {
        GlintStyleSliderWidget widget;
        widget.setData(20);
        const Parts parts = partsOf(widget);
        QSignalSpy changed(&widget, &GlintStyleSliderWidget::dataChanged);
        parts.slider->setSliderDown(true);
        parts.slider->setSliderPosition(70);
        QCOMPARE(parts.edit->text(), QString("70"));
        QCOMPARE(widget.value(), 20.f);
        QCOMPARE(changed.count(), 0);
        parts.slider->setSliderDown(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(widget.value(), 70.f);
    }

    void leavingUneditedFieldEmitsNothing()
    {
        GlintStyleSliderWidget widget;
        widget.show();
        QSignalSpy changed(&widget, &GlintStyleSliderWidget::dataChanged);
        QLineEdit* edit = partsOf(widget).edit;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(changed.count(), 0);
    }

    void arrowKeysUseWholePart_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<float>("after");

        QTest::newRow("down at 0.5 over limit 0 does nothing") << 0.5f << int(Qt::Key_Down) << 0.5f;
        QTest::newRow("down at 1.5 steps one tenth") << 1.5f << int(Qt::Key_Down) << 1.4f;
        QTest::newRow("up at 9.5 under limit 10 steps") << 9.5f << int(Qt::Key_Up) << 9.6f;
        QTest::newRow("other keys do nothing") << 5.f << int(Qt::Key_PageUp) << 5.f;
    }

    void arrowKeysUseWholePart()
    {
        QFETCH(float, start);
        QFETCH(int, key);
        GlintStyleSliderWidget widget;
        widget.setNumDecimal(1);
        widget.setUpperLimit(10);
        widget.setData(start);
        QFETCH(float, after);
        QTest::keyClick(&widget, Qt::Key(key));
        // Offset by one so that values near 0 compare relatively as well.
        QVERIFY(qFuzzyCompare(widget.value() + 1, after + 1));
    }

    void textMode_data()
    {
        QTest::addColumn<float>("data");
        QTest::addColumn<QString>("shown");

        QTest::newRow("first text") << 0.f << "min";
        QTest::newRow("fourth text") << 3.f << "t3";
        QTest::newRow("past the list") << 9.f << "invalid";
    }

    void textMode()
    {
        QFETCH(float, data);
        GlintStyleSliderWidget widget;
        widget.setUseText(true);
        widget.setTextList({"min", "t1", "t2", "t3", "t4", "t5", "t6", "max"});
        widget.setData(data);
        QTEST(partsOf(widget).edit->text(), "shown");
        QVERIFY(partsOf(widget).edit->isReadOnly());
    }

    void textModeReleaseOfInvalidTextStoresLowerLimit()
    {
        GlintStyleSliderWidget widget;
        widget.setUseText(true);
        widget.setTextList({"a", "b", "c"});
        widget.setLowerLimit(0);
        widget.setUpperLimit(20);
        widget.setData(2);
        const Parts parts = partsOf(widget);
        QSignalSpy changed(&widget, &GlintStyleSliderWidget::dataChanged);
        parts.slider->setSliderDown(true);
        parts.slider->setSliderPosition(12);
        QCOMPARE(parts.edit->text(), QString("invalid"));
        parts.slider->setSliderDown(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toFloat(), 0.f);
    }

    void decimalCommaLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("stored");

        QTest::newRow("German") << "de_DE"
                                << "2,5"
                                << "7,3" << 7.3f;
        QTest::newRow("French") << "fr_FR"
                                << "2,5"
                                << "1,2" << 1.2f;
        QTest::newRow("English") << "en_US"
                                 << "2.5"
                                 << "7.3" << 7.3f;
    }

    void decimalCommaLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QLocale::setDefault(QLocale(locale));
        GlintStyleSliderWidget widget;
        widget.setNumDecimal(1);
        widget.setUpperLimit(10);
        widget.setData(2.5f);
        widget.show();
        QTEST(partsOf(widget).edit->text(), "shown");
        typeText(partsOf(widget).edit, typed);
        QTEST(widget.value(), "stored");
    }
};

QTEST_MAIN(TestSlider)
#include "tst_slider.moc"
