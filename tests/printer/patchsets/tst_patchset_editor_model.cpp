// The patch-set editor's document: a set saved in each format of the editor's save filters reads back
// with its patches, the foreign formats load, a multi-group set is edited as one list, and an empty set
// cannot be saved as a patch-set file.
#include "printer/patchsets/PatchSetEditorModel.h"
#include "support/CmykPatches.h"
#include "support/TemporaryHome.h"

#include "colour/CmykColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QDialog>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace KcCT;

namespace {

// Gives an empty list when the patch has no such colour, so callers must check the size before
// they index into it.
QVector<double> cmykOf(const Patch& patch)
{
    ColorValue* value = nullptr;
    return patch.targetColor(9, value) && value ? value->coordinates() : QVector<double>();
}

// Accepts the dialogs a text format may ask (columns, measurement condition) as they stand, and counts
// them.
class AcceptDialogs : public ModalAnswerer
{
public:
    // Registered from here until the destructor clears it, so the object has to be in scope around
    // each load or save that may ask something.
    AcceptDialogs() { install(this); }
    ~AcceptDialogs() override { install(nullptr); }
    int runModal(QDialog*, const std::function<int()>&) override
    {
        ++asked;
        return QDialog::Accepted;
    }
    int asked = 0;
};

} // namespace

// Each test, and each row of a data-driven one, gets a fresh model from init(). The temporary home
// is shared by all of them, so the file names must stay distinct, and "missing.pxf" must never be
// written.
class TestPatchSetEditorModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void savedSetReadsBack_data();
    void savedSetReadsBack();
    void foreignFilesLoad_data();
    void foreignFilesLoad();
    void groupsAreEditedAsOneList();
    void emptySetCannotBeSavedAsPatchSet();
    void failedLoadKeepsTheSet();
    void editedRowsAreUnsavedUntilSavedOrLoaded();
    void cxfImportTakesTheSetsColourSpace_data();
    void cxfImportTakesTheSetsColourSpace();

private:
    TemporaryHome m_home;
    std::unique_ptr<PatchSetEditorModel> m_model;
};

void TestPatchSetEditorModel::initTestCase()
{
    QVERIFY(m_home.isValid());
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // The workflow type is set through a static call, so once for the whole run is enough.
    WorkflowModel::setWorkflowType(eWorkflowType::PatchSetEditor, ColorSpaceCMYK);
}

void TestPatchSetEditorModel::init()
{
    // Replacing the model drops the patches, title and unsaved state left by the test before.
    m_model = std::make_unique<PatchSetEditorModel>(CxfWrapper::instance());
    m_model->testChartInfo().setColorSpace(ColorSpaceCMYK);
}

void TestPatchSetEditorModel::savedSetReadsBack_data()
{
    // Four of the five formats are text files, so the extension can't tell them apart; the save
    // filter names the format. An empty open filter leaves the loader to recognise the file by
    // itself.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("saveFilter");
    QTest::addColumn<QString>("openFilter");
    QTest::newRow("patch set") << "set.pxf"
                               << "Patch set files (*.pxf)"
                               << "";
    QTest::newRow("palvix cgats") << "palvix.txt"
                                  << "Palvix CGATS(*.txt)"
                                  << "";
    QTest::newRow("custom cgats") << "custom.txt"
                                  << "Custom CGATS(*.txt)"
                                  << "CGATS files (*.txt)";
    // The extension is in capitals here, so this row also covers loading a file whose suffix isn't
    // lower case.
    QTest::newRow("tessaly5 cgats") << "tessaly.TXT"
                                    << "Tessaly5 CGATS(*.txt)"
                                    << "";
    QTest::newRow("tab delimited") << "tdt.txt"
                                   << "Tab Delimited Text files (TDT) (*.txt)"
                                   << "Tab Delimited Text files (TDT) (*.txt)";
}

