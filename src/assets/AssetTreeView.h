#pragma once

#include "assets/BaseAssetTreeView.h"

#include <QVector>

#include <functional>

// The tree of the asset pane. Besides dragging, a file is opened in a page
// through the context menu ("Select as ..."), chosen by the workflow type and
// the file's kind, or by an Alt+letter shortcut; each command turns the
// selected name into a full path, announces the steps it goes to and emits
// the load signal the main window has connected to that page.
class AssetTreeView : public BaseAssetTreeView
{
    Q_OBJECT
public:
    // The commands, in the order of their actions.
    enum Command
    {
        ControlWedge,
        WedgeLayout,
        PatchSet,
        QAReference,
        TestChart,
        Measurement,
        AverageMeasurements,
        OBC,
        Linearization,
        Lighting,
        PrinterReference,
        ProfileSettings,
        PrinterProfile,
        PrinterWorkflow,
        ProofProfile,
        PatchSetEditor,
        DataSetA,
        DataSetB,
        DisplaySettings,
        DisplayProfileSettings,
        DisplayPatchSet,
        DisplayMeasurement,
        DisplayProfile,
        DisplayWorkflow,
        ProjectorSettings,
        ProjectorProfileSettings,
        ProjectorMeasurement,
        ProjectorProfile,
        ProjectorWorkflow,
        DefineChart,
        ChartMeasurement,
        ChartWorkflow,
        DefineReference,
        ReferenceMeasurement,
        ReferenceWorkflow,
        SourceProfile,
        DestinationProfile,
        DeviceLinkSettings,
        DeviceLinkProfile,
        DeviceLinkWorkflow,
        CommandCount
    };

    explicit AssetTreeView(QWidget* parent = nullptr);
    ~AssetTreeView() override;

    QAction* action(Command command) const { return m_actions.value(command); }
    // The commands the context menu offers for the first selected file in the
    // current workflow type; empty when no menu opens. `opens` tells whether a
    // menu (perhaps with the file actions only) opens at all.
    QList<Command> menuCommands(bool& opens);

    void createActions() override;
    void handleShortcut(eWorkflowType type, QKeyEvent* event) override;
    QString assetFolderOf(const QString& fileName) override;

signals:
    void sgLoadInControlWedgePage(const QString& path);
    void sgLoadInWedgeLayoutPage(const QString& path);
    void sgLoadInPatchSetPage(const QString& path);
    void sgLoadInTestChartPage(const QString& path);
    void sgLoadInMeasurementPage(const QString& path);
    void sgLoadInMeasurementPage(const QStringList& paths);
    void sgLoadInOBCPage(const QString& path);
    void sgLoadInLinearizationResultsPage(const QString& path);
    void sgLoadInReferencePage(const QString& path);
    void sgLoadInLightingParametersPage(const QString& path);
    void sgLoadInProfileSettingsPage(const QString& path);
    void sgLoadInPrinterProfilePage(const QString& path);
    void sgLoadInReferixProofProfilePage(const QString& path);
    void sgLoadInPatchSetEditorPage(const QString& path);
    void sgLoadInDataSetAPage(const QString& path);
    void sgLoadInDataSetBPage(const QString& path);
    void sgLoadInDefineChartPage(const QString& path);
    void sgLoadInDefineChartMeasurementPage(const QString& path);
    void sgLoadInDisplayProfileOptionsPage(const QString& path);
    void sgLoadInDisplayProfileSettingsPage(const QString& path);
    void sgLoadInDisplayPatchSetPage(const QString& path);
    void sgLoadInDisplayMeasurementPage(const QString& path);
    void sgLoadInDisplayProfilePage(const QString& path);
    void sgLoadInSourceProfilePage(const QString& path);
    void sgLoadInDestinationProfilePage(const QString& path);
    void sgLoadInDeviceLinkProfileSettingsPage(const QString& path);
    void sgLoadInDeviceLinkProfilePage(const QString& path);
    void sgLoadWorkFlow(const QString& path);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void onLoadInPatchSetPage();
    void onLoadInTestChartPage();
    void onLoadInMeasurementPage();
    void onLoadInOBCPage();
    void onLoadInLinearizationResultsPage();
    void onLoadInReferencePage();
    void onLoadInLightingParametersPage();
    void onLoadInProfileSettingsPage();
    void onLoadInPrinterProfilePage();
    void onLoadInPrinterWorkflow();
    void onLoadInReferixProofProfilePage();
    void onLoadInDataSetAPage();
    void onLoadInDataSetBPage();
    void onLoadInDisplaySettingsPage();
    void onLoadInDisplayProfileSettingsPage();
    void onLoadInDisplayPatchSetPage();
    void onLoadInDisplayMeasurementPage();
    void onLoadInDisplayProfilePage();
    void onLoadInDisplayWorkflow();
    void onLoadInProjectorSettingsPage();
    void onLoadInProjectorProfileSettingsPage();
    void onLoadInProjectorMeasurementPage();
    void onLoadInProjectorProfilePage();
    void onLoadInProjectorWorkflow();
    void onLoadInDefineChartPage();
    void onLoadInDefineChartMeasurementPage();
    void onLoadInDefineChartWorkflow();
    void onLoadInDefineReferencePage();
    void onLoadInDefineReferenceMeasurementPage();
    void onLoadInDefineReferenceWorkflow();
    void onLoadInSourceProfilePage();
    void onLoadInDestinationProfilePage();
    void onLoadInDeviceLinkSettingPage();
    void onLoadInDeviceLinkProfilePage();
    void onLoadInDeviceLinkWorkflow();
    void onLoadInPatchSetEditorPage();

public:
    // One accepted file kind of a command and the folder its files lie in.
    struct Accepted
    {
        QString ending;
        std::function<QString(AssetTreeView&, const QString&)> folder;
    };

private:
    using PathSignal = void (AssetTreeView::*)(const QString&);

    // The full path of the first selected name when it is of an accepted
    // kind, else empty; `matched` is the index of the kind that matched.
    QString resolve(const QList<Accepted>& accepted, int* matched = nullptr);
    void load(const QList<Accepted>& accepted, std::initializer_list<eWorkflowStep> steps, PathSignal signal);
    void loadThenAnnounce(const QList<Accepted>& accepted, std::initializer_list<eWorkflowStep> steps,
                          PathSignal signal);
    void announce(std::initializer_list<eWorkflowStep> steps);
    bool isDeviceLinkAtFirstSelection();
    QList<Command> printerMenu(const QString& name, eWorkflowType workflow);

    QVector<QAction*> m_actions;
};
