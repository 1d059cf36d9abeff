// Instrument kinds: name tables, per-workflow choices and chart layout numbers.
#include "devices/MeasurementDevice.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// While installed, it turns a translated text into capitals, so a test can tell a name translated
// at this moment from one stored earlier.
class ShoutingTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QString::fromUtf8(sourceText).toUpper();
    }
    // A QTranslator without a loaded file reports itself empty, and this one loads none, so it has
    // to say that it has texts.
    bool isEmpty() const override { return false; }
};

// Keeps the order of map.keys(), so comparing the result checks the order of the choices too.
QList<int> kinds(const MeasurementDeviceMap_t& map)
{
    QList<int> list;
    for (MeasurementDevice kind : map.keys())
        list << int(kind);
    return list;
}

} // namespace

class TestDevicesKinds : public QObject
{
    Q_OBJECT

private slots:
    void chartLayouts_data();
    void chartLayouts();
    void choicesPerWorkflow_data();
    void choicesPerWorkflow();
    void nameTablesKeepTheirFirstLanguage();
};

// Some kinds share a layout, and the way back then names a single kind: 7 gives layout 9, which
// leads back to 5, and 11 gives 13, which leads back to 10. A -1 stands for no layout or no kind.
void TestDevicesKinds::chartLayouts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("back");
    QTest::newRow("Oculan") << 0 << 3 << 0;
    QTest::newRow("Oculan 2") << 1 << 4 << 1;
    QTest::newRow("Tablix") << 2 << 6 << 2;
    QTest::newRow("Tablix 2 has no way back") << 3 << 7 << -1;
    QTest::newRow("compatibility") << 4 << 2 << 4;
    QTest::newRow("NqScandor") << 5 << 9 << 5;
    QTest::newRow("NqScandor XL has no way back") << 6 << 10 << -1;
    QTest::newRow("NqScandor 2") << 7 << 9 << 5;
    QTest::newRow("NqScandor 2 XL") << 8 << 10 << -1;
    QTest::newRow("colorimeter") << 9 << -1 << -1;
    QTest::newRow("dial") << 10 << 13 << 10;
    QTest::newRow("own dial") << 11 << 13 << 10;
    QTest::newRow("unknown") << -1 << -1 << -1;
}

void TestDevicesKinds::chartLayouts()
{
    QFETCH(int, kind);
    QFETCH(int, layout);
    QFETCH(int, back);
    QCOMPARE(chartLayoutTypeForDevice(MeasurementDevice(kind)), layout);
    QCOMPARE(int(deviceForChartLayoutType(layout)), back);
}

// Kinds 9, 10 and 11 appear in none of the rows; the unknown workflow expects the same nine kinds
// as the printer profile.
void TestDevicesKinds::choicesPerWorkflow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("offered");
    QTest::newRow("brightener compensation") << 8 << QList<int>({1, 3, 5, 6, 7, 8});
    QTest::newRow("chart measuring") << 18 << QList<int>({0, 1, 2, 3});
    QTest::newRow("unknown workflow") << 0 << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8});
    QTest::newRow("printer profile") << 6 << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8});
}

void TestDevicesKinds::choicesPerWorkflow()
{
    QFETCH(int, type);
    QFETCH(QList<int>, offered);
    QCOMPARE(kinds(measurementDeviceChoices(eWorkflowType(type))), offered);
}

void TestDevicesKinds::nameTablesKeepTheirFirstLanguage()
{
    // Has to come before the translator is installed: this call fetches the names in plain text,
    // and the same table must still say "Oculan 2" afterwards.
    MeasurementDeviceMap_t names = measurementDeviceNames();
    QVERIFY(!names.contains(eColorTavik) && !names.contains(eTintorraInstrument));
    QCOMPARE(names.value(eUnknownMeasurementDevice), QStringLiteral("unknown"));
    ShoutingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(measurementDeviceNames().value(eOculan2), QStringLiteral("Oculan 2"));
    // Choices are built afresh, so they follow the language of the moment.
    QCOMPARE(measurementDeviceChoices(eWorkflowType::Unknown).value(eOculan2), QStringLiteral("OCULAN 2"));
    QCOMPARE(productInstrumentNames().value(eColorTavik), QStringLiteral("Strevo Color Meter"));
    // Asked under the translator, the unit comes out in capitals, while the product name just
    // above keeps its mixed case.
    QCOMPARE(lengthUnitNames().value(2), QStringLiteral("MM"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TestDevicesKinds)
#include "tst_devices_kinds.moc"
