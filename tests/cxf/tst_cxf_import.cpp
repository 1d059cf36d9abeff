// Importing CxF3 files of any writer, and the calibration-standard question.
#include "cxf/CalibrationQuestion.h"
#include "cxf/CxfFile.h"
#include "cxf/CxfText.h"
#include "cxf/CxfWrapper.h"
#include "cxf/ImportDeclareAndConvertDialog.h"
#include "devices/CalibrationStandardNames.h"

#include "KcColor.h"
#include "KcCxf3.h"
#include "KcUniString.h"
#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"
#include "colour/PatchVec.h"
#include "os/RecordingMessageBoxAnswerer.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The build must define TINTORRA_FIXTURES as a string literal, because it is joined to "/cxf/" at
// compile time.
const QString kFixtures = QStringLiteral(TINTORRA_FIXTURES "/cxf/");

// The vector's size becomes the number of values passed on. The caller has to release the returned
// colour.
KcColorRef color(int space, std::vector<double> values)
{
    int status = 0;
    return KcColorCreate(values.data(), int(values.size()), space, 0, &status);
}

// A document with one group of spectra or Lab values whose measurements
// are declared in the named standard (none when empty).
KcStreamHandle measuredDocument(const QString& standard, bool spectral, int count = 2)
{
    // The caller owns the returned document and must close it with KcCxf3CloseStream.
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    std::vector<KcColorRef> colors;
    for (int i = 0; i < count; ++i) {
        // Each spectrum is flat with 36 equal values, 0.1 for the first colour, 0.2 for the
        // second; the Lab colours differ in L alone, 50, 51 and so on.
        colors.push_back(spectral ? color(12, std::vector<double>(36, 0.1 * (i + 1)))
                                  : color(1, {50.0 + i, 2, 3}));
    }
    KcUniStringRef group = CxfText::toEngine(QStringLiteral("Measurement"));
    KcUniStringRef error = KcCxf3AddColors(doc, group, colors.data(), count, nullptr, &status);
    KcUniStringRef name = standard.isEmpty() ? nullptr : CxfText::toEngine(standard);
    // An empty standard passes 0 and a null name, which the decision table treats as an unknown
    // standard; otherwise 2 goes along with the name.
    KcCxf3SetCalibrationStandard(doc, group, standard.isEmpty() ? 0 : 2, name, &status);
    CxfText::release({error, group, name});
    // The colours are released only after they have been added to the document.
    for (KcColorRef c : colors) {
        KcColorRelease(c);
    }
    return doc;
}

// The result is a QString of its own, so callers may close the document once they have it. If the
// write leaves text and length untouched, the outcome is an empty string.
QString documentText(KcStreamHandle doc)
{
    const char* text = nullptr;
    int length = 0;
    int status = 0;
    KcCxf3WriteStream(doc, &text, &length, &status);
    return QString::fromUtf8(text, length);
}

// Answers the calibration question as a user would, and remembers it.
class ScriptedQuestion : public CalibrationQuestion
{
public:
    bool ask(const CalibrationQuestionRequest& request, int& declared, int& importAs) override
    {
        // The request is stored before the cancel check, so a cancelled question is counted too.
        asked.append(request);
        if (cancel) {
            // On cancel both output values stay as the caller passed them.
            return false;
        }
        declared = answerDeclared;
        importAs = answerImportAs;
        return true;
    }

    QList<CalibrationQuestionRequest> asked;
    bool cancel = false;
    // The -1 defaults stand for no answer, as in the table rows where no question is expected.
    int answerDeclared = -1;
    int answerImportAs = -1;
};

} // namespace

// The tests work on fixture files, on documents built in memory, on a scripted question and on the
// dialog, so no test waits for a user.
class TestCxfImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void foreignChartImports();
    void labOnlyImportsAsMeasurements();
    void countMismatchLeavesPatches();
    void targetsNeedDeviceValues();
    void importFromMemory();
    void closeTwice();
    void skippedObjectsAreNamed();
    void calibrationStandardNames_data();
    void calibrationStandardNames();
    void calibrationDecision_data();
    void calibrationDecision();
    void cancelledQuestionRaises();
    void dialogRebuildsImportChoices();

private:
    QTemporaryDir home_;
};

