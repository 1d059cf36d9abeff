/*
 * Declares the patch set page as the link between a step model it is given and four group models
 * it creates, each shown by a child view. Public slots take in drops, imports, saving and changes
 * of title or workflow; the signals report step states, the patch total and changes of the asset
 * list. The private methods move patches between the step model and the groups.
 */
#pragma once

#include "workflow/WorkflowTypes.h"

#include <QWidget>

#include <memory>

namespace Ui {
class DisplayPatchSetForm;
}
class BasePatchSetModel;
class DisplayPatchSetModel;
class GenericPatchSetView;
class ImagePatchSetModel;
class ImagePatchSetView;
class SpotColorPatchSetModel;
class SpotColorPatchSetView;

// The page of the display patch set step: the size of the generated patch set and the patches
// that will be measured, all of them or the generated ones; imports and saves display patch sets.
class DisplayPatchSetView : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayPatchSetView(DisplayPatchSetModel* model, QWidget* parent = nullptr);
    ~DisplayPatchSetView() override;

    BasePatchSetModel* allPatchesModel() const { return m_allModel.get(); }
    SpotColorPatchSetModel* spotModel() const { return m_spotModel.get(); }
    ImagePatchSetModel* imageModel() const { return m_imageModel.get(); }

public slots:
    void onWorkflowDropped();
    void onDisplayPatchSetDropped(QString filePath);
    void onIccProfileDropped(QString profilePath);
    void onLoadInDisplayPatchSetPage(QString filePath);
    void onDisplayMeasurementsUpdated(QString title);
    void onSetPageTitle(QString pageTitle);
    void onWorkflowChanged(eWorkflowType workflow, bool initData);
    void onImportButtonPressed(eWorkflowStep workflowStep);
    void onSaveButtonPressed(eWorkflowStep workflowStep);
    void onIterativePatchesLoaded();
    void onIterativePatchesChanged();

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);
    void sgAnimateUpdate(eWorkflowStep step);
    // Carries the number of patches of kinds 0 to 3 together, as plain digits.
    void sgUpdateMetaInfo(QString info);
    void sgEnableSaveButton(bool isEnabled);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on__allBtn_clicked(bool clicked);
    void on__genBtn_clicked(bool clicked);
    void on__spotBtn_clicked(bool clicked);
    void on__imgBtn_clicked(bool clicked);
    void on_defaultPatchesBtn_clicked(bool checked);
    void on__defaultOptimizationPatchesComboBox_activated(int index);

private:
    void refreshGroupsFromStore();
    void storeGroupsIntoStore();
    void updateCounts();
    void updateStepAndCounts();
    void showGroup(int group);
    bool loadPatchSetFile(const QString& path);
    bool refuseLoad(const QString& text);
    void warn(const QString& text);

    // The classes held by unique_ptr are only declared in this header, so the destructor must be
    // defined in the source file, where they are complete.
    std::unique_ptr<Ui::DisplayPatchSetForm> m_ui;
    // Not deleted by this class: makePage makes the model a child of the page, and QObject deletes
    // it.
    DisplayPatchSetModel* m_model;
    // The group models go before QWidget deletes the child views, so a view's destructor can't
    // rely on its model.
    std::unique_ptr<BasePatchSetModel> m_allModel;
    std::unique_ptr<BasePatchSetModel> m_defaultModel;
    std::unique_ptr<SpotColorPatchSetModel> m_spotModel;
    std::unique_ptr<ImagePatchSetModel> m_imageModel;
    GenericPatchSetView* m_allView;
    GenericPatchSetView* m_defaultView;
    SpotColorPatchSetView* m_spotView;
    ImagePatchSetView* m_imageView;
    // True while refreshGroupsFromStore fills the groups; the handlers of their signals return at
    // once then.
    bool m_updating = false;
};
