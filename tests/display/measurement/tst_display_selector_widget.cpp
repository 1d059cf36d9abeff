// The display selector strip over the in-memory displays: unique names, panels, the pick and its
// signal, the main window's move onto a screen, and the technology types the colorimeter offers.
#include "devices/DisplaySelector.h"
#include "display/measurement/MultipleDisplaySelectorWidget.h"
#include "support/TemporaryHome.h"

#include "os/DisplayList.h"
#include "os/RecordingMessageBoxAnswerer.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

os::DisplayRecord record(int id, const QString& model, const QString& serial)
{
    os::DisplayRecord display;
    display.id = id;
    display.name = QStringLiteral("OUT-%1").arg(id);
    display.model = model;
    display.serial = serial;
    // The displays lie side by side, each 1920 wide: id 2 starts at x = 3840.
    display.geometry = QRect(id * 1920, 0, 1920, 1080);
    return display;
}

// The selector's list made anew from the given in-memory displays.
void attach(const QStringList& models)
{
    QVector<os::DisplayRecord> records;
    for (int i = 0; i < models.size(); ++i) {
        // The display at index 1 gets the serial "0", which its panel must show as empty text. The
        // others get SN0, SN2 and so on.
        records << record(i, models[i], i == 1 ? QStringLiteral("0") : QStringLiteral("SN%1").arg(i));
    }
    os::DisplayList::setSimulatedDisplays(records);
    // DisplaySelector is a singleton and would still hold the displays of the previous test. With
    // its list emptied, the next MultipleDisplaySelectorWidget fills it from the simulated
    // displays, so attach() has to run before the widget is built.
    DisplaySelector::getInstance()->setDisplays({});
}

QStringList names(const QList<DisplayInfo>& displays)
{
    QStringList out;
    for (const DisplayInfo& display : displays) {
        out << display.displayName;
    }
    return out;
}

} // namespace

class TestDisplaySelectorWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesMadeUnique_data();
    void namesMadeUnique();
    void fourDisplaysGetTheirPanels();
    void threeDisplaysLeaveThePanelEmpty();
    void windowMovesOntoTheScreen_data();
    void windowMovesOntoTheScreen();
    void technologyTypeChosenPerDisplay();

private:
    TemporaryHome m_home;
    os::RecordingMessageBoxAnswerer m_boxes;
};

void TestDisplaySelectorWidget::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, so the type has to be registered before a spy
    // records displaySelected.
    qRegisterMetaType<DisplayInfo>("DisplayInfo");
}

void TestDisplaySelectorWidget::namesMadeUnique_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("unique");
    // The number runs on through the whole list and does not start again for each name: the second
    // A takes 2, so the second B takes 3.
    QTest::newRow("two pairs share one counter")
        << QStringList{"A", "A", "B", "B"} << QStringList{"A", "A(2)", "B", "B(3)"};
    QTest::newRow("three of a kind") << QStringList{"A", "A", "A"} << QStringList{"A", "A(2)", "A(3)"};
    QTest::newRow("case matters") << QStringList{"a", "A"} << QStringList{"a", "A"};
}

void TestDisplaySelectorWidget::namesMadeUnique()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, unique);
    QList<DisplayInfo> displays;
    for (const QString& name : given) {
        DisplayInfo display;
        display.displayName = name;
        displays << display;
    }
    // Changes the names in the list it is given and keeps the order of the displays.
    MultipleDisplaySelectorWidget::makeDisplayNamesUnique(displays);
    QCOMPARE(names(displays), unique);
}

// Four in-memory displays named A, A, B and B: the list is filled once, the panels carry the
// unique names, and a click makes that display current.
void TestDisplaySelectorWidget::fourDisplaysGetTheirPanels()
{
    attach({"A", "A", "B", "B"});
    // This widget finds the list empty and fills it. The second one finds it filled and must leave
    // it alone, so the count stays at four and the names do not change.
    MultipleDisplaySelectorWidget first;
    QCOMPARE(names(DisplaySelector::getInstance()->displays()), QStringList({"A", "A(2)", "B", "B(3)"}));
    MultipleDisplaySelectorWidget widget;
    QCOMPARE(widget.displayCount(), 4);
    QCOMPARE(names(DisplaySelector::getInstance()->displays()), QStringList({"A", "A(2)", "B", "B(3)"}));
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(widget.nameLabel(k)->text(), names(DisplaySelector::getInstance()->displays()).at(k));
    }
    QCOMPARE(widget.serialLabel(1)->text(), QString());
    QCOMPARE(widget.serialLabel(2)->text(), QStringLiteral("SN2"));
    // A click on panel 3 must do two things: emit the signal once, with the display's unique name,
    // and make index 3 current in the shared selector.
    QSignalSpy selected(&widget, &MultipleDisplaySelectorWidget::displaySelected);
    QTest::mouseClick(widget.displayButton(3), Qt::LeftButton);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<DisplayInfo>().displayName, QStringLiteral("B(3)"));
    QCOMPARE(DisplaySelector::getInstance()->currentIndex(), 3);
}

