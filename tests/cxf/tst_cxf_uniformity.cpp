// Display-uniformity assets: saved grids read back, names stay in their folder.
#include "CxfCoreOrder.h"
#include "cxf/Cxf3UniformityFile.h"
#include "cxf/CxfVersions.h"

#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"
#include "records/display/qa/DisplayUniformityInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// White D65-like, grey and dark grey measurements on every cell.
void measureGrid(DisplayUniformityInfo& record, int gridType)
{
    // The grid type is set before initGrid, which fills the cell list that the loop walks. The
    // tests below count 9 cells for type 1 and 25 for type 2.
    record.setGridType(gridType);
    record.initGrid(1);
    QList<DisplayUniformityInfo::Cell>& cells = record.cells();
    for (int i = 0; i < cells.size(); ++i) {
        for (int level : {0, 1, 2}) {
            // Cells darken by one percent each: cell 3 at level 1 gets 0.21 * 0.97 = 0.2037, so
            // its Y is 20.37. X, Y and Z share the factor, which keeps the chromaticity equal on
            // every cell and level and lets gridRoundTrip expect one colour temperature
            // throughout.
            const double scale = (level == 0 ? 1.0 : level == 1 ? 0.21 : 0.05) * (1.0 - 0.01 * i);
            cells[i][level].addMeasurement(
                5, new KcCT::XYZColorValue(95.047 * scale, 100.0 * scale, 108.883 * scale));
        }
    }
}

} // namespace

class TestCxfUniformity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gridRoundTrip();
    void assetNamesStayInFolder();
    void wrongGridLeavesRecord();

private:
    // Ends in a slash because it is passed to saveAssetFile as a folder prefix.
    QString folder() const { return home_.path() + QLatin1Char('/'); }
    QTemporaryDir home_;
};

void TestCxfUniformity::initTestCase()
{
    QVERIFY(home_.isValid());
    // Paths derived from the home or XDG folders now point into the temporary directory, not into
    // the account that runs the tests.
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
}

void TestCxfUniformity::gridRoundTrip()
{
    DisplayUniformityInfo record;
    record.setDisplayName(QStringLiteral("Office"));
    measureGrid(record, 1);
    std::unique_ptr<Cxf3UniformityFile> file(createUniformityFile(3));
    QVERIFY(file);
    QVERIFY(file->saveAssetFile(record, folder()));
    QString text;
    QVERIFY(CxfVersions::readCxfText(file->assetFileName(), text));
    QCOMPARE(CxfVersions::getCxfTextVersion(text), 3);
    QCOMPARE(cxfcore::schemaFault(text.toUtf8()), QString());

    DisplayUniformityInfo loaded;
    // The receiving record needs the file's grid type before the load; wrongGridLeavesRecord shows
    // that another size is refused.
    loaded.setGridType(1);
    loaded.initGrid(1);
    std::unique_ptr<Cxf3UniformityFile> reader(createUniformityFile(3));
    QVERIFY(reader->loadAssetFile(file->assetFileName(), loaded));
    QCOMPARE(loaded.cells().size(), 9);
    for (int i = 0; i < 9; ++i) {
        for (int level : {0, 1, 2}) {
            KcCT::MeasuredColorValue* measured = nullptr;
            QVERIFY(loaded.cells()[i][level].measuredColor(5, measured));
            KcCT::ColorValue* value = nullptr;
            QVERIFY(measured->getColorValue(0, value));
            KcCT::ColorValue* original = nullptr;
            KcCT::MeasuredColorValue* saved = nullptr;
            QVERIFY(record.cells()[i][level].measuredColor(5, saved));
            QVERIFY(saved->getColorValue(0, original));
            // The original is read from the record that was saved, so the check covers writing and
            // reading together.
            QCOMPARE(value->coordinates(), original->coordinates());
            // The D65 white's chromaticity: about 6504 K.
            double kelvin = 0.0;
            QVERIFY(measured->colorTemperature(kelvin));
            QVERIFY2(qAbs(kelvin - 6504.0) < 15.0, qPrintable(QString::number(kelvin)));
        }
    }
}

void TestCxfUniformity::assetNamesStayInFolder()
{
    // The asset tag is the user's text: it must not lead out of the folder,
    // and two saves within one second keep both files.
    DisplayUniformityInfo record;
    record.setDisplayName(QStringLiteral("../../etc/Lab 3:A*B"));
    measureGrid(record, 1);
    QStringList names;
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<Cxf3UniformityFile> file(createUniformityFile(3));
        QVERIFY(file->saveAssetFile(record, folder()));
        // The name is known only after the save, and each round uses a new file object, so nothing
        // carried over in the object can make the two names differ.
        names << file->assetFileName();
    }
    QVERIFY(names[0] != names[1]);
    for (const QString& name : names) {
        const QFileInfo info(name);
        QVERIFY(info.exists());
        // The parent folder must be the home folder itself; a file in a subfolder of it would fail
        // too.
        QCOMPARE(info.absolutePath(), QDir(home_.path()).absolutePath());
        // The slashes, the colon and the asterisk appear as underscores, while letters, digits and
        // the space are kept.
        QVERIFY2(info.fileName().startsWith(QLatin1String("uni_____etc_Lab 3_A_B_")),
                 qPrintable(info.fileName()));
    }
}

void TestCxfUniformity::wrongGridLeavesRecord()
{
    DisplayUniformityInfo record;
    record.setDisplayName(QStringLiteral("small"));
    measureGrid(record, 1);
    std::unique_ptr<Cxf3UniformityFile> file(createUniformityFile(3));
    QVERIFY(file->saveAssetFile(record, folder()));

    DisplayUniformityInfo larger;
    larger.setGridType(2);
    larger.initGrid(1);
    std::unique_ptr<Cxf3UniformityFile> reader(createUniformityFile(3));
    // The file holds 9 cells and the record 25, so the load must report failure.
    QVERIFY(!reader->loadAssetFile(file->assetFileName(), larger));
    QCOMPARE(larger.cells().size(), 25);
    KcCT::MeasuredColorValue* measured = nullptr;
    // No measurement may be left in the first cell, which a load that filled cells before
    // comparing sizes would do.
    QVERIFY(!larger.cells()[0][0].measuredColor(5, measured));
    // No uniformity class exists for version 2, and the factory answers with null.
    QVERIFY(!createUniformityFile(2));
}

QTEST_MAIN(TestCxfUniformity)
#include "tst_cxf_uniformity.moc"
