#include "widgets/ClickableWidget.h"
#include "widgets/KcGlossyButton.h"
#include "widgets/LockLabel.h"
#include "widgets/ProductImages.h"
#include "widgets/QGlintCheckableButton.h"
#include "widgets/iPhotoButton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// The longest the test waits for an animation to reach the state it checks; it goes on as soon as the
// state is there, so the limit only has to outlast a sanitized build on a busy machine.
constexpr int kAnimationLimit = 30000;

namespace {

bool isReddish(QColor c)
{
    return c.red() > 150 && c.green() < 110 && c.blue() < 110;
}

bool isBluish(QColor c)
{
    return c.blue() > 150 && c.blue() > c.red() + 40;
}

bool isOrange(QColor c)
{
    return c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() < 90;
}

bool isGrey(QColor c, int level)
{
    return qAbs(c.red() - level) <= 3 && qAbs(c.green() - level) <= 3 && qAbs(c.blue() - level) <= 3;
}

QColor pixelAt(QWidget& widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}

} // namespace

class TestButtons : public QObject
{
    Q_OBJECT

private:
    // A button whose attention-mark animation has settled, so pixels are stable.
    struct Glossy
    {
        KcGlossyButton button;
        Glossy(int width = 100)
        {
            button.resize(width, 100);
            button.setColor(QColor(200, 0, 0));
            settle();
        }
        void settle() { QTRY_COMPARE_WITH_TIMEOUT(button.iconCheckSize(), 28.0, kAnimationLimit); }
    };

private slots:
    void initTestCase() { ProductImages::registerResources(); }

    void glossyOverlaysShowOnlyInTheirStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QString>("expected");

