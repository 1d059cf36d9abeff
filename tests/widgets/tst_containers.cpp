/*
 * Checks the container widgets and layouts by giving them known sizes and comparing the resulting
 * geometry, visibility and signals with worked-out numbers. The sliding stack is tested in two
 * layers: first the static functions that pick a page and a direction, then real slides run
 * through a fixture with a window and numbered pages. The remaining tests build a small window
 * around one container, wait for it to be exposed where layout matters, and then read sizes.
 * Whatever settles through the event loop, such as animations and scroll bars, is polled with a
 * time limit instead of being read once.
 */
#include "support/PatientWait.h"
#include "widgets/KcShrinkWidget.h"
#include "widgets/KcSplitter.h"
#include "widgets/ReflectionContainerWidget.h"
#include "widgets/SideScrollArea.h"
#include "widgets/SlidingStackedWidget.h"
#include "widgets/StackPage.h"
#include "widgets/WidgetMask.h"
#include "widgets/WidthKeepingScrollArea.h"
#include "widgets/WrapLayout.h"

#include <QLabel>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtTest>

// The longest the test waits for a signal it expects; it goes on as soon as the signal comes, so the
// limit only has to outlast a sanitized build on a busy machine.
constexpr int kSignalLimit = 30000;

using Stack = SlidingStackedWidget;
// The data tables store directions in QVariant, which needs the type declared to the meta-type
// system before a column of it is added.
Q_DECLARE_METATYPE(SlidingStackedWidget::t_direction)

class TestContainers : public QObject
{
    Q_OBJECT

private:
    // Holds what a real slide needs: a window, a stack in it and its pages. The window is a plain
    // member and the parent of the stack, which adopts the pages, so they go when the fixture
    // goes.
    struct StackFixture
    {
        QWidget window;
        Stack* stack = new Stack(&window);
        QList<QWidget*> pages;

        explicit StackFixture(int count)
        {
            // The page size fixes the start positions the tests expect: 200 to the left or right,
            // 100 above.
            stack->setGeometry(0, 0, 200, 100);
            stack->setSpeed(20);
            for (int i = 0; i < count; ++i) {
                pages << new QLabel(QString::number(i));
                stack->addWidget(pages.last());
            }
            window.resize(200, 100);
            window.show();
        }

        // "next", "prev" or a page index, as the data rows name the request.
        void request(const QString& request)
        {
            // Text that is neither word is read as a number, and toInt gives 0 for anything
            // unreadable, so a misspelt request in a row would ask for page 0.
            if (request == "next")
                stack->slideInNext();
            else if (request == "prev")
                stack->slideInPrev();
            else
                stack->slideInIdx(request.toInt());
        }
    };

private slots:
    void indexWrapsAndForcesDirection_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<Stack::t_direction>("given");
        QTest::addColumn<int>("page");
        QTest::addColumn<Stack::t_direction>("direction");

