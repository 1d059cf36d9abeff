#pragma once

#include "cgats/TabDelimitedInfo.h"
#include "ui_TabDelimitedFileForm.h"

#include <QDialog>

class TestChartInfo;

// Asks which blocks a tab-delimited colour text gets, then writes it; also
// reads such a text into a chart.
class TabDelimitedFileDialog : public QDialog, private Ui::TabDelimitedFileForm
{
    Q_OBJECT
public:
    TabDelimitedFileDialog(TestChartInfo& chart, const TabDelimitedInfo& info, QWidget* parent);

    const TabDelimitedInfo& info() const { return m_info; }
    // False when writing failed; true when written or when the user cancelled.
    bool saveFile(const QString& path);
    int loadFile(const QString& path, TestChartInfo& chart, bool askCondition);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on__inkColorsCheckBox_stateChanged(int state);
    void on__LabCheckBox_stateChanged(int state);
    void on__spectrumCheckBox_stateChanged(int state);
    void on__inkColorSpaceComboBox_activated(int row);

private:
    TestChartInfo& m_chart;
    TabDelimitedInfo m_info;
};
