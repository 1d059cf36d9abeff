#pragma once

#include "printer/chartpages/TestChartView.h"

class PatchSetModel;
class PrinterListUtil;

// The basic printer-profiling workflow's one chart page: the printer (which decides an RGB or a CMYK
// chart), the paper and a chart size of three, over the advanced chart page's preview, printing and
// instrument following. The base product's basic selector opens it; this edition has no basic printer
// workflow.
class EasyModePrinterSelectView : public TestChartView
{
    Q_OBJECT

public:
    EasyModePrinterSelectView(PatchSetModel* patchSets, TestChartModel* model, QWidget* parent);

    // The printers offered; the process-wide list unless another is given (not owned).
    void setPrinterList(PrinterListUtil* printers) { m_printers = printers; }

    int chartColorSpace() const { return m_chartColorSpace; }
    // Patches of the chart sizes small, medium and large.
    static int patchesForSize(int index);
    void setEasyMode(bool on);
    QString pageTitle(eWorkflowStep step) const;
    // Entering the workflow: its two models stop redrawing the patches until this page is shown, which
    // lays the chart out for the printer chosen there.
    void suspendPatchViewUpdates();

signals:
    void sgEnableGoNextButton(bool enable);
    // The printer chose the chart's colour space anew: the profile to be built is of that space.
    void sgChartColorSpaceChanged(eWorkflowType type, int colorSpace);

protected slots:
    void on__printerComboBox_activated(const QString& text);
    void on__paperComboBox_activated(const QString& text);
    void on__testChartSizeComboBox_currentIndexChanged(int index);
    void onDeviceRemoved(CorvaneDevice::DeviceController* controller) override;
    void onDeviceAdded(CorvaneDevice::DeviceController* controller) override;
    void updateDeviceState() override;
    void onUpdateView() override;

protected:
    void connectPage() override;
    void disconnectPage() override;
    void fillPaperFormats() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void loadPrinters();
    void applyChartSize(int index);
    void applyChartSizeSelection();
    void applyChartColorSpace(int colorSpace);

    PatchSetModel* m_patchSets;
    PrinterListUtil* m_printers;
    int m_chartColorSpace = -1;
    QString m_printerName;
    int m_chartSizeIndex = 1;
    bool m_printersLoaded = false;
    bool m_connected = false;
};
