/*
 * Tests small widgets by sending them real Qt events and by watching the application-wide cursor
 * stack. The drop test is table driven: the slot ending in _data fills the rows, and the slot of
 * the same name then runs once per row. Events go out through sendEvent(), which delivers them
 * before it returns, so results can be read on the next line. Image resources are registered once,
 * before the first test slot runs.
 */
#include "widgets/OverrideCursor.h"
#include "widgets/ProductImages.h"
#include "widgets/VideoPlayer.h"
#include "widgets/WidgetMask.h"
#include "widgets/WidgetTopLabel.h"

#include <QMimeData>
#include <QMovie>
#include <QSignalSpy>
#include <QtTest>

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private:
    // Drags `data` over `target` and drops it there; returns whether the drag was accepted on entering.
    static bool dragAndDrop(QWidget* target, QMimeData* data)
    {
        const QPoint centre = target->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // The drop goes out even if the enter event was refused, so the return value speaks for
        // the enter event alone; callers check the drop through the signals it causes.
        QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return enter.isAccepted();
    }

private slots:
    void initTestCase() { ProductImages::registerResources(); }

    void dropTargetsAcceptAnyDragAndHandItOn_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("format");

        QTest::newRow("step bar picture, file") << "label"
                                                << "text/uri-list";
        QTest::newRow("step bar picture, anything") << "label"
                                                    << "application/x-unknown";
        QTest::newRow("veil, file") << "mask"
                                    << "text/uri-list";
        QTest::newRow("veil, anything") << "mask"
                                        << "application/x-unknown";
    }

    void dropTargetsAcceptAnyDragAndHandItOn()
    {
        QFETCH(QString, target);
        QFETCH(QString, format);
        WidgetTopLabel label;
        WidgetMask mask;
        // One branch needs the cast because the conditional operator wants a common pointer type;
        // the mask pointer then converts to QWidget* by itself.
        QWidget* widget = target == "label" ? static_cast<QWidget*>(&label) : &mask;
        widget->resize(100, 100);
        QSignalSpy labelDrops(&label, &WidgetTopLabel::sgDropFile);
        QSignalSpy maskDrops(&mask, &WidgetMask::sgDropFile);
        QMimeData data;
        data.setData(format, "file:///tmp/chart.txt");

        QVERIFY(widget->acceptDrops());
        QVERIFY(dragAndDrop(widget, &data));
        // The two counts are added so that one check serves both targets: one drop must give
        // exactly one signal, whatever the format.
        QCOMPARE(labelDrops.count() + maskDrops.count(), 1);
    }

    void stepBarPictureIsTheGuide()
    {
        WidgetTopLabel label;
        QCOMPARE(label.objectName(), QString("widgetTop"));
        const QPixmap picture = label.pixmap(Qt::ReturnByValue);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(104, 104));
    }

    void overrideCursorsNestAndRestore()
    {
        QVERIFY(!QApplication::overrideCursor());
        {
            OverrideCursor wait(Qt::WaitCursor);
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                OverrideCursor arrow(Qt::ArrowCursor);
                QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
            }
            // The inner object ended with its block, so its destructor must have popped just its
            // own cursor and left the outer one in force.
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void videoPlayerReplacesAndReleasesItsAnimation()
    {
        VideoPlayer player;
        QVERIFY(player.windowFlags() & Qt::Window);
        player.setFileName(QStringLiteral(":/no-such-video.gif"));
        player.play();
        // QPointer turns null when its object is destroyed, so the later check proves that the old
        // movie was deleted and not merely replaced.
        QPointer<QMovie> first = player.movie();
        QVERIFY(first);
        player.play();
        // No event loop runs between play() and this check, so a deletion postponed with
        // deleteLater() would fail here.
        QVERIFY(first.isNull());
        QPointer<QMovie> second = player.movie();
        // The file does not exist, yet a movie object is still made for it; the test is about
        // object lifetime and needs no playable video.
        QCOMPARE(second->fileName(), QStringLiteral(":/no-such-video.gif"));
        player.show();
        player.close();
        QVERIFY(second.isNull());
        QVERIFY(!player.movie());
    }
};

QTEST_MAIN(TestSmallWidgets)
#include "tst_small_widgets.moc"
