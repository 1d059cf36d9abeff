#pragma once

#include "workflow/WorkflowTypes.h"

#include <QPixmap>
#include <QSize>
#include <QWidget>

class QComboBox;
class QLabel;
class ReferixProofModel;

namespace Ui {
class ReferixProofForm;
}

// 0: the chart as it is; 1: the proof went out, and the target's holes picture lies over the chart so
// the user sees how to lay the real target on the print.
enum eProofProcessStep
{
    ProofStepPreview = 0,
    ProofStepOutput = 1
};

// The colour-target proof's page: the user chooses a printer profile (from the asset tree, by drop,
// or handed over from the printer profile page), sees the reference target in sRGB with the patches
// the profile cannot reach marked, and prints the proof or saves it as a TIFF image with the profile
// embedded. The model is given and not owned.
class ReferixProofView : public QWidget
{
    Q_OBJECT
public:
    explicit ReferixProofView(ReferixProofModel* model, QWidget* parent = nullptr);
    ~ReferixProofView() override;

    eProofProcessStep processStep() const { return m_processStep; }
    // The picture the page shows now.
    QPixmap shownPicture() const;

signals:
    void sgEnableWorkflowButton(int button, bool enable);
    void sgRebuildAssetView(eWorkflowType type);

public slots:
    void setActiveProfile(QString pathName);
    void onIccProfileDropped(QString path);
    void onSaveAsReferixProofButtonPressed();
    void onPrintReferixProofButtonPressed();
    void onShowView();
    void setProcessStep(eProofProcessStep step);

private slots:
    void on__outputIntentBtn_clicked(bool checked);
    void on__outOfGamutCkb_clicked(bool checked);
    void on__btnPrint_clicked();
    void on__btnSaveAs_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildProfileRow();
    // The printer profiles of the workspace and the program's reference CMYK profile, the active one
    // chosen.
    void fillProfileList();
    void onProfileChosen(int index);
    void showNoProfile();
    void enableOutput(bool enable);
    void refreshChart();
    void fitChart();
    void redrawChart();

    Ui::ReferixProofForm* m_form;
    QLabel* m_chartLabel;
    QComboBox* m_profiles = nullptr;
    ReferixProofModel* m_model;
    eProofProcessStep m_processStep = ProofStepPreview;
    QPixmap m_holes;
    QPixmap m_chartPicture;
    QSize m_fittedRoom;
    bool m_showOutOfGamut = false;
};
