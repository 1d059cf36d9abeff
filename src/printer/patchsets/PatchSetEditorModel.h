#pragma once

#include "colour/Patch.h"
#include "records/charts/PlusNColor.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/WorkflowTypes.h"

#include <QObject>
#include <QString>

class CxfWrapper;

// The document of the free-standing patch-set editor: a patch set of its own, apart from the chart the
// printer workflows share, loaded from and saved to the suite's patch-set files, CxF3, CGATS,
// tab-delimited text, Quorlet XML and the chart data a profile carries. What the editor edits is one
// flat list: a loaded set's groups are folded into its core patches, so that what is edited is exactly
// what is saved.
class PatchSetEditorModel : public QObject
{
    Q_OBJECT

public:
    explicit PatchSetEditorModel(CxfWrapper* cxf, QObject* parent = nullptr);

    // By suffix, letter case ignored: "txt" is tab-delimited text when the open dialog's filter names
    // "(TDT)", else CGATS; "cxf" a CxF3 import; "xml" Quorlet XML; any other the suite's patch-set text.
    bool loadPatchSetFile(const QString& path, const QString& selectedFilter);
    bool loadPatchSetFromProfile(const QString& path);
    // The format the save dialog's filter names; the title becomes the file's base name.
    bool savePatchSetFile(const QString& path, const QString& selectedFilter);
    // Whether the edited list differs from the one last loaded or saved (none at the start), so that
    // leaving the editor would lose the user's rows.
    Q_INVOKABLE bool hasUnsavedChanges();

    QString patchSetTitle() const { return m_chart.title(); }
    TestChartInfo& testChartInfo() { return m_chart; }
    // The edited list.
    KcCT::PatchList_t& patches() { return m_chart.currentPatches(); }
    // The list the page edited, written back as the one group.
    void setPatches(const KcCT::PatchList_t& patches);

    PlusNColor extraInkColor(int channel) const;
    void setExtraInkColor(int channel, const PlusNColor& colour);
    bool isStoredExtraInk(int channel) const;
    // The screen colours of CMYK+N patches follow the extra inks through a profile made from them.
    void refreshExtraInkPreview();

signals:
    void sgAnimateUpdate(eWorkflowStep step);
    void sgColorSpaceChanged(int colorSpace);
    void sgUpdateView();

private:
    bool readPatchSetFile(const QString& path, const QString& selectedFilter);
    // The edited list as compared with the one kept: each patch's first target colour.
    QVector<QVector<double>> editedState();
    bool loadCgats(const QString& path, const QString& selectedFilter);
    bool loadTabDelimited(const QString& path);
    bool importCxf3Patches(const QString& path);
    bool loadQuorletXml(const QString& path);
    bool loadFromCxfText(const QString& text, const QString& title);
    void takeChart(const TestChartInfo& chart);
    void flattenGroups();

    TestChartInfo m_chart;
    CxfWrapper* m_cxf;
    QVector<QVector<double>> m_keptState;
};
