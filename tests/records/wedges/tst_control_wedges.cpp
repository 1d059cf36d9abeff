/*
 * Checks the control wedge tables, the recognition of a wedge from its patches and reading device,
 * and the matching of wedge patches to a measured reference. The references are made from the same
 * tables, with Lab values worked out from the inks, so a copied measurement can be traced to the
 * row it came from. Failures in matching are also read from the main log, which is shared by all
 * slots, so new entries are counted as a difference. initTestCase() sets the profile folder before
 * any of this runs.
 */
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/ControlWedgeTables.h"
#include "support/TemporaryHome.h"

#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QFile>
#include <QtTest>

using namespace KcCT;

namespace {

// The patch carries a target colour and no measurement, which is enough for comparing colours.
Patch cmykPatch(const QVector<double>& cmyk)
{
    Patch patch;
    patch.setTargetColor(CmykColorValue(cmyk));
    return patch;
}

// The reference: every colour of the table measured as L*a*b* from its row.
PatchList_t measuredReference(int type, int skip = 0)
{
    PatchList_t patches;
    const QVector<QVector<double>>& table = ControlWedgeCatalogue::cmykTable(type);
    // `skip` leaves out the first rows of the table, which gives a reference that lacks exactly
    // that many colours.
    for (int i = skip; i < table.size(); ++i) {
        Patch patch = cmykPatch(table.at(i));
        // L is 100 - K, a is -C/2 and b is -Y/2. Magenta plays no part, so rows that differ only
        // in magenta get the same Lab value.
        patch.addMeasurement(kIlluminationM2, new LabColorValue(100.0 - table.at(i)[3], -table.at(i)[0] / 2,
                                                                -table.at(i)[2] / 2, 1, 0));
        patches.append(patch);
    }
    return patches;
}

int mainLogCount(const QString& text)
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    // A log that can't be opened counts as 0. The whole file is searched, so a caller interested
    // in new entries must subtract the count taken before.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    return QString::fromUtf8(file.readAll()).count(text);
}

} // namespace