void TestCxfImport::initTestCase()
{
    // If the folder could not be made, Qt Test runs none of the tests.
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
}

void TestCxfImport::foreignChartImports()
{
    // A chart file of another tool: each object holds CMYK, a spectrum from
    // 400 nm and L*a*b*, with three measurement specifications.
    CxfFile file;
    QVERIFY(file.open(kFixtures + "foreign-chart.cxf"));
    QVERIFY(file.read());
    QStringList targets;
    // The call gives back object type names, which the later calls take as the group to read.
    QVERIFY(file.findLabOrSpectralObjectTypes({5, 9, 13, 14, 15, 16}, targets));
    QCOMPARE(targets, QStringList{"Patch"});
    QStringList measured;
    QVERIFY(file.findLabOrSpectralObjectTypes({1, 12}, measured));
    // Spectrum and Lab of the same objects are reported as two names with suffixes, so each can be
    // imported separately.
    QCOMPARE(measured, (QStringList{"Patch_spec", "Patch_Lab"}));

    KcCT::PatchList_t patches;
    // The targets come first because they create the three patches that the measurements are then
    // matched to.
    QVERIFY(file.getTargetColors(targets.first(), 9, patches));
    QCOMPARE(patches.size(), 3);
    QCOMPARE(patches[1].location().column(), 2);
    // With -1 the condition is taken from the file; here that puts the spectra under 0.
    QVERIFY(file.getMeasuredColors(measured.first(), patches, -1));
    // The file's specification names the M0 condition.
    KcCT::MeasuredColorValue* m0 = nullptr;
    QVERIFY(patches[2].measuredColor(0, m0));
    KcCT::ColorValue* value = nullptr;
    QVERIFY(m0->getColorValue(12, value));
    QCOMPARE(value->coordinates().size(), 31);
    // An explicit 2 files the Lab values under condition 2, next to the spectra already stored
    // under 0.
    QVERIFY(file.getMeasuredColors(measured.last(), patches, 2));
    KcCT::MeasuredColorValue* m2 = nullptr;
    QVERIFY(patches[0].measuredColor(2, m2));
    QVERIFY(m2->getColorValue(1, value));
    QCOMPARE(value->coordinates().first(), 55.0);
}

void TestCxfImport::labOnlyImportsAsMeasurements()
{
    CxfFile file;
    QVERIFY(file.open(kFixtures + "foreign-lab-only.cxf"));
    QVERIFY(file.read());
    QStringList measured;
    QVERIFY(file.findLabOrSpectralObjectTypes({1, 12}, measured));
    QCOMPARE(measured, QStringList{"Standard"});
    QStringList targets;
    QVERIFY(!file.findLabOrSpectralObjectTypes({5, 9}, targets));
    KcCT::PatchList_t patches;
    // The list is empty on entry, so the measurements themselves create the four patches. A list
    // that already has patches must match in number, as countMismatchLeavesPatches shows.
    QVERIFY(file.getMeasuredColors(measured.first(), patches, -1));
    QCOMPARE(patches.size(), 4);
    // Nothing names the illumination: the colours count as M2.
    KcCT::MeasuredColorValue* m2 = nullptr;
    QVERIFY(patches[3].measuredColor(2, m2));
}

void TestCxfImport::countMismatchLeavesPatches()
{
    // Three colours will meet two patches.
    KcStreamHandle doc = measuredDocument(QString(), true, 3);
    CxfFile file;
    QVERIFY(file.openText(documentText(doc)));
    int status = 0;
    KcCxf3CloseStream(doc, &status);
    KcCT::PatchList_t patches;
    QVERIFY(KcCT::PatchVec(patches).createPatches(2));
    QVERIFY(!file.getMeasuredColors(QStringLiteral("Measurement"), patches, 2));
    QCOMPARE(patches.size(), 2);
    KcCT::MeasuredColorValue* measured = nullptr;
    // A refused import must not have filled the first patches before noticing the mismatch.
    QVERIFY(!patches[0].measuredColor(2, measured));
}

