// Calibration-standard names, conversion choices and the conversion library's codes.
#include "CorvaneStandard.h"
#include "devices/CalibrationStandardNames.h"

#include <QtTest>

// Both table-driven tests go through the CalibrationStandardNames singleton; the last one checks
// the engine codes against the conversion library itself.
class TestDevicesStandards : public QObject
{
    Q_OBJECT

private slots:
    void nameForms_data();
    void nameForms();
    void conversionLabels_data();
    void conversionLabels();
    void engineCodesConvert();
};

void TestDevicesStandards::nameForms_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("kcga");
    QTest::newRow("long") << 1 << "Unknown"
                          << "KcGA - Corvane";
    QTest::newRow("short") << 2 << "unknown"
                           << "KcGA";
    QTest::newRow("short again") << 3 << "unknown"
                                 << "KcGA";
    // Forms 0 and 4 lie just outside the valid range 1 to 3. Empty texts mark rows where names()
    // must return null.
    QTest::newRow("none below") << 0 << ""
                                << "";
    QTest::newRow("none above") << 4 << ""
                                << "";
}

void TestDevicesStandards::nameForms()
{
    QFETCH(int, form);
    QFETCH(QString, unknown);
    QFETCH(QString, kcga);
    const CalibrationStandardNames::NameMap* names = CalibrationStandardNames::instance().names(form);
    // An empty expected name stands for a null map, so this one comparison covers valid and
    // invalid forms.
    QCOMPARE(names != nullptr, !kcga.isEmpty());
    if (!names)
        return;
    QCOMPARE(names->keys(), QList<int>({0, 1, 2, 3, 4, 5}));
    QCOMPARE(names->value(eCalibrationStandardUnknown), unknown);
    QCOMPARE(names->value(eCalibrationStandardKcGA), kcga);
    // The entry under key 9 shows that a refused standard, here 6, leaves the caller's map
    // untouched: its size stays 1.
    CalibrationStandardNames::NameMap target{{9, "kept"}};
    QVERIFY(!CalibrationStandardNames::instance().addLongName(6, target));
    QCOMPARE(target.size(), 1);
    QVERIFY(CalibrationStandardNames::instance().addLongName(eCalibrationStandardOSDI, target));
    // The long form is added whichever form the row asked for.
    QCOMPARE(target.value(eCalibrationStandardOSDI), QStringLiteral("OSDI - Ostrel"));
}

void TestDevicesStandards::conversionLabels_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("recommended");
    QTest::addColumn<QStringList>("labels");
    // Source and recommended standard are both 1 here, and "(no conversion)" wins over
    // "(recommended)". Labels without a remark keep their trailing space.
    QTest::newRow("from KcGA") << 1 << 1 << QStringList({"KcGA (no conversion)", "OSDI ", "KcDI "});
    QTest::newRow("from OSDI") << 2 << 1
                               << QStringList({"KcGA (recommended)", "OSDI (no conversion)", "KcDI "});
    // NIST offers only itself; the recommended standard 1 is not added as a choice.
    QTest::newRow("from NIST") << 4 << 1 << QStringList({"NIST (no conversion)"});
    QTest::newRow("unknown source") << 0 << 1 << QStringList({"Unknown (no conversion)"});
}

void TestDevicesStandards::conversionLabels()
{
    QFETCH(int, from);
    QFETCH(int, recommended);
    QFETCH(QStringList, labels);
    auto choices = CalibrationStandardNames::instance().conversionChoices(from, recommended);
    QVERIFY(!choices.contains(6));
    // The outer map is keyed by source standard. The inner map's values are compared as a list, so
    // their order counts too.
    QCOMPARE(choices.value(from).values(), labels);
}

// A standard's code names the same standard to the conversion library: a KcDI measurement
// converted to KcGA and back is unchanged, and differs from the input in between.
void TestDevicesStandards::engineCodesConvert()
{
    const QMap<int, int>& codes = calibrationStandardEngineCodes();
    QCOMPARE(codes.keys(), QList<int>({0, 1, 2, 3, 4, 5}));
    // These three have no counterpart in the library and are marked with -1.
    for (int standard :
         {eCalibrationStandardUnknown, eCalibrationStandardNIST, eCalibrationStandardReference})
        QCOMPARE(codes.value(standard), -1);
    double in[36], there[36], back[36];
    for (double& value : in)
        value = 0.5;
    QVERIFY(KcCalTransform(in, 36, codes.value(eCalibrationStandardKcDI),
                           codes.value(eCalibrationStandardKcGA), 0, there));
    QVERIFY(KcCalTransform(there, 36, codes.value(eCalibrationStandardKcGA),
                           codes.value(eCalibrationStandardKcDI), 0, back));
    // Without this check, a transform that merely copied its input would pass the round trip.
    QVERIFY(there[0] != in[0]);
    // QCOMPARE compares doubles with a small relative tolerance, so rounding in the two
    // conversions is accepted.
    QCOMPARE(back[0], in[0]);
    // The -1 passed as the source makes the library refuse the conversion.
    QVERIFY(!KcCalTransform(in, 36, codes.value(eCalibrationStandardNIST), 2, 0, there));
}

// Nothing here needs an application object or event loop.
QTEST_APPLESS_MAIN(TestDevicesStandards)
#include "tst_devices_standards.moc"
