#pragma once

#include "workflow/WorkflowTypes.h"

#include <QFileInfo>
#include <QMap>
#include <QObject>
#include <QStringList>

// Lists the workspace files of each asset kind (file names, not paths, by
// name ignoring case) and keeps the index of the ICC profiles the asset tree
// shows, so that a profile's folder can be found again from its name. The
// panes rebuild themselves on its signals. Listings without a colour-space
// argument use the chart colour space of the current workflow.
class AssetsModel : public QObject
{
    Q_OBJECT
public:
    explicit AssetsModel(QObject* cxfWrapper = nullptr);
    ~AssetsModel() override;

    // Lets the printer model factory make the one instance.
    static void registerMaker();
    // The CxF serialiser handed over by the factory, kept for the model's life.
    QObject* cxfWrapper() const { return m_cxfWrapper; }

    QStringList patchSetFiles() const;
    QStringList patchSetFiles(int colorSpace) const;
    QStringList optimizationPatchSetFiles() const;
    QStringList optimizationPatchSetFiles(int colorSpace) const;
    QStringList controlPatchFiles() const;
    QStringList linearizationPatchSetFiles() const;
    QStringList testChartFiles() const;
    QStringList testChartFiles(int colorSpace) const;
    QStringList optimizationTestChartFiles() const;
    QStringList optimizationTestChartFiles(int colorSpace) const;
    QStringList linearizationTestChartFiles() const;
    QStringList wedgeLayoutFiles() const;
    QStringList measurementFiles() const;
    QStringList measurementFiles(int colorSpace) const;
    QStringList qaMeasurementFiles(int colorSpace) const;
    QStringList optimizationMeasurementFiles() const;
    QStringList optimizationMeasurementFiles(int colorSpace) const;
    QStringList referenceMeasurementFiles() const;
    QStringList displayQAReferenceFiles() const;
    QStringList linearizationMeasurementFiles() const;
    QStringList linearizationResultFiles() const;
    QStringList obcParameterFiles() const;
    QStringList lightingParameterFiles() const;
    QStringList profileSettingsFiles() const;
    QStringList deviceLinkSettingsFiles() const;
    QStringList deviceLinkWorkflowFiles() const;
    // Empty for a type without a saved-workflow folder.
    QStringList printerWorkflowFiles(eWorkflowType type, int colorSpace) const;
    QStringList allPrinterWorkflowFiles(eWorkflowType type) const;
    QStringList printerQAWorkflowFiles() const;
    QStringList qaReportFiles() const;
    QStringList measureChartMeasurementFiles(int colorSpace) const;
    QStringList measureChartWorkflowFiles(int colorSpace) const;
    QStringList measureReferenceMeasurementFiles(int colorSpace) const;
    QStringList measureReferenceWorkflowFiles(int colorSpace) const;
    static QStringList displayProfileOptionsFiles();
    QStringList displayProfileSettingsFiles() const;
    QStringList displayPatchSetFiles() const;
    QStringList displayMeasurementFiles() const;
    QStringList displayWorkflowFiles() const;
    QStringList displayQAWorkflowFiles() const;
    static QStringList uniformityMeasurementFiles();
    static QStringList uniformityMeasurementFiles(int gridSize);
    static QStringList uniformityFilesIn(const QString& folder);
    QStringList projectorProfileOptionsFiles() const;
    QStringList projectorProfileSettingsFiles() const;
    QStringList projectorMeasurementFiles() const;
    QStringList projectorWorkflowFiles() const;

    // Replaced whole each time the asset tree builds a profile group.
    void setProfileIndex(const QMap<QString, QFileInfo>& index);
    const QMap<QString, QFileInfo>& profileIndex() const { return m_profileIndex; }
    // The folder (ending with '/') of the indexed profile whose file name is
    // exactly the name given; empty when none is.
    QString profileFolderOf(const QString& fileName) const;
    QString folderOfFile(const QString& fileName) const { return profileFolderOf(fileName); }

    // Emit the rebuild signals: the asset pane's with the current workflow
    // type, the saved-workflow pane's with true.
    void rebuildAssetView();
    void requestAssetViewRebuild() { rebuildAssetView(); }
    void rebuildWorkflowSelector();

    // Every listing is built this way: the files of the folder whose names end
    // with the extension (every file for an empty one), by name ignoring case.
    static QStringList filesIn(const QString& folder, const QString& extension);

signals:
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    void sgRebuildAssetView(eWorkflowType type);
    void sgRebuildWorkflowSelector(bool show);

private:
    static int currentColorSpace();

    QObject* m_cxfWrapper;
    QMap<QString, QFileInfo> m_profileIndex;
};
