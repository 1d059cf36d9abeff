#pragma once

#include "printer/chartpages/TestChartView.h"

class ReferenceQASettingsModel;

// The chart step of print QA: the chosen control wedge's printable picture, only the instruments
// that read that wedge, and saving the wedge's ready-made chart file. The chart page's layout
// controls stay visible but cannot be changed: a wedge's geometry is fixed.
class ControlWedgeView : public TestChartView
{
    Q_OBJECT

public:
    ControlWedgeView(TestChartModel* model, ReferenceQASettingsModel* qaModel, QWidget* parent = nullptr);

protected slots:
    void onDeviceAdded(CorvaneDevice::DeviceController* controller) override;
    void onUpdateView() override;
    void on__btnSaveAs_clicked() override;

protected:
    void showEvent(QShowEvent* event) override;
    void renderCurrentPage() override;
    void fillDeviceTypeComboBox() override;
    void onChartPrinted() override;
    bool offersImageSave() const override { return true; }

private:
    // The instrument kind whose PrinterQA display text is `text`; 0 for none.
    static int deviceOfText(const QString& text);

    ReferenceQASettingsModel* m_qaModel;
};
