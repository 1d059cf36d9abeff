#pragma once

#include "records/charts/PlusNColor.h"
#include "workflow/WorkflowTypes.h"

#include <QWidget>

#include <memory>

class KcGlossyButton;
class PatchSetEditorModel;

namespace Ui {
class PatchSetEditorForm;
}

// The free-standing patch-set editor: a table of the patches' device values that the user types,
// adds, removes and reorders, the colour space that sets the table's channels, the extra inks of
// CMYK+N sets, and loading and saving. The document is the editor model.
class PatchSetEditorView : public QWidget
{
    Q_OBJECT

public:
    PatchSetEditorView(PatchSetEditorModel* model, QWidget* parent);
    ~PatchSetEditorView() override;

    Ui::PatchSetEditorForm* form() const { return m_form.get(); }
    // The largest channel value of the colour space: 255 in RGB, 100 otherwise.
    static double channelMaximum(int colorSpace);

signals:
    void sgRebuildAssetView(eWorkflowType type);
    void sgEnableSaveButton(bool enable);
    void sgUpdateMetaInfo(const QString& patches);

public slots:
    void onUpdateView();
    void onPatchSetDropped(const QString& path, const QString& selectedFilter = QString());
    void onProfileDropped(const QString& profilePath);
    void onImportButtonPressed(eWorkflowStep step);
    void onSaveButtonPressed(eWorkflowStep step);
    void onLoadInPatchSetEditorPage(const QString& path);

private slots:
    void on__5Button_clicked();
    void on__6Button_clicked();
    void on__7Button_clicked();
    void on__8Button_clicked();
    void on__applyButton_clicked();
    void on__cancelButton_clicked();
    void on__LSlider_dataChanged(float data);
    void on__ASlider_dataChanged(float data);
    void on__BSlider_dataChanged(float data);
    void on__btnMoveUp_clicked();
    void on__btnMoveDown_clicked();
    void on__btnDeletePatch_clicked();
    void on__btnAddPatch_clicked();
    void on__btnClearPatches_clicked();
    void on_cbColorSpace_activated(int index);
    void onCellChanged(int row, int column);
    void onCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void onColorSpaceChanged(int colorSpace);
    void onRowHeaderPressed(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void connectTableSignals(bool on);
    void setupColorSpaceColumns(bool reset);
    void fillPatchRow(int row, const KcCT::Patch& patch);
    void refillRows();
    void updateRowHeaderWidth(int count);
    void refuseValue(int column, const QString& typed, double kept);
    void updateMoveButtons(int row);
    void swapRows(int row, int other);
    // The buttons of extra inks 1 to 4.
    QList<KcGlossyButton*> extraInkButtons() const;
    void setupExtraInkButtons(const QList<PlusNColor>& inks);
    void selectExtraInk(int channel, bool applyPrevious);
    void applyExtraInk(bool refill);
    void storeExtraInk(const PlusNColor& ink);
    void updateLabPreview();
    void emitPatchCount();

    std::unique_ptr<Ui::PatchSetEditorForm> m_form;
    PatchSetEditorModel* m_model;
    int m_selectedInk = 0;
    // The colour space the editor last set its table up for; the list is emptied only when it changes.
    int m_shownColorSpace = -2;
};
