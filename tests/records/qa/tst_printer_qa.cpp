/*
 * Checks how print quality values are judged against limits, and how control wedges are named,
 * sized and stored. The tolerance classes share setValue() and isPassed() but round differently
 * before comparing, and StandardCriteria keeps them by id and deletes them with itself.
 * ControlWedgeTables turns a wedge type into its name, patch count, files, devices and
 * grey-balance labels. PrinterQAInfo saves the type by that name, so types without a name are not
 * restored.
 */
#include "records/qa/ControlWedgeTables.h"
#include "records/qa/DeltaETolerance.h"
#include "records/qa/JapanDeltaETolerance.h"
#include "records/qa/PrinterQAInfo.h"
#include "records/qa/StandardCriteria.h"
#include "support/TemporaryHome.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

class TestPrinterQA : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void passRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("passed");
        // The plain rule compares without rounding and includes the limit: 1.5 passes at 1.5, 1.51
        // does not.
        QTest::newRow("plain at limit") << "plain" << 1.5 << 1.5 << true;
        QTest::newRow("plain over limit") << "plain" << 1.5 << 1.51 << false;
        // The delta E rule rounds the value to a whole number first: 3.49 becomes 3 and passes a
        // limit of 3, 3.5 becomes 4 and fails.
        QTest::newRow("dE 3.49") << "dE" << 3.0 << 3.49 << true;
        QTest::newRow("dE 3.5") << "dE" << 3.0 << 3.5 << false;
        QTest::newRow("dE 2.0") << "dE" << 3.0 << 2.0 << true;
        QTest::newRow("dE 1.49 under 1.5") << "dE" << 1.5 << 1.49 << true;
        // The limit itself is not rounded. 1.49 counts as 1 and passes 1.5, while 1.5 counts as 2
        // and fails although it equals the limit.
        QTest::newRow("dE 1.5 under 1.5") << "dE" << 1.5 << 1.5 << false;
        // The Japanese rule chooses its rounding by the limit. A whole limit rounds the value to a
        // whole number, as above; a limit with a fraction rounds it to one decimal, so 1.54 counts
        // as 1.5 and passes, and 1.55 counts as 1.6 and fails.
        QTest::newRow("japan whole 3.49") << "japan" << 3.0 << 3.49 << true;
        QTest::newRow("japan whole 3.5") << "japan" << 3.0 << 3.5 << false;
        QTest::newRow("japan 1.5 at 1.5") << "japan" << 1.5 << 1.5 << true;
        QTest::newRow("japan 1.5 at 1.54") << "japan" << 1.5 << 1.54 << true;
        QTest::newRow("japan 1.5 at 1.55") << "japan" << 1.5 << 1.55 << false;
        QTest::newRow("japan 2.5 at 2.549") << "japan" << 2.5 << 2.549 << true;
        // The double nearest to 2.55 lies slightly below it, so this row also fixes that such a
        // value still rounds up to 2.6.
        QTest::newRow("japan 2.5 at 2.55") << "japan" << 2.5 << 2.55 << false;
    }

    void passRules()
    {
        QFETCH(QString, kind);
        QFETCH(double, limit);
        QFETCH(double, value);
        QFETCH(bool, passed);
        // The checks go through the base type, as callers holding a mixed set of tolerances do, so
        // the rounding rule must follow the actual class.
        std::unique_ptr<Tolerance> tolerance;
        if (kind == QLatin1String("dE"))
            tolerance = std::make_unique<DeltaETolerance>(QStringLiteral("All:"), limit);
        else if (kind == QLatin1String("japan"))
            tolerance = std::make_unique<JapanDeltaETolerance>(QStringLiteral("All:"), limit);
        else
            tolerance = std::make_unique<Tolerance>(QStringLiteral("All:"), limit);
        tolerance->setValue(value);
        QCOMPARE(tolerance->isPassed(), passed);
    }

    void limitWithoutToleranceStaysOff()
    {
        // A tolerance built without a limit is for information only. Setting a number afterwards
        // does not turn the check on.
        Tolerance tolerance(QStringLiteral("Paper:"));
        tolerance.setTolerance(5.0);
        QVERIFY(!tolerance.hasTolerance());
        QCOMPARE(tolerance.getLabel(), QStringLiteral("Paper:"));
        // The label from the constructor is shown until a description is set, which then takes its
        // place.
        tolerance.setDescription(QStringLiteral("Paper white"));
        QCOMPARE(tolerance.getLabel(), QStringLiteral("Paper white"));
    }

    void filterChainComposesAndOwnsItsProxies()
    {
        QStandardItemModel table;
        // A QPointer turns null when its object is deleted, which is how the end of the test sees
        // that the proxies are gone. `borrowed` is a plain pointer because the test deletes it
        // itself.
        QPointer<QSortFilterProxyModel> first = new QSortFilterProxyModel;
        QPointer<QSortFilterProxyModel> second = new QSortFilterProxyModel;
        auto* borrowed = new QSortFilterProxyModel;
        {
            auto* tolerance = new DeltaETolerance(QStringLiteral("All:"), 3.0);
            tolerance->setSourceModel(&table);
            // Without filters the result is the source model itself, not a wrapper.
            QCOMPARE(tolerance->getFilteredModel(), &table);
            tolerance->addFilter(first);
            tolerance->addFilter(second);
            tolerance->addFilter(borrowed);
            // Removing the last filter takes `borrowed` out of the chain without deleting it, so
            // ownership returns to the test.
            tolerance->removeLastFilter();
            // The source is set again once the chain is final. Data then flows from the table
            // through `first` to `second`, in the order in which they were added.
            tolerance->setSourceModel(&table);
            QCOMPARE(tolerance->getFilteredModel(), second.data());
            QCOMPARE(second->sourceModel(), first.data());
            QCOMPARE(first->sourceModel(), &table);
            StandardCriteria criteria;
            // The criteria take ownership here. Leaving the block destroys them, then the
            // tolerance, then the two proxies still in its chain.
            criteria.addTolerance(1, tolerance);
        }
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
        // The removed proxy must not keep a link to a model of the old chain.
        QVERIFY(borrowed->sourceModel() == nullptr);
        delete borrowed;
        Tolerance empty(QStringLiteral("x"));
        // Removing from an empty chain does nothing, and without a source there is no filtered
        // model.
        empty.removeLastFilter();
        QVERIFY(empty.getFilteredModel() == nullptr);
    }

    void criteriaSetsOnlyKnownIds()
    {
        StandardCriteria criteria;
        criteria.setName(QStringLiteral("ISO 12647-7"));
        criteria.addTolerance(1, new DeltaETolerance(QStringLiteral("All:"), 3.0));
        criteria.addTolerance(2, new Tolerance(QStringLiteral("Info:")));
        // A new limit is applied only where one already exists: id 1 moves from 3 to 4 and id 2
        // stays without a limit. The unknown id 99 is ignored and gets no entry.
        criteria.setTolerance(1, 4.0);
        criteria.setTolerance(2, 2.0);
        criteria.setTolerance(99, 2.0);
        QCOMPARE(criteria.getTolerance(1)->getTolerance(), 4.0);
        QVERIFY(!criteria.getTolerance(2)->hasTolerance());
        QVERIFY(criteria.getTolerance(99) == nullptr);
    }

    void wedgeTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("patches");
        QTest::newRow("0") << 0 << "IDEAlliance ISO 12647-7 2009 Color Control Wedge" << 54;
        QTest::newRow("1") << 1 << "IDEAlliance ISO 12647-7 2013 Control Wedge: Oculan" << 84;
        QTest::newRow("2") << 2 << "IDEAlliance ISO 12647-7 2013 Control Wedge: NqScandor" << 84;
        QTest::newRow("3") << 3 << "IDEAlliance TC2011 Color Control Wedge: NqScandor" << 1650;
        QTest::newRow("4") << 4 << "IT8-7-4 Color Control Wedge: NqScandor" << 1617;
        QTest::newRow("5") << 5 << "P2P25Xa Color Control Wedge: NqScandor" << 300;
        // Types 6 and 7 have 46 patches but no name, so they can be counted but not found by name.
        QTest::newRow("6") << 6 << "" << 46;
        QTest::newRow("7") << 7 << "" << 46;
        QTest::newRow("8") << 8 << "Ugra/Fogra Media Wedge CMYK V3 AED" << 72;
        QTest::newRow("9") << 9 << "Ugra/Fogra Media Wedge CMYK V3 ED" << 72;
        QTest::newRow("10") << 10 << "Ugra/Fogra Media Wedge CMYK V3 LFP" << 72;
        QTest::newRow("11") << 11 << "Japan Color Control Strip: Oculan" << 54;
        QTest::newRow("12") << 12 << "Japan Color Control Strip: Tablix" << 54;
        QTest::newRow("13") << 13 << "Japan Color Proof Equip/Operation Coated: Tablix" << 1674;
        QTest::newRow("14") << 14 << "Japan Color Proof Equip/Operation Coated: NqScandor" << 1680;
        QTest::newRow("none") << -1 << "" << 0;
    }

    void wedgeTable()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, patches);
        QCOMPARE(ControlWedgeTables::controlWedgeNames().value(type), name);
        QCOMPARE(ControlWedgeTables::patchCount(type), patches);
        // A text that matches no wedge gives 0, which is also the type of the 2009 wedge. A caller
        // can't tell the two apart from the result alone.
        QCOMPARE(ControlWedgeTables::typeFromName(name), name.isEmpty() ? 0 : type);
    }

    void wedgeNamesAreThirteen()
    {
        // Types 0 to 14 make 15, less the unnamed 6 and 7, which leaves 13.
        QCOMPARE(ControlWedgeTables::controlWedgeNames().size(), 13);
        // The search respects case: the lower-case name would be type 9 but falls back to 0.
        QCOMPARE(ControlWedgeTables::typeFromName(QStringLiteral("ugra/fogra media wedge cmyk v3 ed")), 0);
    }

    void wedgeFiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("files");
        // Paths starting with ":/" are Qt resources, so these charts are read from inside the
        // program and not from disk.
        const QString folder = QStringLiteral(":/Nqg2style/printerqa/");
        // Formats are 0 for TIFF, 1 for PDF and 2 for EPS. The format is a wish: some wedges
        // answer with the kind of file they have, others with an empty list.
        QTest::newRow("2009 wedge as TIFF is the PDF")
            << 0 << 0 << QStringList{folder + "IDEAlliance_ISO_12647-7_Control_Strip_2009.pdf"};
        QTest::newRow("AED as PDF") << 8 << 1 << QStringList{folder + "MKV30AED.eps"};
        QTest::newRow("ED always EPS") << 9 << 0 << QStringList{folder + "MKV30_ED.eps"};
        QTest::newRow("TC2011 has no EPS") << 3 << 2 << QStringList{};
        // One wedge can be spread over several files, and their order is part of the result.
        QTest::newRow("JPC974 two files")
            << 14 << 1 << QStringList{folder + "JPC974 1.tif", folder + "JPC974 2.tif"};
        QTest::newRow("laid out") << 13 << 0 << QStringList{};
        QTest::newRow("no chart") << 6 << 0 << QStringList{};
    }

    void wedgeFiles()
    {
        QFETCH(int, type);
        QFETCH(int, format);
        QFETCH(QStringList, files);
        QCOMPARE(ControlWedgeTables::chartFiles(type, format), files);
    }

    void wedgeChoices()
    {
        // The order of the devices is compared too, not just which ones are offered.
        QCOMPARE(ControlWedgeTables::devicesOffered(2), QList<int>({8, 7, 6, 5}));
        QCOMPARE(ControlWedgeTables::devicesOffered(11), QList<int>({0, 1}));
        QCOMPARE(ControlWedgeTables::devicesOffered(-1).size(), 9);
        // The number of formats depends on the wedge: type 9 has a single one, in line with its
        // file being EPS whatever is asked, and type 7, without a chart, has none.
        QCOMPARE(ControlWedgeTables::saveFormats(9).size(), 1);
        QCOMPARE(ControlWedgeTables::saveFormats(12).size(), 2);
        QCOMPARE(ControlWedgeTables::saveFormats(1).size(), 3);
        QVERIFY(ControlWedgeTables::saveFormats(7).isEmpty());
        QVERIFY(ControlWedgeTables::previewPicture(13).isEmpty());
        // The second argument selects the page for a wedge of two files; here it picks the second
        // picture.
        QVERIFY(ControlWedgeTables::previewPicture(14, 2).endsWith(QLatin1String("JPC974 2.png")));
        QCOMPARE(ControlWedgeTables::previewPicture(11), ControlWedgeTables::previewPicture(12));
    }

    void g7Labels_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        // A label holds the ink amounts without trailing zeros, then a comma and the group. The
        // lookup key always has two decimals, so "50.00" in the key is "C50" in the label.
        const QString hr = QStringLiteral("C50 M40 Y40 K0,G7_HR");
        QTest::newRow("54 HR") << 54 << "50.00,40.00,40.00,0.00" << hr;
        QTest::newRow("1617 HR") << 1617 << "50.00,40.00,40.00,0.00" << hr;
        QTest::newRow("1650 HR") << 1650 << "50.00,40.00,40.00,0.00" << hr;
        // The 300-patch wedge has its HR patch at 49.80 cyan and not 50, so the key that works for
        // the other wedges finds nothing here.
        QTest::newRow("300 no 50/40") << 300 << "50.00,40.00,40.00,0.00"
                                      << "";
        QTest::newRow("300 HR") << 300 << "49.80,40.00,40.00,0.00"
                                << "C49.8 M40 Y40 K0,G7_HR";
        QTest::newRow("300 grey") << 300 << "10.20,7.45,7.45,0.00"
                                  << "C10.2 M7.45 Y7.45 K0,G7_GRAY";
        QTest::newRow("300 solid") << 300 << "100.00,100.00,100.00,0.00"
                                   << "C100 M100 Y100 K0,G7_GRAY";
        QTest::newRow("300 80") << 300 << "80.00,71.76,71.76,0.00"
                                << "C80 M71.76 Y71.76 K0,G7_GRAY";
        QTest::newRow("1650 80") << 1650 << "80.00,71.76,71.76,0.00"
                                 << "C80 M71.76 Y71.76 K0,G7_GRAY";
        QTest::newRow("1650 K80") << 1650 << "100.00,100.00,100.00,80.00"
                                  << "C100 M100 Y100 K80,G7_GRAY";
        QTest::newRow("54 light") << 54 << "3.10,2.20,2.20,0.00"
                                  << "C3.1 M2.2 Y2.2 K0,G7_GRAY";
        // Patch counts without a grey-balance table, such as 72 and 84, give an empty label for
        // any key.
        QTest::newRow("72 none") << 72 << "50.00,40.00,40.00,0.00"
                                 << "";
        QTest::newRow("84 none") << 84 << "50.00,40.00,40.00,0.00"
                                 << "";
    }

    void g7Labels()
    {
        QFETCH(int, count);
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(ControlWedgeTables::g7PatchLabelsForCount(count).value(key), label);
    }

    void g7TableSizes()
    {
        QCOMPARE(ControlWedgeTables::g7PatchLabels54().size(), 6);
        QCOMPARE(ControlWedgeTables::g7PatchLabels1617().size(), 6);
        QCOMPARE(ControlWedgeTables::g7PatchLabels300().size(), 26);
        QCOMPARE(ControlWedgeTables::g7PatchLabels1650().size(), 22);
        // Keys are compared as text, so a colour has to be formatted by this function, with two
        // decimals, to be found in the label tables.
        QCOMPARE(ControlWedgeTables::g7Key(50, 40, 40, 0), QStringLiteral("50.00,40.00,40.00,0.00"));
    }

    void qaAttributesRoundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("readBack");
        // Type -1 is saved as an empty name, and an empty name reads as 0. The unnamed types 6 and
        // 7 end the same way, so "none" does not survive saving.
        QTest::newRow("none") << -1 << "" << 0;
        QTest::newRow("ED") << 9 << "Ugra/Fogra Media Wedge CMYK V3 ED" << 9;
        QTest::newRow("unnamed 6") << 6 << "" << 0;
        QTest::newRow("unnamed 7") << 7 << "" << 0;
        QTest::newRow("last") << 14 << "Japan Color Proof Equip/Operation Coated: NqScandor" << 14;
    }

    void qaAttributesRoundTrip()
    {
        QFETCH(int, type);
        QFETCH(QString, stored);
        QFETCH(int, readBack);
        PrinterQAInfo info;
        info.setControlWedgeType(type);
        info.setReferenceFileName(QStringLiteral("ref.mxf"));
        const QMap<QString, QString> map = info.attributes();
        // Both keys are written even when the wedge has no name.
        QCOMPARE(map.keys(), QStringList({"ControlWedgeType", "ReferenceFileName"}));
        QCOMPARE(map.value("ControlWedgeType"), stored);
        PrinterQAInfo other;
        QVERIFY(other.readAttributes(map));
        QCOMPARE(other.controlWedgeType(), readBack);
        QCOMPARE(other.referenceFileName(), QStringLiteral("ref.mxf"));
    }

    void qaReadLeavesAbsentKeys()
    {
        PrinterQAInfo info;
        info.setControlWedgeType(5);
        info.setReferencePatches({KcCT::Patch()});
        // Only recognised keys change the record. The lower-case key does not count, so type 5
        // stays, and the patches, which are not part of the map, are left alone.
        info.readAttributes({{"ReferenceFileName", "a.mxf"}, {"controlwedgetype", "x"}});
        QCOMPARE(info.controlWedgeType(), 5);
        QCOMPARE(info.referenceFileName(), QStringLiteral("a.mxf"));
        QCOMPARE(info.referencePatches().size(), 1);
        info.readAttributes({});
        QCOMPARE(info.controlWedgeType(), 5);
        // Clearing sets the type to -1, so an empty record differs from one holding wedge type 0.
        info.clear();
        QCOMPARE(info.controlWedgeType(), -1);
        QVERIFY(info.referencePatches().isEmpty());
    }

private:
    TemporaryHome m_home;
};

QTEST_MAIN(TestPrinterQA)
#include "tst_printer_qa.moc"