void TestCxfImport::targetsNeedDeviceValues()
{
    KcStreamHandle doc = measuredDocument(QString(), false);
    CxfFile file;
    QVERIFY(file.openText(documentText(doc)));
    int status = 0;
    KcCxf3CloseStream(doc, &status);
    KcCT::PatchList_t patches;
    // Space 1 is the very one the document holds, and it is still refused as a target; space 9
    // below is simply absent from it.
    QVERIFY(!file.getTargetColors(QStringLiteral("Measurement"), 1, patches));
    QVERIFY(!file.getTargetColors(QStringLiteral("Measurement"), 9, patches));
    QVERIFY(patches.isEmpty());
}

void TestCxfImport::importFromMemory()
{
    // Profile CxF data is parsed where it lies, without a file of a fixed name.
    QFile chart(kFixtures + "foreign-chart.cxf");
    QVERIFY(chart.open(QIODevice::ReadOnly));
    CxfFile file;
    QVERIFY(file.openText(QString::fromUtf8(chart.readAll())));
    // openText leaves the file read already, while the tests that use open call read as a separate
    // step.
    QVERIFY(file.isRead());
    KcCT::PatchList_t patches;
    QVERIFY(file.getTargetColors(QStringLiteral("Patch"), 9, patches));
    QCOMPARE(patches.size(), 3);
    QVERIFY(!QFile::exists(QDir::temp().filePath(QStringLiteral("tmp.cxf"))));
}

void TestCxfImport::closeTwice()
{
    CxfFile file;
    QVERIFY(file.open(kFixtures + "foreign-lab-only.cxf"));
    QVERIFY(file.close());
    // The second close returns false because nothing is open any more; it does no harm to call it.
    QVERIFY(!file.close());
    QVERIFY(!file.isRead());
}

// An outside file's object the suite cannot read costs only that object, and
// the import names it.
void TestCxfImport::skippedObjectsAreNamed()
{
    // Two objects of the same type: "Red" has a complete Lab value, "Line" a spectrum with the
    // single value 0.4, which spans no range.
    const QString text = QStringLiteral(
        "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"><cc:FileInformation>"
        "<cc:Creator>Swatch Tool</cc:Creator><cc:CreationDate>2024-05-01T10:00:00Z</cc:CreationDate>"
        "</cc:FileInformation><cc:Resources><cc:ObjectCollection>"
        "<cc:Object ObjectType=\"Standard\" Name=\"Red\" Id=\"s1\"><cc:CreationDate>2024-05-01T10:00:00Z"
        "</cc:CreationDate><cc:ColorValues><cc:ColorCIELab ColorSpecification=\"CS\"><cc:L>50</cc:L>"
        "<cc:A>60</cc:A><cc:B>40</cc:B></cc:ColorCIELab></cc:ColorValues></cc:Object>"
        "<cc:Object ObjectType=\"Standard\" Name=\"Line\" Id=\"s2\"><cc:CreationDate>2024-05-01T10:00:00Z"
        "</cc:CreationDate><cc:ColorValues><cc:ReflectanceSpectrum ColorSpecification=\"CS\" StartWL=\"550\">"
        "0.4</cc:ReflectanceSpectrum></cc:ColorValues></cc:Object></cc:ObjectCollection></cc:Resources></"
        "cc:CxF>");
    CxfFile file;
    QVERIFY(file.openText(text));
    KcCT::PatchList_t patches;
    QVERIFY(file.getMeasuredColors(QStringLiteral("Standard"), patches, 0));
    // Only "Red" becomes a patch, and the import as a whole still succeeds.
    QCOMPARE(patches.size(), 1);
    QCOMPARE(file.skippedObjects(),
             QStringList{QStringLiteral(
                 "Object \"Line\" (s2) skipped: its spectrum has 1 value(s), a range needs two.")});
}

