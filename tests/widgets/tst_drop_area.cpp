#include "support/TemporaryHome.h"
#include "widgets/DropAreaWidget.h"

#include "KcColor.h"
#include "KcCxf3Marshal.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include <cstdlib>

namespace {

// The serialised form the colour manager hands over: two L*a*b* colours.
QByteArray twoColours()
{
    int status = 0;
    const double a[3] = {50, 10, -20};
    const double b[3] = {80, -5, 40};
    KcColorRef colours[2] = {KcColorCreate(a, 3, 1, nullptr, &status),
                             KcColorCreate(b, 3, 1, nullptr, &status)};
    int length = 0;
    void* data = KcColorArrayCopyData(colours, 2, &length, &status);
    const QByteArray bytes(static_cast<const char*>(data), length);
    std::free(data);
    KcColorRelease(colours[0]);
    KcColorRelease(colours[1]);
    return bytes;
}

// The sizes of the colour vectors the area emitted; the handles are the
// receiver's, so it releases them.
struct ColourDrops
{
    explicit ColourDrops(DropAreaWidget& area)
    {
        QObject::connect(&area, &DropAreaWidget::colorsDropped, [this](KcColorVec_t& colours) {
            sizes.append(colours.size());
            for (KcColorRef colour : colours)
                KcColorRelease(colour);
        });
    }
    QList<int> sizes;
};

struct FileDrops
{
    explicit FileDrops(DropAreaWidget& area)
    {
        QObject::connect(&area, &DropAreaWidget::filesDropped,
                         [this](QStringList& files) { lists.append(files); });
    }
    QList<QStringList> lists;
};

} // namespace

class TestDropArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir().mkpath(DropAreaWidget::handOverFolder()));
    }

    void fileUrlsGiveTheFirstPatchSetFile()
    {
        DropAreaWidget area;
        FileDrops files(area);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/charts/notes.txt")),
                      QUrl::fromLocalFile(QStringLiteral("/charts/picture.PNG")),
                      QUrl::fromLocalFile(QStringLiteral("/charts/set.cxf"))});
        area.handleDrop(&data);
        QCOMPARE(files.lists, QList<QStringList>{QStringList{QStringLiteral("/charts/picture.PNG")}});
        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(QStringLiteral("/charts/notes.txt"))});
        area.handleDrop(&other);
        QCOMPARE(files.lists.size(), 1);
    }

    void handOverFileIsConsumed()
    {
        const QString path = QDir(DropAreaWidget::handOverFolder()).filePath(QStringLiteral("drop.cxf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(twoColours());
        file.close();
        DropAreaWidget area;
        ColourDrops colours(area);
        QMimeData data;
        data.setText(path);
        area.handleDrop(&data);
        QCOMPARE(colours.sizes, QList<int>{2});
        QVERIFY(!QFile::exists(path));
    }

    void ownMimeTypeCarriesTheColours()
    {
        DropAreaWidget area;
        ColourDrops colours(area);
        QMimeData data;
        data.setData(DropAreaWidget::kColorMimeType, twoColours());
        area.handleDrop(&data);
        QCOMPARE(colours.sizes, QList<int>{2});
    }

    void textNamingAnyOtherFileTouchesNothing()
    {
        const QString path = m_home.filePath(QStringLiteral("precious.cxf.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(twoColours());
        file.close();
        DropAreaWidget area;
        ColourDrops colours(area);
        FileDrops files(area);
        QMimeData data;
        data.setText(path);
        area.handleDrop(&data);
        area.handleDrop(nullptr);
        QCOMPARE(colours.sizes.size() + files.lists.size(), 0);
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), qint64(twoColours().size()));
    }

    void everyDragIsAccepted()
    {
        DropAreaWidget area;
        QMimeData data;
        data.setText(QStringLiteral("anything"));
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(&area, &event);
        QVERIFY(event.isAccepted());
        QVERIFY(area.acceptDrops());
    }

private:
    TemporaryHome m_home;
};

QTEST_MAIN(TestDropArea)
#include "tst_drop_area.moc"