        // Probes sit beside the white glyphs drawn on the mark and the badge.
        const QPoint mark(77, 86), bar(20, 72), barEnd(65, 72), badge(50, 9);
        QTest::newRow("attention mark in use") << "check" << mark << "red";
        QTest::newRow("attention mark gone when the step is complete") << "check green" << mark << "not red";
        QTest::newRow("no mark when not in use") << "" << mark << "not red";
        QTest::newRow("full bar for a value over 100") << "progress 150" << barEnd << "blue";
        QTest::newRow("half bar does not reach its end") << "progress 50" << barEnd << "not blue";
        QTest::newRow("half bar starts filled") << "progress 50" << bar << "blue";
        QTest::newRow("bar hidden by -1") << "progress 80 progress -1" << bar << "not blue";
        QTest::newRow("bar hidden by a value below -1 at the next paint")
            << "progress 80 progress -5" << bar << "not blue";
        QTest::newRow("badge needs flag and text") << "badge text" << badge << "orange";
        QTest::newRow("badge without text stays hidden") << "badge" << badge << "not orange";
        QTest::newRow("badge without flag stays hidden") << "text" << badge << "not orange";
        QTest::newRow("stopping the wheel empties the badge")
            << "badge text wheel stop" << badge << "not orange";
    }

    void glossyOverlaysShowOnlyInTheirStates()
    {
        QFETCH(QString, state);
        QFETCH(QPoint, probe);
        QFETCH(QString, expected);
        Glossy glossy;
        KcGlossyButton& b = glossy.button;
        const QStringList words = state.split(' ', Qt::SkipEmptyParts);
        for (int i = 0; i < words.size(); ++i) {
            const QString& word = words[i];
            if (word == "check")
                b.setUseCheck(true);
            else if (word == "green")
                b.setIsGreen(true);
            else if (word == "progress")
                b.onUpdateProgressValue(words[++i].toInt());
            else if (word == "badge")
                b.setStateFlag(true);
            else if (word == "text")
                b.onUpdateMetaInfo("5");
            else if (word == "wheel")
                b.onRunProgressTimer(true);
            else if (word == "stop")
                b.onRunProgressTimer(false);
        }
        glossy.settle();
        const QColor c = pixelAt(b, probe);
        if (expected == "red")
            QVERIFY2(isReddish(c), qPrintable(c.name()));
        else if (expected == "not red")
            QVERIFY2(!isReddish(c), qPrintable(c.name()));
        else if (expected == "blue")
            QVERIFY2(isBluish(c), qPrintable(c.name()));
        else if (expected == "not blue")
            QVERIFY2(!isBluish(c), qPrintable(c.name()));
        else if (expected == "orange")
            QVERIFY2(isOrange(c), qPrintable(c.name()));
        else
            QVERIFY2(!isOrange(c), qPrintable(c.name()));
    }

    void glossyBodyFollowsEnabledState()
    {
        Glossy glossy;
        const QPoint lowerBody(50, 60);
        const QColor enabled = pixelAt(glossy.button, lowerBody);
        QVERIFY2(enabled.red() > enabled.green() + 50, qPrintable(enabled.name()));
        glossy.button.setEnabled(false);
        const QColor disabled = pixelAt(glossy.button, lowerBody);
        QVERIFY2(isGrey(disabled, 180), qPrintable(disabled.name()));
    }

    // Width 70 is the last width drawn with shadow layers instead of the frame picture; a checked button
    // always shows the pushed picture with its accent ring.
    void glossyBackgroundByWidthAndCheckState_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("framePicture");
        QTest::addColumn<bool>("accentRing");

        QTest::newRow("70 wide: shadows") << 70 << false << false << false;
        QTest::newRow("71 wide: frame picture") << 71 << false << true << false;
        QTest::newRow("checked, narrow: pushed picture") << 60 << true << true << true;
        QTest::newRow("checked, wide: pushed picture") << 100 << true << true << true;
    }

    void glossyBackgroundByWidthAndCheckState()
    {
        QFETCH(int, width);
        QFETCH(bool, checked);
        Glossy glossy(width);
        glossy.button.setCheckable(true);
        glossy.button.setChecked(checked);
        const QImage image = glossy.button.grab().toImage();
        const QColor edge = image.pixelColor(4, 50);
        const QColor ring = image.pixelColor(width * 6 / 90, 50);
        QTEST(edge != image.pixelColor(0, 50), "framePicture");
        QTEST(isOrange(ring), "accentRing");
    }

    void glossyCaptionContrastsWithColour_data()
    {
        QTest::addColumn<int>("lightness");
        QTest::addColumn<bool>("whiteCaption");

        QTest::newRow("lightness 99: white caption") << 99 << true;
        QTest::newRow("lightness 100: black caption") << 100 << false;
    }

    // A caption of solid blocks covers the centre, so the probe sees the caption colour itself.
    void glossyCaptionContrastsWithColour()
    {
        QFETCH(int, lightness);
        Glossy glossy;
        glossy.button.setColor(QColor::fromHsl(0, 0, lightness));
        glossy.button.setText(QString(3, QChar(0x2588)));
        const QColor caption = pixelAt(glossy.button, QPoint(50, 53));
        QTEST(caption.lightness() > 200, "whiteCaption");
        QVERIFY2(caption.lightness() > 200 || caption.lightness() < 40, qPrintable(caption.name()));
    }

    void glossyIconPlacement_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("iconProbe");
        QTest::addColumn<QPoint>("emptyProbe");

        QTest::newRow("icon alone is centred") << "" << QPoint(50, 56) << QPoint(20, 56);
        QTest::newRow("icon beside a caption sits at a sixth") << "Go" << QPoint(20, 56) << QPoint(50, 56);
    }

    void glossyIconPlacement()
    {
        QFETCH(QString, caption);
        QFETCH(QPoint, iconProbe);
        QFETCH(QPoint, emptyProbe);
        Glossy glossy;
        QPixmap green(16, 16);
        green.fill(Qt::green);
        glossy.button.setIcon(QIcon(green));
        glossy.button.setIconSize(QSize(16, 16));
        glossy.button.setText(caption);
        const QImage image = glossy.button.grab().toImage();
        QCOMPARE(image.pixelColor(iconProbe), QColor(Qt::green));
        QVERIFY(image.pixelColor(emptyProbe) != QColor(Qt::green));
    }

    // Turning the mark on when it is on already must not grow it again from nothing.
    void glossyMarkAnimatesOnlyOnChange()
    {
        Glossy glossy;
        glossy.button.setUseCheck(true);
        glossy.settle();
        glossy.button.setUseCheck(true);
        QCOMPARE(glossy.button.iconCheckSize(), 28.0);
        glossy.button.setIsGreen(true);
        QVERIFY(glossy.button.iconCheckSize() < 28.0);
    }

    void glossyHoverFollowsSwitch_data()
    {
        QTest::addColumn<bool>("hover");
        QTest::addColumn<double>("afterEnter");

        QTest::newRow("hover animates") << true << 1.0;
        QTest::newRow("hover off leaves it") << false << 0.0;
    }

    void glossyHoverFollowsSwitch()
    {
        QFETCH(bool, hover);
        QFETCH(double, afterEnter);
        KcGlossyButton button;
        button.setDoMouseHover(hover);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
        QTest::qWait(400);
        QTRY_COMPARE_WITH_TIMEOUT(button.backColorLimit(), afterEnter, kAnimationLimit);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QTRY_COMPARE_WITH_TIMEOUT(button.backColorLimit(), 0.0, kAnimationLimit);
    }

    void glossyWheelsRunAndStop()
    {
        KcGlossyButton button;
        QCOMPARE(button.sizeHint(), QSize(100, 100));
        button.onRunProgressTimer(true);
        QVERIFY(button.isProgressWheelRunning());
        QTRY_VERIFY_WITH_TIMEOUT(button.progressFrame() >= 2, kAnimationLimit);
        button.onRunProgressTimer(false);
        QVERIFY(!button.isProgressWheelRunning());
        const int frame = button.progressFrame();
        QTest::qWait(250);
        QCOMPARE(button.progressFrame(), frame);

        button.animateUpdate(300);
        QVERIFY(button.isUpdateWheelRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!button.isUpdateWheelRunning(), kAnimationLimit);
    }

    void glossyProgressFramesWrap()
    {
        KcGlossyButton button;
        for (int i = 0; i < 12; ++i)
            button.timesupForProgressTimer();
        QCOMPARE(button.progressFrame(), 0);
    }

    void photoButtonCycle_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<QStringList>("captionWords");

        QTest::newRow("checkable alternates")
            << true << QStringList{"txtReleased", "font: 10px; color: #e0e0e0;", "txtReleased"};
        QTest::newRow("not checkable never takes the words")
            << false
            << QStringList{"font: 10px; color: #e0e0e0;", "font: 10px; color: #e0e0e0;",
                           "font: 10px; color: #e0e0e0;"};
    }

    void photoButtonCycle()
    {
        QFETCH(bool, checkable);
        QFETCH(QStringList, captionWords);
        iPhotoButton button(nullptr, ":/Nqg2style/Tintorra/Home-32x20.png",
                            ":/Nqg2style/Tintorra/Nav_Back.png", "Home", checkable);
        QSignalSpy clicked(&button, &iPhotoButton::sgClicked);
        auto* caption = button.findChild<QLabel*>("lblTxt");
        QCOMPARE(caption->text(), QString("Home"));
        for (int i = 0; i < captionWords.size(); ++i) {
            QTest::mouseClick(&button, Qt::LeftButton);
            QCOMPARE(caption->styleSheet(), captionWords[i]);
            QCOMPARE(button.isChecked(), captionWords[i] == "txtReleased");
        }
        QTest::mouseClick(&button, Qt::RightButton);
        QCOMPARE(clicked.count(), captionWords.size());
        button.click();
        QCOMPARE(clicked.count(), captionWords.size() + 1);
    }

    void photoButtonShowsPressedPictureWhileHeld()
    {
        iPhotoButton button(nullptr, ":/Nqg2style/Tintorra/Home-32x20.png", ":/Close-icon-13x13.png", "Home",
                            false);
        auto* picture = button.findChild<QLabel*>("lblImg");
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(13, 13));
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(32, 20));
    }

    void clickableWidgetReportsEveryButton()
    {
        ClickableWidget widget;
        QSignalSpy clicked(&widget, &ClickableWidget::sgClicked);
        QTest::mouseClick(&widget, Qt::LeftButton);
        QTest::mouseClick(&widget, Qt::RightButton);
        QCOMPARE(clicked.count(), 2);
    }

    // The knob is a light disc; its centre moves from x 10 to x 26 when the switch is checked.
    void switchKnobFollowsCheckState_data()
    {
        QTest::addColumn<bool>("lockIcon");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("knobCentre");

        QTest::newRow("lock well, unchecked") << true << false << 10;
        QTest::newRow("lock well, checked") << true << true << 26;
        QTest::newRow("switch well, checked") << false << true << 26;
    }

    void switchKnobFollowsCheckState()
    {
        QFETCH(bool, lockIcon);
        QFETCH(bool, checked);
        QFETCH(int, knobCentre);
        QGlintCheckableButton button;
        button.resize(35, 16);
        button.setUseLockIcon(lockIcon);
        button.setChecked(checked);
        const QImage image = button.grab().toImage();
        QVERIFY(image.pixelColor(knobCentre, 8).lightness() > 190);
        QVERIFY(image.pixelColor(36 - knobCentre, 8).lightness() < 190);
    }

    void switchWellDiffersBetweenLockAndSwitch()
    {
        QGlintCheckableButton lock, plain;
        plain.setUseLockIcon(false);
        lock.resize(35, 16);
        plain.resize(35, 16);
        QVERIFY(lock.grab().toImage() != plain.grab().toImage());
    }

    void lockLabelPaintsOwnTextOnly()
    {
        LockLabel withQLabelText, empty, locked;
        for (LockLabel* label : {&withQLabelText, &empty, &locked})
            label->resize(45, 45);
        withQLabelText.setText("NOT SHOWN");
        locked.setLocked(true);
        QCOMPARE(withQLabelText.grab().toImage(), empty.grab().toImage());
        QVERIFY(locked.grab().toImage() != empty.grab().toImage());
    }
};

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
