/*
 * Drives the criteria selector and the pass/fail bar as bare widgets, with no analysis behind
 * them. The tests look up child widgets by object name, change them as a user would, and read the
 * outcome from signal spies, combo box state and label contents. The one thing the tests share is
 * the PalvixSettings instance, whose stored formula decides what a new selector starts on. For
 * that reason initTestCase redirects the home directories before the first access, and cleanup
 * removes the two keys the tests write.
 */
#include "analysis/CriteriaPassFailWidget.h"
#include "analysis/CriteriaSelectorWidget.h"
#include "services/PalvixSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestAnalysisCriteria : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void selectorStartsOnDeltaE2000();
    void storedFormulaPreference_data();
    void storedFormulaPreference();
    void selectorAnnouncesChoices();
    void resultBarShowsPassFailAndClears();

private:
    QTemporaryDir m_home;
};

void TestAnalysisCriteria::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Both variables must be set before the first PalvixSettings::instance() call, because a
    // settings path worked out earlier would not follow them.
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
}

// Qt Test runs this after each test function and after each data row, so a formula stored by one
// row cannot become the starting choice of the next selector.
void TestAnalysisCriteria::cleanup()
{
    PalvixSettings::instance()->remove(QStringLiteral("Japan Color Certification"));
    PalvixSettings::instance()->remove(QStringLiteral("DeltaE Type"));
}

void TestAnalysisCriteria::selectorStartsOnDeltaE2000()
{
    CriteriaSelectorWidget selector;
    // The lookup depends on the object name: after a rename findChild returns null and the loop
    // below would dereference it.
    auto* formulas = selector.findChild<QComboBox*>("_deltaECbx");
    QStringList names;
    for (int i = 0; i < formulas->count(); ++i)
        names << formulas->itemText(i);
    QCOMPARE(names, (QStringList{"∆E 1976", "∆E CMC(1:1)", "∆E 1994(1:1:1)", "∆E 2000(1:1:1)"}));
    QCOMPARE(formulas->currentIndex(), 3);
    // Attached after construction but before show(), so the single emission counted below is the
    // one that showing the widget causes.
    QSignalSpy formula(&selector, &CriteriaSelectorWidget::sgSetDeltaEType);
    selector.show();
    QCOMPARE(formula.count(), 1);
    QCOMPARE(formula.at(0).at(0).value<eDeltaEType>(), kDeltaE2000);
}

void TestAnalysisCriteria::storedFormulaPreference_data()
{
    QTest::addColumn<bool>("certification");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("type");
    QTest::newRow("1994") << true << "DeltaE 1994" << int(kDeltaE94);
    QTest::newRow("CMC") << true << "DeltaE CMC" << int(kDeltaECMC);
    // Names are matched case-sensitively, so this text selects nothing and the default, ∆E 2000,
    // stays.
    QTest::newRow("lower-case cmc names nothing") << true << "deltae cmc" << int(kDeltaE2000);
    // The text holds both numbers. 2000 has to win over 76, whichever comes first in the string.
    QTest::newRow("2000 before 76") << true << "DeltaE 76 2000" << int(kDeltaE2000);
    QTest::newRow("76") << true << "DeltaE 76" << int(kDeltaE76);
    // The stored name counts only while the certification flag is true; here a valid "DeltaE 1994"
    // is ignored.
    QTest::newRow("preference off") << false << "DeltaE 1994" << int(kDeltaE2000);
}

void TestAnalysisCriteria::storedFormulaPreference()
{
    QFETCH(bool, certification);
    QFETCH(QString, stored);
    QFETCH(int, type);
    // Both keys are written before the selector is constructed, since nothing tells it afterwards
    // to read them again.
    PalvixSettings::instance()->setValue(QStringLiteral("Japan Color Certification"), certification);
    PalvixSettings::instance()->setValue(QStringLiteral("DeltaE Type"), stored);
    CriteriaSelectorWidget selector;
    QCOMPARE(int(selector.deltaEType()), type);
    auto* formulas = selector.findChild<QComboBox*>("_deltaECbx");
    QCOMPARE(formulas->currentData().value<eDeltaEType>(), eDeltaEType(type));
}

