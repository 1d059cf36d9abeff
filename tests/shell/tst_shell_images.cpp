// Every picture the shell names must exist in the program's resources: a missing one leaves a button
// without its icon and nothing else reports it. The paths written out in the forms, style sheets and
// sources are read from the source tree, so a new reference is checked without touching this test; the
// paths the code builds from an edition's image folder and a file name are listed here.
#include "support/SectionArrow.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// Both editions' folders, since each edition resolves its own.
const QStringList kImageFolders{":/Nqg2style/", ":/Nqg2style/Tintorra/"};
const QStringList kLandingFolders{":/Nqg2style/LandingPage/", ":/Nqg2style/LandingPage/Tintorra/"};

QStringList builtPaths()
{
    QStringList paths;
    for (const QString& folder : kImageFolders) {
        for (const char* name :
             {"Full-screen-mode-32x20.png", "Full-screen-mode-pushed-32x20.png", "Home-32x20.png",
              "Home-pushed32x20.png", "Palvix-Logo-275x60.png", "EZ-Mode-Guide-90-104x104.png"})
            paths << folder + name;
    }
    for (const QString& folder : kLandingFolders) {
        for (const char* name :
             {"Display_Icon_large_87x70.png", "Display-icon-39x30.png", "Palvix-Logo-275x60.png"})
            paths << folder + name;
    }
    for (const char* name :
         {"Help-32x20.png", "Help-pushed32x20.png", "Assets-32x20.png", "Assets-pushed32x20.png",
          "Import-workflow-32x20.png", "Import-workflow-pushed32x20.png", "Save-workflow-32x20.png",
          "Save-workflow-pushed32x20.png"})
        paths << QStringLiteral(":/Nqg2style/BarNavigator/") + name;
    for (const char* name :
         {"Colorspace-CMYK-93x10.png", "Colorspace-CMYK1-93x10.png", "Colorspace-CMYK12-93x10.png",
          "Colorspace-CMYK123-93x10.png", "Colorspace-CMYK1234-93x10.png", "Colorspace-RGB-93x10.png",
          "Link-icon-white-12x12.png", "Link-icon-black-12x12.png"})
        paths << QStringLiteral(":/Nqg2style/LandingPage/") + name;
    for (const char* name : {"Button-pushed.png", "Button-enabled.png", "Number-Badge-5-44x18.png"})
        paths << QStringLiteral(":/Nqg2style/glossybutton/") + name;
    for (const char* name : {"Lock-state-well-35x16.png", "Switch-well.png",
                             "Lock-state-button-pushed-14x14.png", "Lock-state-button-14x14.png"})
        paths << QStringLiteral(":/Nqg2style/glintcheckablebutton/") + name;
    paths << QStringLiteral(":/Nqg2style/Devices/DSD-Vistrel3-74x50.png")
          << QStringLiteral(":/Warning-Icon-60x54.png");
    return paths;
}

QStringList writtenPaths()
{
    static const QRegularExpression reference(QStringLiteral(R"((:/[A-Za-z0-9_./ +-]+?\.(?:png|svg|jpg)))"));
    QStringList paths;
    for (const char* folder : {"/src", "/resources/style"}) {
        QDirIterator files(
            QStringLiteral(TINTORRA_SOURCE_DIR) + folder,
            {QStringLiteral("*.ui"), QStringLiteral("*.qss"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
            QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            auto found = reference.globalMatch(QString::fromUtf8(file.readAll()));
            while (found.hasNext())
                paths << found.next().captured(1);
        }
    }
    return paths;
}

// Each resource path with the file behind it, over every resource file of the program.
QMultiHash<QString, QString> providedPaths()
{
    QMultiHash<QString, QString> provided;
    for (const char* folder : {"/src", "/resources"}) {
        QDirIterator files(QStringLiteral(TINTORRA_SOURCE_DIR) + folder, {QStringLiteral("*.qrc")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QXmlStreamReader xml(&file);
            QString prefix;
            while (!xml.atEnd()) {
                if (!xml.readNextStartElement())
                    continue;
                if (xml.name() == QLatin1String("qresource")) {
                    prefix = xml.attributes().value(QStringLiteral("prefix")).toString();
                } else if (xml.name() == QLatin1String("file")) {
                    const QString alias = xml.attributes().value(QStringLiteral("alias")).toString();
                    const QString name = xml.readElementText();
                    const QString path = QDir::cleanPath(QStringLiteral(":/") + prefix + QLatin1Char('/') +
                                                         (alias.isEmpty() ? name : alias));
                    provided.insert(path, QFileInfo(file.fileName()).dir().filePath(name));
                }
            }
        }
    }
    return provided;
}

} // namespace

class TestShellImages : public QObject
{
    Q_OBJECT

private slots:
    void referencedPictureLoads_data();
    void referencedPictureLoads();
    void everyPathHasOneSource();
    void sectionArrowsShowTheSectionsState();
};

void TestShellImages::referencedPictureLoads_data()
{
    QTest::addColumn<QString>("path");
    const QStringList written = writtenPaths();
    QVERIFY2(written.size() > 50, "the source scan found no picture references");
    QSet<QString> seen;
    for (const QString& path : written + builtPaths()) {
        if (!seen.contains(path))
            QTest::newRow(qPrintable(path)) << path;
        seen.insert(path);
    }
}

// A name ending in WxH promises that size; layouts reserve exactly that room. The wide drag badge
// for counts of two digits keeps a name that reads height first.
void TestShellImages::referencedPictureLoads()
{
    QFETCH(QString, path);
    const QPixmap picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path + " does not load"));
    static const QRegularExpression sized(QStringLiteral(R"((\d+)x(\d+)\.\w+$)"));
    const auto size = sized.match(path);
    if (size.hasMatch() && path != QLatin1String(":/DragIcons/Drag-Badge-3-26x36.png"))
        QCOMPARE(picture.size(), QSize(size.captured(1).toInt(), size.captured(2).toInt()));
}

// The program links every resource file into one name space: of two files giving the same path, the
// one registered last wins, so where their contents differ the other's users show a picture they did
// not ask for. The same file listed twice is harmless.
void TestShellImages::everyPathHasOneSource()
{
    const QMultiHash<QString, QString> provided = providedPaths();
    QVERIFY2(provided.size() > 50, "the source scan found no resource files");
    const auto contents = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QStringList shared;
    for (const QString& path : provided.uniqueKeys()) {
        const QStringList sources = provided.values(path);
        const bool differ = std::any_of(sources.begin() + 1, sources.end(), [&](const QString& other) {
            return contents(other) != contents(sources.first());
        });
        if (differ)
            shared << path + QStringLiteral(" (") + sources.join(QStringLiteral(" and ")) + QLatin1Char(')');
    }
    shared.sort();
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
}

// The section headers of every page take their arrows from these two pictures, named after the state
// they show: an open section's arrow points down, a folded one's to the right.
void TestShellImages::sectionArrowsShowTheSectionsState()
{
    QVERIFY(SectionArrow::pointsDown(QIcon(QStringLiteral(":/Expert open.png"))));
    QVERIFY(SectionArrow::pointsRight(QIcon(QStringLiteral(":/Expert close.png"))));
}

QTEST_MAIN(TestShellImages)
#include "tst_shell_images.moc"