void TestPatchSetEditorModel::savedSetReadsBack()
{
    QFETCH(QString, file);
    QFETCH(QString, saveFilter);
    QFETCH(QString, openFilter);
    AcceptDialogs dialogs;
    const PatchList_t patches = cmykPatches(12);
    m_model->setPatches(patches);
    const QString path = m_home.filePath(file);
    QVERIFY(m_model->savePatchSetFile(path, saveFilter));
    // The title is the file name without its last suffix: "set.pxf" gives "set".
    QCOMPARE(m_model->patchSetTitle(), QFileInfo(path).completeBaseName());

    // A second model does the reading, so the patches compared below can only have come from the
    // file.
    PatchSetEditorModel back(CxfWrapper::instance());
    back.testChartInfo().setColorSpace(ColorSpaceCMYK);
    // The spy has to exist before the load to catch its signal. Exactly one update is expected, so
    // a load that announces itself twice fails.
    QSignalSpy updated(&back, &PatchSetEditorModel::sgUpdateView);
    QVERIFY(back.loadPatchSetFile(path, openFilter));
    QCOMPARE(updated.size(), 1);
    // Checked before the loop, because at(i) needs an index within the list that was read.
    QCOMPARE(back.patches().size(), patches.size());
    for (int i = 0; i < patches.size(); ++i) {
        const QVector<double> expected = cmykOf(patches.at(i));
        const QVector<double> read = cmykOf(back.patches().at(i));
        // A patch without a readable colour gives an empty list and fails here, before the
        // channels are indexed.
        QCOMPARE(read.size(), 4);
        // Text formats round their numbers, so channels may differ by less than 0.01 instead of
        // having to be equal. The message on failure is the index of the patch.
        for (int channel = 0; channel < 4; ++channel)
            QVERIFY2(qAbs(read.at(channel) - expected.at(channel)) < 0.01, qPrintable(QString::number(i)));
    }
}

void TestPatchSetEditorModel::foreignFilesLoad_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("patches");
    QTest::addColumn<QString>("title");
    // An empty title means that the title isn't checked for this row.
    QTest::newRow("raw cxf, two kinds of data") << "cxf/foreign-chart.cxf" << 3 << "";
    QTest::newRow("quorlet xml") << "cgats/chart-rows.xml" << 18 << "Press check";
}

void TestPatchSetEditorModel::foreignFilesLoad()
{
    QFETCH(QString, fixture);
    QFETCH(int, patches);
    QFETCH(QString, title);
    // The questions a foreign format may ask are answered as offered.
    AcceptDialogs dialogs;
    QVERIFY(m_model->loadPatchSetFile(QStringLiteral(TINTORRA_FIXTURES "/") + fixture, QString()));
    QCOMPARE(m_model->patches().size(), patches);
    if (!title.isEmpty())
        QCOMPARE(m_model->patchSetTitle(), title);
    // Whatever came in is the one group that is edited and saved.
    QCOMPARE(m_model->testChartInfo().coreCount(), patches);
}

// A set saved with spot and image patches is edited as one list, and saved as exactly that list.
void TestPatchSetEditorModel::groupsAreEditedAsOneList()
{
    TestChartInfo& chart = m_model->testChartInfo();
    // 10 core, 3 spot and 2 image patches: the reloaded list must hold 15, with both other groups
    // empty.
    chart.setPatches(cmykPatches(10), PatchCollection::Core);
    chart.setPatches(cmykPatches(3), PatchCollection::Spot);
    chart.setPatches(cmykPatches(2), PatchCollection::Image);
    const QString path = m_home.filePath(QStringLiteral("groups.pxf"));
    QVERIFY(m_model->savePatchSetFile(path, QStringLiteral("Patch set files (*.pxf)")));
    PatchSetEditorModel editor(CxfWrapper::instance());
    QVERIFY(editor.loadPatchSetFile(path, QString()));
    QCOMPARE(editor.patches().size(), 15);
    QCOMPARE(editor.testChartInfo().spotCount(), 0);
    QCOMPARE(editor.testChartInfo().imageCount(), 0);
    // This is a copy, so removing a patch from it changes nothing in the editor until setPatches()
    // hands it back.
    PatchList_t edited = editor.patches();
    edited.removeLast();
    editor.setPatches(edited);
    const QString again = m_home.filePath(QStringLiteral("edited.pxf"));
    QVERIFY(editor.savePatchSetFile(again, QStringLiteral("Patch set files (*.pxf)")));
    PatchSetEditorModel reread(CxfWrapper::instance());
    QVERIFY(reread.loadPatchSetFile(again, QString()));
    // 15 less the one removed. More than 14 would mean that patches of the old groups had been
    // written beside the edited list.
    QCOMPARE(reread.patches().size(), 14);
}

void TestPatchSetEditorModel::emptySetCannotBeSavedAsPatchSet()
{
    // The model comes straight from init() and holds no patches.
    const QString path = m_home.filePath(QStringLiteral("empty.pxf"));
    QVERIFY(!m_model->savePatchSetFile(path, QStringLiteral("Patch set files (*.pxf)")));
    // The refusal must not leave a file behind either.
    QVERIFY(!QFileInfo::exists(path));
    // An empty path is refused in the same way, without a crash.
    QVERIFY(!m_model->savePatchSetFile(QString(), QStringLiteral("Patch set files (*.pxf)")));
}

