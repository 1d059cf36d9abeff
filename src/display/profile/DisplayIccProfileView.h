/*
 * Declares a page that reacts to three sources: signals from the model when a build or load ends,
 * the form's own button and combo box slots, and Qt's show, hide, resize and drop events. The
 * private methods carry the shared steps, so that several slots end in the same display code. The
 * signals report the outcome to the surrounding workflow, which this class doesn't call directly.
 */
#pragma once

#include "profilepages/IccProfileView.h"

#include "workflow/WorkflowTypes.h"

#include <QPixmap>

class DisplayIccProfileModel;
class LutsPlot;
class QLabel;

// The display and projector profile step: the shared profile page, which on a
// finished build installs and activates the new profile and shows the white,
// luminance, contrast and black the display reached beside the targets, the
// video-card table curves, and an image as the display rendered it before
// and after calibration.
class DisplayIccProfileView : public IccProfileView
{
    Q_OBJECT

public:
    explicit DisplayIccProfileView(DisplayIccProfileModel* model, QWidget* parent = nullptr);

    // False means that the file gave no usable measurements or that the gamut wasn't added.
    bool loadProfileFromFile(const QString& path, bool clearFirst) override;
    QString achievedWhitePointText() const;
    QString achievedLuminanceText() const;
    QString achievedContrastText() const;
    LutsPlot* lutsPlot() const { return m_lutsPlot; }
    QLabel* previewLabel() const { return m_imageLabel; }

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);
    void sgEnableDisplayQA(bool enable);

public slots:
    // Differs from the base page's function by its parameters, so it is connected in the
    // constructor by its exact signature.
    void onProfileCreationFinish(bool result, const QString& lastError, int kcStatus);
    void onProfileLoaded() override;
    void onResetView() override;
    void on_gamutButton_clicked() override;
    void on_lutsButton_clicked() override;
    void on_baButton_clicked() override;
    void on_resultsButton_clicked() override;
    void on_btnLoadImage_clicked() override;
    void on_btnRestoreImage_clicked() override;
    void on_afterButton_toggled(bool isChecked) override;
    void on_cbPreviewImages_activated(int index) override;
    void on_compareProfileButton_clicked() override;
    void onDisplayChromaticityCoordinatesChanged(bool isUPrimeVPrime);
    void onImageChosen(const QString& path);

protected:
    void updateSubclassWidgets() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void on_createProfileButton_clicked() override;
    // Overridden as empty, so this slot does nothing on the display page.
    void on_cancelProfileButton_clicked() override {}
    void on_cbAmbientMonitorMode_activated(const QString& mode) override;
    void on_cbProfileReminder_activated(int index) override;
    void on_ambientMonitoringButton_clicked(bool checked) override;
    void on_cbMonitorInterval_activated(int index) override;
    void on_versionComboBox_activated(const QString& versionSelected) override;

private:
    void showResults();
    void fillLutPlot();
    void fillPreviewImages();
    void selectInitialPreviewImage();
    void fillAmbientModes();
    void fillCheckIntervals();
    void hideComparisonControls();
    void showProfileFileName();
    void rememberPreviewImage(bool custom, const QString& path);
    QString rememberedImagePath() const;
    bool showImage(const QString& path, bool after, bool linear);
    void updatePreviewPixmap(bool scaled);
    void enableComparison(bool enable);

    // The same object the base class receives, kept under its derived type for the display-only
    // calls; this class doesn't delete it.
    DisplayIccProfileModel* m_displayModel;
    // Takes the place of the form's lutsWidget, which points to the same object after
    // construction.
    LutsPlot* m_lutsPlot = nullptr;
    QLabel* m_imageLabel = nullptr;
    // The converted image at full size; null before the first image and after a failed conversion.
    QPixmap m_previewPixmap;
};