void TestAnalysisCriteria::selectorAnnouncesChoices()
{
    CriteriaSelectorWidget selector;
    selector.show();
    // These spies start after show(), so the announcement made on showing is not in their counts.
    QSignalSpy formula(&selector, &CriteriaSelectorWidget::sgSetDeltaEType);
    QSignalSpy observer(&selector, &CriteriaSelectorWidget::sgSetObserverAngle);
    QSignalSpy illuminant(&selector, &CriteriaSelectorWidget::sgSetIlluminant);
    selector.findChild<QComboBox*>("_observerComboBox")->setCurrentIndex(1);
    selector.findChild<QComboBox*>("_illuminantComboBox")->setCurrentIndex(1);
    QCOMPARE(observer.count(), 1);
    QCOMPARE(observer.at(0).at(0).toInt(), 10);
    QCOMPARE(illuminant.count(), 1);
    QCOMPARE(illuminant.at(0).at(0).toInt(), int(CriteriaSelectorWidget::kD65));
    selector.findChild<QComboBox*>("_deltaECbx")->setCurrentIndex(0);
    QCOMPARE(formula.count(), 1);
    QCOMPARE(formula.at(0).at(0).value<eDeltaEType>(), kDeltaE76);
    // Showing again announces the formula alone.
    selector.hide();
    selector.show();
    // One emission came from choosing index 0 and one from the second show(). Observer and
    // illuminant stay at one each, which gives the sum of 2 below.
    QCOMPARE(formula.count(), 2);
    QCOMPARE(formula.at(1).at(0).value<eDeltaEType>(), kDeltaE76);
    QCOMPARE(observer.count() + illuminant.count(), 2);
    // The header folds the three rows away and back, keeping the choices.
    auto* header = selector.findChild<QPushButton*>("_dataAnalysisButton");
    auto* rows = selector.findChild<QWidget*>("_criteriaWidget");
    QTest::mouseClick(header, Qt::LeftButton);
    // isHidden() reads the widget's own hidden flag, so the check does not depend on whether its
    // ancestors are on screen.
    QVERIFY(rows->isHidden());
    QTest::mouseClick(header, Qt::LeftButton);
    QVERIFY(!rows->isHidden());
    QCOMPARE(selector.findChild<QComboBox*>("_observerComboBox")->currentIndex(), 1);
}

void TestAnalysisCriteria::resultBarShowsPassFailAndClears()
{
    CriteriaPassFailWidget bar;
    auto* text = bar.findChild<QLabel*>("_resultsPassFailValLabel");
    auto* icon = bar.findChild<QLabel*>("_resultsPassFailTestLbl");
    QCOMPARE(bar.findChild<QLabel*>("_analysisPassFailButton")->text(), QStringLiteral("Result"));
    QCOMPARE(text->text(), QStringLiteral("N/A"));
    // A label without an icon may return a null pointer or an empty pixmap; either counts as no
    // icon.
    QVERIFY(!icon->pixmap() || icon->pixmap()->isNull());
    bar.onSetCriteriaResult(true);
    QCOMPARE(text->text(), QStringLiteral("PASS"));
    QVERIFY(icon->pixmap() && !icon->pixmap()->isNull());
    // The image is taken by value before the next result replaces the pixmap, so PASS and FAIL can
    // be compared afterwards.
    const QImage passed = icon->pixmap()->toImage();
    bar.onSetCriteriaResult(false);
    QCOMPARE(text->text(), QStringLiteral("FAIL"));
    QVERIFY(icon->pixmap()->toImage() != passed);
    bar.onClearCriteriaResult();
    QCOMPARE(text->text(), QStringLiteral("N/A"));
    QVERIFY(!icon->pixmap() || icon->pixmap()->isNull());
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestAnalysisCriteria)
#include "tst_analysis_criteria.moc"