void TestPatchSetEditorModel::failedLoadKeepsTheSet()
{
    // Nine patches serve as the mark: after three refused loads the same number must still be
    // there.
    m_model->setPatches(cmykPatches(9));
    QFile junk(m_home.filePath(QStringLiteral("junk.txt")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("no colours here\n");
    // Closing writes the buffered text to disk, so the loader meets a file with content but no
    // colours, not an empty one.
    junk.close();
    QVERIFY(!m_model->loadPatchSetFile(junk.fileName(), QString()));
    // Here the file doesn't exist at all, and in the next line it is a readable profile that
    // yields no patch set; both must report failure.
    QVERIFY(!m_model->loadPatchSetFile(m_home.filePath(QStringLiteral("missing.pxf")), QString()));
    QVERIFY(!m_model->loadPatchSetFromProfile(ReferenceProfiles::cmykProfilePath()));
    QCOMPARE(m_model->patches().size(), 9);
}

// What leaving the editor would lose: rows added or removed since the set was last loaded or saved.
void TestPatchSetEditorModel::editedRowsAreUnsavedUntilSavedOrLoaded()
{
    // A new model counts as unchanged, so leaving the editor straight away would lose nothing.
    QVERIFY(!m_model->hasUnsavedChanges());
    m_model->setPatches(cmykPatches(3));
    QVERIFY(m_model->hasUnsavedChanges());
    const QString path = m_home.filePath(QStringLiteral("kept.pxf"));
    QVERIFY(m_model->savePatchSetFile(path, QStringLiteral("Patch set files (*.pxf)")));
    QVERIFY(!m_model->hasUnsavedChanges());
    // The page edits the list where it lives.
    m_model->patches().removeAt(0);
    QVERIFY(m_model->hasUnsavedChanges());
    // Loading discards the edit: the list goes from 2 patches back to the 3 in the file, and that
    // state counts as saved.
    QVERIFY(m_model->loadPatchSetFile(path, QString()));
    QCOMPARE(m_model->patches().size(), 3);
    QVERIFY(!m_model->hasUnsavedChanges());
}

void TestPatchSetEditorModel::cxfImportTakesTheSetsColourSpace_data()
{
    // The content word picks how the input file is made and names the copy; 0 patches stands for a
    // load that must be refused.
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("patches");
    QTest::newRow("device colours with their measurements: taken without a question") << "all" << 3;
    QTest::newRow("device colours alone") << "device" << 3;
    QTest::newRow("measurements alone: nothing in the set's colour space") << "lab" << 0;
}

// A CxF3 file gives the editor the colours it holds in the set's colour space; a file that holds
// several kinds of measurements of those colours asks nothing, one without such colours is refused.
void TestPatchSetEditorModel::cxfImportTakesTheSetsColourSpace()
{
    QFETCH(QString, content);
    QFETCH(int, patches);
    // The file with measurements only is read where it lies; the other two rows replace this path
    // with a copy in the temporary home.
    QString path = QStringLiteral(TINTORRA_FIXTURES "/cxf/foreign-lab-only.cxf");
    if (content != QLatin1String("lab")) {
        QFile chart(QStringLiteral(TINTORRA_FIXTURES "/cxf/foreign-chart.cxf"));
        QVERIFY(chart.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList lines = QString::fromUtf8(chart.readAll()).split(QLatin1Char('\n'));
        if (content == QLatin1String("device")) {
            // Works line by line, so it relies on each of these elements standing whole on one
            // line of the fixture. An element spread over several lines would leave its remainder
            // behind and break the XML.
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                                       [](const QString& line) {
                                           return line.contains(QLatin1String("<cc:ReflectanceSpectrum")) ||
                                                  line.contains(QLatin1String("<cc:ColorCIELab"));
                                       }),
                        lines.end());
        }
        path = m_home.filePath(content + QStringLiteral(".cxf"));
        QFile copy(path);
        // The file is closed when this block ends and the QFile is destroyed, so the copy is
        // complete before it is loaded.
        QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Text));
        copy.write(lines.join(QLatin1Char('\n')).toUtf8());
    }
    // Two patches, a count that no row loads: 3 afterwards means the file was taken, 2 means it
    // was refused and the old set kept.
    m_model->setPatches(cmykPatches(2));
    AcceptDialogs dialogs;
    QCOMPARE(m_model->loadPatchSetFile(path, QString()), patches > 0);
    // Not even a refused file may raise a question.
    QCOMPARE(dialogs.asked, 0);
    QCOMPARE(m_model->patches().size(), patches > 0 ? patches : 2);
    // The third patch must arrive as pure black, 100 in the last channel, which shows that device
    // values were taken over and not worked out from measurements.
    if (patches > 0)
        QCOMPARE(cmykOf(m_model->patches().at(2)), (QVector<double>{0, 0, 0, 100}));
}

QTEST_MAIN(TestPatchSetEditorModel)
#include "tst_patchset_editor_model.moc"