void TestDisplaySelectorWidget::threeDisplaysLeaveThePanelEmpty()
{
    attach({"A", "B", "C"});
    MultipleDisplaySelectorWidget widget;
    widget.show();
    QCOMPARE(widget.displayCount(), 3);
    // isVisibleTo() tells whether the child would show if the widget did, so the check does not
    // depend on the window really being on the screen.
    QVERIFY(!widget.displayButton(3)->isVisibleTo(&widget));
    QVERIFY(!widget.nameLabel(3)->isVisibleTo(&widget));
    QVERIFY(!widget.technologyCombo(3)->isVisibleTo(&widget));
    QCOMPARE(widget.selectDisplayButton()->text(), QStringLiteral("Select your display"));
}

void TestDisplaySelectorWidget::windowMovesOntoTheScreen_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("result");
    // The window is placed relative to the primary screen's corner, so its offset is (40, 30) even
    // where that screen does not start at the origin.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint corner = screen.topLeft();
    // The area's corner (2000, 100) plus the offset (40, 30) gives (2040, 130), and 300 by 200
    // fits as it is. In the next row 700 by 500 exceeds 600 by 400, so the offset is dropped and
    // the window takes the whole area.
    QTest::newRow("fits: keeps its offset from the corner")
        << QRect(corner + QPoint(40, 30), QSize(300, 200)) << QRect(2000, 100, 1000, 800)
        << QRect(2040, 130, 300, 200);
    QTest::newRow("too large: to the corner, shrunk to the area")
        << QRect(corner + QPoint(40, 30), QSize(700, 500)) << QRect(2000, 100, 600, 400)
        << QRect(2000, 100, 600, 400);
}

void TestDisplaySelectorWidget::windowMovesOntoTheScreen()
{
    QFETCH(QRect, window);
    QFETCH(QRect, area);
    QFETCH(QRect, result);
    QWidget main;
    // The window is never shown, so geometry() gives back what was set, without a window manager
    // changing it.
    main.setGeometry(window);
    MultipleDisplaySelectorWidget::moveMainWindowToScreen(&main, area);
    QCOMPARE(main.geometry(), result);
}

// The colorimeter's keys fill every panel's list; the display's own key, in any letter case, is
// preselected; a pick is stored for that display only and the current display stays.
void TestDisplaySelectorWidget::technologyTypeChosenPerDisplay()
{
    attach({"A", "B"});
    MultipleDisplaySelectorWidget widget;
    DisplaySelector* selector = DisplaySelector::getInstance();
    // Has to come after the widget is built, because the widget fills the list that attach()
    // emptied, and before fillCalibrationMatrices(), which uses the type to preselect an entry.
    selector->displays()[0].technologyType = QStringLiteral("wled");
    selector->setCurrentIndex(0);
    QList<CalibrationMatrix> matrices;
    for (const char* key : {"CCFL", "WLED", "RGBLED"}) {
        CalibrationMatrix matrix;
        matrix.setInternalKey(QString::fromLatin1(key));
        matrices << matrix;
    }
    widget.fillCalibrationMatrices(matrices);
    QCOMPARE(widget.technologyCombo(0)->currentText(), QStringLiteral("WLED"));
    // Display B has been given no type, so its list stands on the first key.
    QCOMPARE(widget.technologyCombo(1)->currentText(), QStringLiteral("CCFL"));
    QSignalSpy selected(&widget, &MultipleDisplaySelectorWidget::displaySelected);
    widget.technologyCombo(1)->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), so the pick is completed by hand. Index 2 in
    // the order CCFL, WLED, RGBLED is RGBLED.
    emit widget.technologyCombo(1)->activated(2);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<DisplayInfo>().displayName, QStringLiteral("B"));
    QCOMPARE(selected.first().first().value<DisplayInfo>().technologyType, QStringLiteral("RGBLED"));
    QCOMPARE(selector->calibrationMatrix(1), QStringLiteral("RGBLED"));
    // Unlike a click on a display's button, picking a type in panel 1 leaves display 0 current,
    // even though displaySelected is emitted for B.
    QCOMPARE(selector->currentIndex(), 0);
}

QTEST_MAIN(TestDisplaySelectorWidget)
#include "tst_display_selector_widget.moc"