class TestControlWedges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The build has to define the directory macro as a string literal, because it is joined to
        // "/Profiles" at compile time.
        ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    void tablesKeepTheirShape_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVector<double>>("first");
        QTest::addColumn<QVector<double>>("last");
        // The row count with the first and last colour guards the order of a table as well as its
        // size. Order matters because the index tables refer to rows by position and some wedges
        // are told apart by it.
        QTest::newRow("0") << 0 << 54 << QVector<double>{100, 0, 0, 60} << QVector<double>{80, 70, 70, 100};
        QTest::newRow("2") << 2 << 84 << QVector<double>{100, 0, 0, 0} << QVector<double>{0, 0, 100, 80};
        QTest::newRow("3") << 3 << 1650 << QVector<double>{10, 0, 0, 100} << QVector<double>{10, 80, 100, 40};
        QTest::newRow("4") << 4 << 1617 << QVector<double>{70, 40, 30, 0} << QVector<double>{85, 100, 20, 0};
        QTest::newRow("5") << 5 << 300 << QVector<double>{0, 0, 0, 0} << QVector<double>{75, 50, 75, 50};
        QTest::newRow("6") << 6 << 46 << QVector<double>{100, 0, 0, 0} << QVector<double>{100, 85, 85, 0};
        QTest::newRow("7") << 7 << 46 << QVector<double>{100, 0, 0, 0} << QVector<double>{100, 85, 85, 0};
        QTest::newRow("9") << 9 << 72 << QVector<double>{100, 0, 0, 0} << QVector<double>{70, 0, 0, 80};
        QTest::newRow("10") << 10 << 72 << QVector<double>{100, 0, 0, 0} << QVector<double>{100, 85, 85, 0};
        QTest::newRow("12") << 12 << 54 << QVector<double>{100, 0, 0, 0} << QVector<double>{0, 0, 0, 0};
        QTest::newRow("13") << 13 << 1674 << QVector<double>{0, 100, 20, 60} << QVector<double>{0, 0, 0, 0};
        QTest::newRow("14") << 14 << 1680 << QVector<double>{100, 10, 100, 0} << QVector<double>{0, 0, 0, 0};
    }
    void tablesKeepTheirShape()
    {
        QFETCH(int, type);
        QFETCH(int, rows);
        QFETCH(QVector<double>, first);
        QFETCH(QVector<double>, last);
        const QVector<QVector<double>>& table = ControlWedgeCatalogue::cmykTable(type);
        QCOMPARE(table.size(), rows);
        QCOMPARE(table.first(), first);
        QCOMPARE(table.last(), last);
        // Types 13 and 14 repeat colours, paper white among them, so only the lower types are
        // checked for duplicates. The set is as large as the table only if no row occurs twice.
        if (type < 13)
            QCOMPARE(QSet<QVector<double>>(table.begin(), table.end()).size(), rows);
    }

    void indexTablesPointAtTheirColours()
    {
        // The entries are row positions in the colour table of the same wedge, as the check of row
        // 863 below shows.
        QCOMPARE(ControlWedgeCatalogue::controlWedgeTableEntry(13, 4), (QSet<int>{647, 755, 863}));
        // A wedge without index tables, or a table number that does not exist, gives an empty set
        // and not an error.
        QVERIFY(ControlWedgeCatalogue::controlWedgeTableEntry(4, 0).isEmpty());
        QVERIFY(ControlWedgeCatalogue::controlWedgeTableEntry(13, 7).isEmpty());
        QCOMPARE(ControlWedgeCatalogue::controlWedgeTableEntry(13, 0).size(), 35);
        QCOMPARE(ControlWedgeCatalogue::controlWedgeTableEntry(14, 0).size(), 41);
        for (int type : {13, 14}) {
            const QVector<QVector<double>>& table = ControlWedgeCatalogue::cmykTable(type);
            // Index tables 0 and 1 point to unprinted patches, table 2 to full cyan, magenta and
            // yellow without black.
            for (int table0 : {0, 1})
                for (int i : ControlWedgeCatalogue::controlWedgeTableEntry(type, table0))
                    QCOMPARE(table.at(i), (QVector<double>{0, 0, 0, 0}));
            for (int i : ControlWedgeCatalogue::controlWedgeTableEntry(type, 2))
                QCOMPARE(table.at(i), (QVector<double>{100, 100, 100, 0}));
            // QSet::contains() with a set tests for a subset: each row in table 4 must also be in
            // table 3.
            QVERIFY(ControlWedgeCatalogue::controlWedgeTableEntry(type, 3).contains(
                ControlWedgeCatalogue::controlWedgeTableEntry(type, 4)));
        }
        QCOMPARE(ControlWedgeCatalogue::cmykTable(13).at(863), (QVector<double>{100, 0, 0, 0}));
        QCOMPARE(ControlWedgeCatalogue::cmykTable(14).at(1665), (QVector<double>{0, 100, 0, 0}));
        // Rows 1617 to 1620 of wedge 14 repeat the first four rows of wedge 4.
        QCOMPARE(ControlWedgeCatalogue::cmykTable(4).mid(0, 4),
                 ControlWedgeCatalogue::cmykTable(14).mid(1617, 4));
    }

    // The quality reports label a wedge's grey-balance patches by colour, so
    // each label's colour must be a patch of the wedge with that patch count.
    void greyBalanceLabelsNameWedgePatches_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("1650") << 3;
        QTest::newRow("1617") << 4;
        QTest::newRow("300") << 5;
    }
    void greyBalanceLabelsNameWedgePatches()
    {
        QFETCH(int, type);
        const QVector<QVector<double>>& table = ControlWedgeCatalogue::cmykTable(type);
        QSet<QString> keys;
        // The keys are built with the same function as the label tables, so both sides have two
        // decimals and can be compared as text.
        for (const QVector<double>& row : table)
            keys.insert(ControlWedgeTables::g7Key(row[0], row[1], row[2], row[3]));
        const QMap<QString, QString> labels = ControlWedgeTables::g7PatchLabelsForCount(table.size());
        // An empty label map would let the loop below pass without testing anything.
        QVERIFY(!labels.isEmpty());
        for (const QString& key : labels.keys())
            QVERIFY2(keys.contains(key), qPrintable(key));
    }

    void detection_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("shuffled");
        QTest::addColumn<int>("type");
        // With 84 patches the device decides: the same list is type 1 for device 2, type 2 for
        // device 7, and not accepted for device 4.
        QTest::newRow("84 hand-held") << 1 << 2 << false << 1;
        QTest::newRow("84 strip reader") << 1 << 7 << false << 2;
        QTest::newRow("84 compatibility mode") << 1 << 4 << false << -1;
        QTest::newRow("54") << 0 << 4 << false << 0;
        // With 54 patches the colours separate type 0 from the strip, and the device then chooses
        // between 11 and 12. Device 5 fits neither and gives -1.
        QTest::newRow("54 strip device 0") << 11 << 0 << false << 11;
        QTest::newRow("54 strip device 3") << 11 << 3 << false << 12;
        QTest::newRow("54 strip device 5") << 11 << 5 << false << -1;
        // With 72 patches the order decides: wedge 10 is recognised only in its own sequence, and
        // reversed it is taken for type 8.
        QTest::newRow("72 strip order") << 10 << 2 << false << 10;
        QTest::newRow("72 shuffled") << 10 << 2 << true << 8;
        QTest::newRow("72 media order") << 8 << 2 << false << 8;
        QTest::newRow("46 first order") << 6 << 2 << false << 6;
        // The 46-patch wedges work the same way, with type 6 as the answer when the sequence of
        // type 7 is not found.
        QTest::newRow("46 shuffled") << 7 << 2 << true << 6;
        QTest::newRow("46 second order") << 7 << 2 << false << 7;
        QTest::newRow("1674") << 13 << 2 << false << 13;
        // The large wedges and the 300-patch one are recognised in reverse order too.
        QTest::newRow("1680") << 14 << 2 << true << 14;
        QTest::newRow("1650") << 3 << 2 << false << 3;
        QTest::newRow("1617 shuffled") << 4 << 7 << true << 4;
        QTest::newRow("300") << 5 << 2 << false << 5;
        QTest::newRow("300 shuffled") << 5 << 7 << true << 5;
    }
    void detection()
    {
        QFETCH(int, table);
        QFETCH(int, device);
        QFETCH(bool, shuffled);
        QFETCH(int, type);
        PatchList_t list = ControlWedgeCatalogue::wedgePatches(table);
        // "Shuffled" is a plain reversal, so each run tests the same order.
        if (shuffled)
            std::reverse(list.begin(), list.end());
        QCOMPARE(ControlWedgeCatalogue::detectControlWedge(list, device), type);
    }

    void matchingCopiesTheReferenceMeasurements()
    {
        PatchList_t wedge = ControlWedgeCatalogue::wedgePatches(8);
        // The wedge is type 8 and the reference type 10, so the match has to go by colour and not
        // by position or wedge type.
        QVERIFY(ControlWedgeCatalogue::matchReferenceToControlWedge(wedge, measuredReference(10), {}));
        MeasuredColorValue* measured = nullptr;
        QVERIFY(wedge.at(3).measuredColor(int(kIlluminationM2), measured));
        ColorValue* lab = nullptr;
        QVERIFY(measured->getColorValue(1, lab));
        // By the formula in measuredReference(), L 100 means K 0, a -35 means C 70 and b 0 means Y
        // 0, so the value came from a row with these inks.
        QCOMPARE(lab->coordinates(), (QVector<double>{100, -35, 0}));
    }

    void missingReferenceColoursAreNumbered()
    {
        const QString line = QStringLiteral("Control wedge patch not found in reference.");
        const int before = mainLogCount(line);
        const int thirdBefore = mainLogCount(QStringLiteral(": 3. ") + line);
        PatchList_t wedge = ControlWedgeCatalogue::wedgePatches(8);
        // The reference lacks the first three rows. The match fails, yet three new lines are
        // logged, so the search goes on after the first miss, and the third line carries the
        // number 3.
        QVERIFY(!ControlWedgeCatalogue::matchReferenceToControlWedge(wedge, measuredReference(8, 3), {}));
        QCOMPARE(mainLogCount(line) - before, 3);
        QCOMPARE(mainLogCount(QStringLiteral(": 3. ") + line) - thirdBefore, 1);
    }

    void matchingRefusesSmallAndNonCmykWedges()
    {
        // One patch short of the minimum of 46. All 45 colours are in the reference, so the size
        // alone causes the refusal.
        PatchList_t small = ControlWedgeCatalogue::wedgePatches(6).mid(0, 45);
        QVERIFY(!ControlWedgeCatalogue::matchReferenceToControlWedge(small, measuredReference(6), {}));
        QVERIFY(
            mainLogCount(QStringLiteral("Control wedge (45 patches) is smaller than the minimum required (46 "
                                        "patches).")) >= 1);
        PatchList_t wedge = ControlWedgeCatalogue::wedgePatches(6);
        // One patch without CMYK is enough to refuse the wedge, even though the other 45 would
        // match.
        Patch rgb;
        rgb.setTargetColor(RgbColorValue(QVector<double>{10, 20, 30}));
        wedge[0] = rgb;
        QVERIFY(!ControlWedgeCatalogue::matchReferenceToControlWedge(wedge, measuredReference(6), {}));
    }

    void toleranceIsStrict()
    {
        // The first candidate is 0.1 off in cyan and is passed over. The second is at most 0.09
        // off in each ink and is accepted, although the third is exact: the search returns the
        // first patch within tolerance, not the nearest.
        const PatchList_t reference{cmykPatch({50.1, 20, 30, 0}), cmykPatch({49.91, 20.09, 29.91, 0.09}),
                                    cmykPatch({50, 20, 30, 0})};
        Patch found;
        QVERIFY(
            ControlWedgeCatalogue::findPatchWithinTolerance(reference, cmykPatch({50, 20, 30, 0}), found));
        ColorValue* value = nullptr;
        QVERIFY(found.targetColor(9, value));
        QCOMPARE(value->coordinates(), (QVector<double>{49.91, 20.09, 29.91, 0.09}));
        // With only the first candidate left nothing is close enough, so the search reports
        // failure.
        QVERIFY(!ControlWedgeCatalogue::findPatchWithinTolerance(reference.mid(0, 1),
                                                                 cmykPatch({50, 20, 30, 0}), found));
    }

private:
    TemporaryHome m_home;
};

QTEST_MAIN(TestControlWedges)
#include "tst_control_wedges.moc"