        // With three pages, 5 becomes 2, 3 becomes 0, -1 becomes 2 and -2 becomes 1. An index
        // outside the range also overrides the given direction: past the end it is left or down,
        // below zero it is right or up.
        QTest::newRow("inside keeps the given direction")
            << 1 << false << Stack::SlideUp << 1 << Stack::SlideUp;
        QTest::newRow("past the end, horizontal") << 5 << false << Stack::SlideAuto << 2 << Stack::SlideLeft;
        QTest::newRow("past the end, vertical") << 3 << true << Stack::SlideRight << 0 << Stack::SlideDown;
        QTest::newRow("negative, horizontal") << -1 << false << Stack::SlideAuto << 2 << Stack::SlideRight;
        QTest::newRow("negative, vertical") << -2 << true << Stack::SlideDown << 1 << Stack::SlideUp;
    }

    void indexWrapsAndForcesDirection()
    {
        QFETCH(int, index);
        QFETCH(bool, vertical);
        QFETCH(Stack::t_direction, given);
        const Stack::Target target = Stack::resolve(index, 3, given, vertical);
        QTEST(target.index, "page");
        QTEST(target.direction, "direction");
    }

    void directionHintFollowsIndexOrder_data()
    {
        QTest::addColumn<int>("now");
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<Stack::t_direction>("direction");

        // The hint compares the two indexes as they stand, without wrapping: a higher next page
        // gives left or down, a lower one right or up.
        QTest::newRow("forward, horizontal") << 0 << 2 << false << Stack::SlideLeft;
        QTest::newRow("backward, horizontal") << 2 << 0 << false << Stack::SlideRight;
        QTest::newRow("forward, vertical") << 1 << 2 << true << Stack::SlideDown;
        QTest::newRow("backward, vertical") << 1 << 0 << true << Stack::SlideUp;
    }

    void directionHintFollowsIndexOrder()
    {
        QFETCH(int, now);
        QFETCH(int, next);
        QFETCH(bool, vertical);
        QTEST(Stack::directionHint(now, next, vertical), "direction");
    }

    // The arriving page starts one page width or height away on the side the direction names.
    void slideStartsArrivingPageOnTheRightSide_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("arriving");
        QTest::addColumn<QPoint>("startPosition");

        // SlideLeft brings a page in from the right at x = 200, SlideRight from the left at x =
        // -200, and SlideDown from above at y = -100.
        QTest::newRow("next, from the right") << 0 << false << false << "next" << 1 << QPoint(200, 0);
        QTest::newRow("next wraps to the first, still from the right")
            << 2 << true << false << "next" << 0 << QPoint(200, 0);
        QTest::newRow("next wraps vertically, from above")
            << 2 << true << true << "next" << 0 << QPoint(0, -100);
        QTest::newRow("previous wraps to the last, from the left")
            << 0 << true << false << "prev" << 2 << QPoint(-200, 0);
        // Wrapping is off in this row, yet 5 still lands on page 2: the setting governs next and
        // previous, not an explicit index.
        QTest::newRow("index past the end") << 0 << false << false << "5" << 2 << QPoint(200, 0);
        // Going from page 1 to page 2 would be forward by order, but the negative index forces
        // SlideRight, so the page comes from the left.
        QTest::newRow("index -1 is the last page") << 1 << false << false << "-1" << 2 << QPoint(-200, 0);
    }

    void slideStartsArrivingPageOnTheRightSide()
    {
        QFETCH(int, start);
        QFETCH(bool, wrap);
        QFETCH(bool, vertical);
        QFETCH(QString, request);
        QFETCH(int, arriving);
        StackFixture fixture(3);
        fixture.stack->setCurrentIndex(start);
        fixture.stack->setWrap(wrap);
        fixture.stack->setVerticalMode(vertical);
        fixture.request(request);

        QVERIFY(fixture.stack->isSliding());
        // This must be read straight after the request, before the event loop runs and the
        // animation moves the page from its start.
        QTEST(fixture.pages[arriving]->pos(), "startPosition");
        // Attaching the spy after the request loses nothing, because the animation needs the event
        // loop to finish and that first runs in the wait.
        QSignalSpy finished(fixture.stack, &Stack::animationFinished);
        QVERIFY(finished.wait(kSignalLimit));
        QCOMPARE(fixture.stack->currentIndex(), arriving);
    }

    void slideEndsCleanly()
    {
        StackFixture fixture(3);
        QSignalSpy finished(fixture.stack, &Stack::animationFinished);
        fixture.stack->slideInIdx(2);
        // A request made during a slide is dropped, not queued: the stack ends on page 2, and page
        // 1 is not shown afterwards.
        fixture.stack->slideInIdx(1);
        QVERIFY(finished.wait(kSignalLimit));
        // The extra wait gives a second finish signal time to arrive, so that the count of 1 means
        // something.
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(fixture.stack->currentIndex(), 2);
        QVERIFY(!fixture.pages[0]->isVisible());
        // The page that left must be back at the origin as well as hidden, or it would be out of
        // place the next time it is shown.
        QCOMPARE(fixture.pages[0]->pos(), QPoint(0, 0));
        QCOMPARE(fixture.pages[2]->pos(), QPoint(0, 0));
        QVERIFY(!fixture.stack->isSliding());
    }

    void requestsThatGoNowhere_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("request");

        // The fixture does not call setWrap, so the last two rows also pin down that wrapping is
        // off by default.
        QTest::newRow("current page") << 1 << "1";
        QTest::newRow("next on the last page without wrap") << 2 << "next";
        QTest::newRow("previous on the first page without wrap") << 0 << "prev";
    }

    void requestsThatGoNowhere()
    {
        QFETCH(int, start);
        QFETCH(QString, request);
        StackFixture fixture(3);
        fixture.stack->setCurrentIndex(start);
        fixture.request(request);
        QVERIFY(!fixture.stack->isSliding());
        QCOMPARE(fixture.stack->currentIndex(), start);
    }

    // With no pages there is no valid index to wrap to, and a remainder by a page count of zero
    // would be undefined, so requests have to be turned away first.
    void emptyStackIgnoresRequests()
    {
        Stack stack;
        stack.slideInIdx(3);
        stack.slideInNext();
        QVERIFY(!stack.isSliding());
    }

    void shrinkWidgetRestoresLargestSize()
    {
        QWidget parent;
        auto* section = new KcShrinkWidget(&parent);
        parent.resize(400, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        section->setGeometry(10, 20, 300, 120);
        // Events are processed after both size changes, so the section has gone through 120 and
        // then 80 before it collapses.
        QApplication::processEvents();
        section->resize(300, 80);
        QApplication::processEvents();
        section->collapse();
        QVERIFY(section->isHidden());
        // Collapsing takes away the height alone; position and width stay, so that expanding has a
        // place to return to.
        QCOMPARE(section->geometry(), QRect(10, 20, 300, 0));
        section->expand();
        QVERIFY(section->isVisible());
        // The height comes back as 120, the largest the section has had, not the 80 it had just
        // before collapsing.
        QCOMPARE(section->geometry(), QRect(10, 20, 300, 120));
    }

    void maskFadesToItsEndStates()
    {
        QWidget parent;
        parent.resize(300, 200);
        auto* mask = new WidgetMask(&parent);
        parent.show();
        mask->fadeIn(QRect(0, 0, 300, 200));
        QTRY_COMPARE_WITH_TIMEOUT(mask->opacity(), 150, kPatientWaitMs);
        QVERIFY(mask->isSpinnerRunning());
        QCOMPARE(mask->geometry(), QRect(0, 0, 300, 200));
        mask->fadeOut();
        // The empty geometry is awaited first because it marks the end of the fade; opacity and
        // spinner are then expected to be at rest already.
        QTRY_COMPARE_WITH_TIMEOUT(mask->geometry(), QRect(0, 0, 0, 0), kPatientWaitMs);
        QCOMPARE(mask->opacity(), 0);
        QVERIFY(!mask->isSpinnerRunning());
    }

    void maskSpinnerCyclesThroughSpokes()
    {
        WidgetMask mask;
        // The timer's slot is called directly, so the test needs no running timer and no waiting.
        for (int i = 0; i < 16; ++i)
            mask.timesup();
        QCOMPARE(mask.spinnerStep(), 16);
        mask.timesup();
        // The step after 16 is 1, not 0 or 17, so the spokes are counted from 1.
        QCOMPARE(mask.spinnerStep(), 1);
    }

    void splitterRatioSetsFirstPaneInPixels_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");

        // The ratio is a size in pixels, not a share: 120.9 gives a first pane of 120 and leaves
        // 500 - 120 = 380 for the second.
        QTest::newRow("horizontal, fraction truncated") << Qt::Horizontal << 120.9 << 120 << 380;
        QTest::newRow("horizontal, whole") << Qt::Horizontal << 300.0 << 300 << 200;
        QTest::newRow("vertical") << Qt::Vertical << 40.5 << 40 << 360;
    }

    void splitterRatioSetsFirstPaneInPixels()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(double, ratio);
        KcSplitter splitter;
        splitter.setOrientation(orientation);
        // Without a handle the two panes add up to the full length of the splitter, which keeps
        // the expected numbers exact.
        splitter.setHandleWidth(0);
        splitter.addWidget(new QWidget);
        splitter.addWidget(new QWidget);
        splitter.resize(orientation == Qt::Horizontal ? QSize(500, 100) : QSize(100, 400));
        splitter.show();
        splitter.setRatio(ratio);
        // The getter returns the value as it was set, fraction included; truncation applies to the
        // pane sizes alone.
        QCOMPARE(splitter.ratio(), ratio);
        QTEST(splitter.sizes().value(0), "first");
        QTEST(splitter.sizes().value(1), "second");
    }

    void splitterAnimatesToFirstSize()
    {
        KcSplitter splitter;
        splitter.setHandleWidth(0);
        splitter.addWidget(new QWidget);
        splitter.addWidget(new QWidget);
        splitter.resize(500, 100);
        splitter.show();
        // Starting from 100 makes sure that the first pane has a distance to travel to 350.
        splitter.setRatio(100);
        splitter.animateToSizes({350, 150});
        QTRY_COMPARE_WITH_TIMEOUT(splitter.sizes().value(0), 350, kPatientWaitMs);
        QCOMPARE(splitter.sizes().value(1), 150);
    }

    void reflectionContainerGivesContentAllRoom()
    {
        ReflectionContainerWidget container;
        auto* first = new QLabel("first");
        auto* second = new QLabel("second");
        container.setWidget(first);
        container.setWidget(second);
        container.resize(320, 240);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        QCOMPARE(container.contentSize(), QSize(320, 240));
        QCOMPARE(second->geometry(), QRect(0, 0, 320, 240));
        QCOMPARE(container.widget(), second);
        // The replaced label must still exist and have a parent, so replacing the content neither
        // deletes the old widget nor leaves it without an owner.
        QVERIFY(first->parent() != nullptr);
    }

    // A stack of pages with wrapped texts, a short one and a long one: the stack asks for the room of the
    // page it shows, at any width, and not for the tallest page's.
    void stackClaimsTheRoomOfItsShownPage()
    {
        QStackedWidget stack;
        StackPage::claimRoomForShownPageOnly(&stack);
        QList<StackPage*> pages;
        for (const QString& text :
             {QStringLiteral("Short."), QStringLiteral("A far longer text. ").repeated(20)}) {
            pages << new StackPage;
            auto* label = new QLabel(text);
            label->setWordWrap(true);
            (new QVBoxLayout(pages.last()))->addWidget(label);
            stack.addWidget(pages.last());
        }
        const int width = 150;
        const auto needed = [&](int page) { return pages[page]->layout()->totalHeightForWidth(width); };
        // If both pages needed the same height, the loop below could not tell the shown page's
        // room from the tallest page's.
        QVERIFY(needed(0) < needed(1));
        // Returning to page 0 shows that the stack gives room back after the long page, and does
        // not merely grow.
        for (int shown : {0, 1, 0}) {
            stack.setCurrentIndex(shown);
            QCOMPARE(stack.heightForWidth(width), needed(shown));
            QCOMPARE(stack.sizeHint().height(), pages[shown]->sizeHint().height());
        }
    }

    // A row of a fixed height squeezed by a splitter below its width scrolls sideways rather than taking
    // the room of the pane beside it; the box grows by the bar's height only while the bar shows.
    void sideScrollAreaLeavesItsNeighbourRoom_data()
    {
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("narrower than the row") << 300 << true;
        QTest::newRow("as wide as the row") << 600 << false;
        QTest::newRow("wider than the row") << 800 << false;
    }

    void sideScrollAreaLeavesItsNeighbourRoom()
    {
        QFETCH(int, boxWidth);
        QFETCH(bool, scrolls);
        // A window holds the splitter at its size, as the main window does at its smallest.
        QWidget window;
        // The window owns the splitter and deletes it; the reference just saves writing arrows.
        auto& splitter = *new QSplitter(&window);
        splitter.setHandleWidth(0);
        auto* neighbour = new QWidget;
        neighbour->setMinimumWidth(200);
        splitter.addWidget(neighbour);
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* area = new SideScrollArea;
        auto* row = new QWidget;
        // The row cannot go below 600 wide, so a box of 300 has to scroll while 600 fits exactly.
        // Equal minimum and maximum heights fix it at 80.
        row->setMinimumSize(600, 80);
        row->setMaximumHeight(80);
        area->setRow(row);
        layout->addWidget(area);
        // The stretch takes the spare height of the 300 high column, so the area is left with the
        // height it asks for.
        layout->addStretch();
        splitter.addWidget(column);
        splitter.setStretchFactor(1, 1);
        window.resize(200 + boxWidth, 300);
        splitter.setGeometry(0, 0, 200 + boxWidth, 300);
        splitter.setSizes({200, boxWidth});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(neighbour->width(), 200);
        QCOMPARE(area->width(), boxWidth);
        const int bar = scrolls ? area->horizontalScrollBar()->sizeHint().height() : 0;
        // The bar and the height that allows for it settle in later layout passes, hence the
        // polling. After that the viewport must still be 80 high, so the bar covers none of the
        // row.
        QTRY_COMPARE(area->height(), 80 + bar);
        QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), scrolls);
        QCOMPARE(area->viewport()->height(), 80);
        // A hidden row leaves no empty band, and the box comes back with it.
        row->hide();
        QVERIFY(area->isHidden());
        row->show();
        QVERIFY(area->isVisible() && row->isVisible());
    }

    // A column the area takes in stands on the ground around it, as it did before it scrolled: neither
    // the area nor the column paints a ground of its own (texts written for a dark page would stand
    // on the scroll area's light base).
    void widthKeepingAreaShowsTheGroundAroundIt()
    {
        // The page's dark ground comes from a style sheet, as the application's does; the palettes
        // keep their light grounds.
        QWidget window;
        window.setObjectName(QStringLiteral("page"));
        // The selector names this one window, so the child widgets get no dark ground of their own
        // from the sheet and would show up if they painted one.
        window.setStyleSheet(QStringLiteral("QWidget#page { background-color: #303030; }"));
        auto* row = new QHBoxLayout(&window);
        auto* column = new QWidget(&window);
        column->setMinimumSize(200, 300);
        row->addWidget(column);
        auto* area = new WidthKeepingScrollArea(&window);
        area->takePlaceOf(column);
        // The column is at least 300 high and the window 150, so the area really scrolls; the
        // probe 20 below the column's top stays in the visible part.
        window.resize(400, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage();
        const QPoint inColumn = column->mapTo(&window, QPoint(column->width() / 2, 20));
        QCOMPARE(QColor(shot.pixel(inColumn)), QColor(0x30, 0x30, 0x30));
    }

    void widthKeepingAreaHoldsItsColumn_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("the column fits") << 400 << false;
        QTest::newRow("the column is taller") << 150 << true;
    }

    // A column of controls beside a stretching neighbour keeps its width, with the scroll bar's beside it
    // while it is taller than the window, and scrolls up and down by itself; a column that widens
    // later takes its new width from the neighbour.
    void widthKeepingAreaHoldsItsColumn()
    {
        QFETCH(int, height);
        QFETCH(bool, scrolls);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* column = new QWidget(&window);
        column->setObjectName(QStringLiteral("column"));
        auto* controls = new QVBoxLayout(column);
        auto* tall = new QWidget(column);
        // The column's layout adds its margins around these 300 by 250, so the test asks the
        // column for its needed width instead of writing a number down.
        tall->setMinimumSize(300, 250);
        controls->addWidget(tall);
        auto* neighbour = new QWidget(&window);
        neighbour->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        row->addWidget(column);
        row->addWidget(neighbour);
        auto* area = new WidthKeepingScrollArea(&window);
        area->takePlaceOf(column);
        // The area has to take over the column's slot in the row; added at the end, it would land
        // on the far side of the neighbour.
        QCOMPARE(row->indexOf(area), 0);
        window.resize(700, height);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int bar = scrolls ? area->verticalScrollBar()->sizeHint().width() : 0;
        const int needed = column->minimumSizeHint().width();
        QTRY_COMPARE_WITH_TIMEOUT(area->width(), needed + bar, kSignalLimit);
        QTRY_COMPARE_WITH_TIMEOUT(area->verticalScrollBar()->isVisible(), scrolls, kSignalLimit);
        QTRY_COMPARE_WITH_TIMEOUT(column->width(), needed, kSignalLimit);
        // The neighbour bears the whole cost of the scroll bar: it gets what 700 leaves after the
        // column and the bar.
        QCOMPARE(neighbour->width(), 700 - needed - bar);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        // Widening the content while the window is shown checks that the area follows its column
        // later on, not just when it takes it in.
        tall->setMinimumWidth(360);
        QTRY_COMPARE_WITH_TIMEOUT(area->width(), column->minimumSizeHint().width() + bar, kSignalLimit);
        QTRY_COMPARE_WITH_TIMEOUT(column->width(), column->minimumSizeHint().width(), kSignalLimit);
    }
    void wrapLayoutBreaksWhereTheNextDoesNotFit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("middleShown");
        QTest::addColumn<int>("barHeight");
        QTest::addColumn<QPoint>("lastAt");
        // Items 100 × 20, 80 × 30, a stretch and 60 × 20; lines centre their items.
        QTest::newRow("one line, the stretch takes the rest") << 300 << true << 30 << QPoint(240, 5);
        // 100 + 80 + 60 = 240 is over 200, so the last item moves below the 30 high first line and
        // the bar is 30 + 20 = 50 high. The stretch leaves no gap before it.
        QTest::newRow("the last starts a second line") << 200 << true << 50 << QPoint(0, 30);
        // The first item is wider than the bar and still gets its line, so the heights add up to
        // 20 + 30 + 20 = 70.
        QTest::newRow("a line for each") << 90 << true << 70 << QPoint(0, 50);
        // Without the middle item the line is 20 high, and the last item sits at x = 200 - 60 =
        // 140.
        QTest::newRow("a hidden item takes no room") << 200 << false << 20 << QPoint(140, 0);
    }

    // A bar of controls in a frame narrower than their row takes as many lines as they need, and the
    // frame's layout gives it their height, so that no control lies over another or past the bar.
    void wrapLayoutBreaksWhereTheNextDoesNotFit()
    {
        QFETCH(int, width);
        QFETCH(bool, middleShown);
        QFETCH(int, barHeight);
        QFETCH(QPoint, lastAt);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* bar = new QWidget(&window);
        auto* wrap = new WrapLayout(bar);
        // Fixed sizes keep the layout from stretching or squeezing an item, so positions follow
        // from the numbers alone.
        const auto item = [bar, wrap](int w, int h) {
            auto* widget = new QWidget(bar);
            widget->setFixedSize(w, h);
            wrap->addWidget(widget);
            return widget;
        };
        item(100, 20);
        QWidget* middle = item(80, 30);
        wrap->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        QWidget* last = item(60, 20);
        middle->setVisible(middleShown);
        column->addWidget(bar);
        auto* below = new QWidget(&window);
        // The expanding widget below takes the spare height of the window, so the bar gets the
        // height its lines need and no more.
        below->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        column->addWidget(below);
        window.resize(width, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE_WITH_TIMEOUT(bar->height(), barHeight, kSignalLimit);
        QCOMPARE(last->pos(), lastAt);
        // With no margins or spacing in the column, the widget below starts right where the bar
        // ends.
        QCOMPARE(below->y(), barHeight);
    }
};

QTEST_MAIN(TestContainers)
#include "tst_containers.moc"
