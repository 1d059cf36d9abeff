#pragma once

#include "cgats/CGATSOptionsInfo.h"
#include "colour/Patch.h"
#include "ui_CGATSOptionsForm.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TestChartInfo;

// Where the user chooses what a custom CGATS export contains. It edits its own
// copy of the options and, for "Generate Target Colors", its own copy of the
// chart's patches: both reach the caller only when the dialog is accepted.
class CGATSOptionsDialog : public QDialog, private Ui::CGATSOptionsForm
{
    Q_OBJECT
public:
    CGATSOptionsDialog(TestChartInfo& chart, const CGATSOptionsInfo& options, QWidget* parent);

    const CGATSOptionsInfo& options() const { return m_options; }
    // Puts generated target colours and their colour space into the chart.
    void applyTo(TestChartInfo& chart) const;
    // Makes the patches' targets from their L*a*b* through the profile; false, patches untouched, on failure.
    static bool generateTargets(KcCT::PatchList_t& patches, const QString& profilePath, int& colorSpace);

private slots:
    void on__measurementConditionComboBox_currentIndexChanged(const QString& text);
    void on__idCheckBox_stateChanged(int state);
    void on__nameCheckBox_stateChanged(int state);
    void on__sampleNameComboBox_activated(int index);
    void on__xyzCheckBox_stateChanged(int state);
    void on__xyYCheckBox_stateChanged(int state);
    void on__inkColorsCheckBox_stateChanged(int state);
    void on__LabCheckBox_stateChanged(int state);
    void on__LchCheckBox_stateChanged(int state);
    void on__spectrumCheckBox_stateChanged(int state);
    void on__densityCheckBox_stateChanged(int state);
    void on__densityStandardsComboBox_activated(const QString& densitySelected);
    void on__cbCieIlluminants_activated(int index);
    void on__cbCieObservers_activated(int index);
    void on__minusPaperCheckBox_stateChanged(int state);
    void on__zeroToOneRadioButton_clicked(bool checked);
    void on__zeroToHundredRadioButton_clicked(bool checked);
    void on__380To730RadioButton_clicked(bool checked);
    void on__400To700RadioButton_clicked(bool checked);
    void on__periodRadioButton_clicked(bool checked);
    void on__commaRadioButton_clicked(bool checked);
    void on__generateTargetColorsButton_clicked();

private:
    void takeForm();
    void openOptions();
    void showColorSpaceOfFirstPatch();
    void offerMeasurements();
    void selectCondition(int condition);
    void showOptions();
    void fillDensityList();
    void fillIlluminantList();

    KcCT::PatchList_t m_patches;
    bool m_targetsGenerated = false;
    int m_generatedColorSpace = -1;
    CGATSOptionsInfo m_options;
    QComboBox* m_conditions = nullptr;
    QComboBox* m_sampleNames = nullptr;
    QComboBox* m_densities = nullptr;
    QComboBox* m_illuminants = nullptr;
    QComboBox* m_observers = nullptr;
    QLabel* m_colorSpaceLabel = nullptr;
    QPushButton* m_generate = nullptr;
    QMap<QString, QCheckBox*> m_checks;
    QMap<QString, QLabel*> m_labels;
    QMap<QString, QRadioButton*> m_radios;
};