void TestCxfImport::calibrationStandardNames_data()
{
    // The column names and types must match those used by QFETCH and QTEST in the test function.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("standard");
    // The rows cover long names with a description, letters in the wrong case, and text that
    // matches no standard, which gives 0.
    QTest::newRow("long KcGA") << "KcGA - Corvane" << 1;
    QTest::newRow("reference") << "Reference - External standard" << 5;
    QTest::newRow("lower case") << "kcdi" << 3;
    QTest::newRow("NIST") << "NIST" << 4;
    QTest::newRow("none") << "ISO 13655" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestCxfImport::calibrationStandardNames()
{
    QFETCH(QString, text);
    QTEST(calibrationStandardFromName(text), "standard");
}

void TestCxfImport::calibrationDecision_data()
{
    // Each row holds the inputs, the scripted answers and the expected result. A mode of -1 means
    // that no question may be asked; choices, prompt and kindName are then not compared.
    QTest::addColumn<QString>("declaredName");
    QTest::addColumn<bool>("spectral");
    QTest::addColumn<bool>("anchor");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("targetIn");
    QTest::addColumn<int>("answerDeclared");
    QTest::addColumn<int>("answerImportAs");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("fileOut");
    QTest::addColumn<int>("targetOut");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("kindName");

    // The trailing space is needed, since the rows append their next sentence directly.
    const QString kcga = QStringLiteral(
        "Palvix recommends measurements that are calibrated to the KcGA - Corvane standard here. ");
    const QString hint = QStringLiteral("\n\nIf you know the calibration, you can declare it here.");
    const QString noText;
    const QList<int> none;
    const QList<int> all{0, 1, 2, 3, 4, 5};
    QTest::newRow("KcGA, no question")
        << "KcGA" << true << false << 0 << 1 << -1 << -1 << -1 << none << 1 << 1 << noText << noText;
    // The file's standard is known, so 3 is the only choice to declare. The answer imports as 1,
    // giving file 3 and target 1.
    QTest::newRow("KcDI with spectra: declare fixed, convert")
        << "KcDI" << true << false << 0 << 1 << 3 << 1 << 1 << QList<int>{3} << 3 << 1
        << kcga + "The measurement file you want to import uses a different standard."
        << "Measurement file";
    // Without spectra no conversion is possible, so the target changes from 1 to the file's own 3
    // and nobody is asked.
    QTest::newRow("KcDI without spectra: kept")
        << "KcDI" << false << false << 0 << 1 << -1 << -1 << -1 << none << 3 << 3 << noText << noText;
    // The user declares 2 and imports as 1: the file standard becomes 2 and the target stays 1.
    QTest::newRow("unknown with spectra: declared OSDI")
        << "" << true << false << 0 << 1 << 2 << 1 << 1 << all << 2 << 1
        << kcga + "The measurement file you want to import does not use a known standard." + hint
        << "Measurement file";
    // Only a declaration is asked for. The declared 4 becomes the target, while the file standard
    // remains 0.
    QTest::newRow("unknown without spectra: declare only")
        << "" << false << false << 0 << 1 << 4 << -1 << 0 << all << 0 << 4
        << "The measurement file you want to import cannot be converted to another standard because "
           "spectral data is not available." +
               hint
        << noText;
    // Kinds 1 and 12 skip the question and set the target to 6 whatever came in, yet still report
    // the file's standard.
    QTest::newRow("display workflow")
        << "KcDI" << true << false << 1 << 1 << -1 << -1 << -1 << none << 3 << 6 << noText << noText;
    QTest::newRow("projector QA") << "" << true << false << 12 << 1 << -1 << -1 << -1 << none << 0 << 6
                                  << noText << noText;
    // An anchor with a known standard keeps it: the target follows the file to 2 even though
    // spectra are there to convert.
    QTest::newRow("anchor of a known standard")
        << "OSDI" << true << true << 7 << 1 << -1 << -1 << -1 << none << 2 << 2 << noText << noText;
    QTest::newRow("anchor of an unknown standard offers no Unknown")
        << "" << true << true << 13 << 1 << 1 << 1 << 1 << QList<int>{1, 2, 3, 4, 5} << 1 << 1
        << kcga + "The reference measurement you want to import does not use a known standard." + hint
        << "Reference measurement";
}

void TestCxfImport::calibrationDecision()
{
    QFETCH(QString, declaredName);
    QFETCH(bool, spectral);
    QFETCH(bool, anchor);
    QFETCH(int, kind);
    QFETCH(int, targetIn);
    QFETCH(int, mode);
    QFETCH(QList<int>, choices);
    ScriptedQuestion question;
    QFETCH(int, answerDeclared);
    QFETCH(int, answerImportAs);
    question.answerDeclared = answerDeclared;
    question.answerImportAs = answerImportAs;
    // The previous question is kept so that it can be put back after the call.
    CalibrationQuestion* before = CxfWrapper::setCalibrationQuestion(&question);
    KcStreamHandle doc = measuredDocument(declaredName, spectral);
    int target = targetIn;
    // Starts at -1, a value no row expects, so a call that fails to set it is noticed.
    int file = -1;
    const bool converted = CxfWrapper::instance()->checkCalibrationStandard(
        doc, QStringLiteral("Measurement"), target, file, anchor, kind);
    // Restored before the first check, because a failing QVERIFY returns at once and would leave
    // the wrapper pointing at a destroyed local object.
    CxfWrapper::setCalibrationQuestion(before);
    int status = 0;
    KcCxf3CloseStream(doc, &status);
    QVERIFY(converted);
    QCOMPARE(question.asked.size(), mode < 0 ? 0 : 1);
    if (mode >= 0) {
        const CalibrationQuestionRequest& asked = question.asked.first();
        QCOMPARE(asked.mode, mode);
        QCOMPARE(asked.choices.keys(), choices);
        QTEST(asked.prompt, "prompt");
        QTEST(asked.kindName, "kindName");
    }
    QTEST(file, "fileOut");
    QTEST(target, "targetOut");
}

void TestCxfImport::cancelledQuestionRaises()
{
    ScriptedQuestion question;
    question.cancel = true;
    CalibrationQuestion* before = CxfWrapper::setCalibrationQuestion(&question);
    KcStreamHandle doc = measuredDocument(QStringLiteral("KcDI"), true);
    int target = 1;
    int file = -1;
    bool raised = false;
    // The exception is caught here so that the question is restored and the document closed before
    // anything is checked.
    try {
        CxfWrapper::instance()->checkCalibrationStandard(doc, QStringLiteral("Measurement"), target, file,
                                                         false, 0);
    } catch (const CalibrationCanceled& e) {
        // Code and message are both compared; raised stays false if nothing is thrown or either
        // one differs.
        raised = e.code() == 1 && QString::fromUtf8(e.what()) == QLatin1String("User canceled command.");
    }
    CxfWrapper::setCalibrationQuestion(before);
    int status = 0;
    KcCxf3CloseStream(doc, &status);
    QVERIFY(raised);
    QCOMPARE(question.asked.size(), 1);
    QVERIFY(question.asked.first().prompt.contains(QLatin1String("uses a different standard")));
}

void TestCxfImport::dialogRebuildsImportChoices()
{
    ImportDeclareAndConvertDialog dialog;
    dialog.setMode(1, QStringLiteral("Measurement file"));
    dialog.setTargetStandard(1);
    dialog.setDeclaredStandard(0);
    dialog.setDeclareChoices(*CalibrationStandardNames::instance().names(1));
    // The boxes are found by object name, so renaming them in the dialog yields null pointers,
    // which the check below reports.
    auto* declare = dialog.findChild<QComboBox*>(QStringLiteral("_declareAsCbx"));
    auto* importAs = dialog.findChild<QComboBox*>(QStringLiteral("_importAsCbx"));
    QVERIFY(declare && importAs);
    // Unknown is declared: only "no conversion" is offered.
    QCOMPARE(importAs->count(), 1);
    QCOMPARE(dialog.importAsStandard(), 0);
    // Declaring KcDI offers the three convertible standards, KcGA current.
    const int kcdi = declare->findData(3);
    declare->setCurrentIndex(kcdi);
    // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so the
    // signal is raised by hand to make the dialog rebuild its import list.
    QMetaObject::invokeMethod(declare, "activated", Q_ARG(int, kcdi));
    QCOMPARE(importAs->count(), 3);
    QCOMPARE(dialog.importAsStandard(), 1);
    QVERIFY(importAs->currentText().contains(QLatin1String("(recommended)")));
    QCOMPARE(dialog.declaredStandard(), 3);
    // NIST converts to nothing else.
    const int nist = declare->findData(4);
    declare->setCurrentIndex(nist);
    QMetaObject::invokeMethod(declare, "activated", Q_ARG(int, nist));
    // The list must shrink from three entries to one, which shows that it is rebuilt and not added
    // to.
    QCOMPARE(importAs->count(), 1);
    QVERIFY(importAs->currentText().contains(QLatin1String("(no conversion)")));
}

// Supplies main with the application object that the dialog test needs for its widgets.
QTEST_MAIN(TestCxfImport)
#include "tst_cxf_import.moc"
