// The fixed five-colour target: its colours in order, appended anew on every request.
#include "display/pages/TestTarget.h"

#include "colour/ColorValue.h"

#include <QtTest>

// Asks one TestTarget for its patches through nextTargets and then uniformityTargets, both into
// the same list, which must end up holding the five colours twice over in the same order.
class TestDisplayTestTarget : public QObject
{
    Q_OBJECT

private slots:
    void fiveFixedColoursOnEveryRequest();
};

void TestDisplayTestTarget::fiveFixedColoursOnEveryRequest()
{
    const QVector<QVector<double>> expected{
        {0, 128, 128}, {220, 210, 0}, {100, 0, 0}, {90, 90, 255}, {255, 255, 255}};
    TestTarget target;
    KcCT::PatchList_t patches;
    QVERIFY(target.nextTargets(patches));
    QVERIFY(target.uniformityTargets(patches));
    QCOMPARE(patches.size(), 10);
    for (int i = 0; i < patches.size(); ++i) {
        KcCT::ColorValue* rgb = nullptr;
        QVERIFY(patches[i].targetColor(5, rgb));
        // The index wraps after five, so patch 7 is compared with colour 2, (100, 0, 0).
        QCOMPARE(rgb->coordinates(), expected[i % 5]);
    }
}

QTEST_MAIN(TestDisplayTestTarget)
#include "tst_display_test_target.moc"
