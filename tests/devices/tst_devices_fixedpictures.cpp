// The store of fixed pictures: one decoded copy per picture whatever the pixmap cache lets go, and a
// picture not there yet found once it is.
#include "devices/FixedPictures.h"

#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtTest>

class TestDevicesFixedPictures : public QObject
{
    Q_OBJECT

private slots:
    void oneCopyPerPicture();
    void missingPictureIsAskedAgain();

private:
    QTemporaryDir m_folder;
};

void TestDevicesFixedPictures::oneCopyPerPicture()
{
    const QString file = m_folder.filePath(QStringLiteral("badge.png"));
    QImage badge(33, 9, QImage::Format_ARGB32);
    badge.fill(Qt::red);
    QVERIFY(badge.save(file));
    const QPixmap first = FixedPictures::pixmap(file);
    QPixmapCache::clear();
    QCOMPARE(FixedPictures::pixmap(file).cacheKey(), first.cacheKey());
    QCOMPARE(first.size(), QSize(33, 9));
}

// A bundle registered after the first request, or a file written after it, shows from then on.
void TestDevicesFixedPictures::missingPictureIsAskedAgain()
{
    const QString file = m_folder.filePath(QStringLiteral("late.png"));
    QVERIFY(FixedPictures::pixmap(file).isNull());
    QImage late(4, 4, QImage::Format_RGB32);
    late.fill(Qt::blue);
    QVERIFY(late.save(file));
    QCOMPARE(FixedPictures::pixmap(file).toImage().pixelColor(1, 1), QColor(Qt::blue));
}

QTEST_MAIN(TestDevicesFixedPictures)
#include "tst_devices_fixedpictures.moc"
