#pragma once

#include "printer/chartpages/TestChartModel.h"

#include <QMap>
#include <QString>

// The chart model of the client-printer calibration workflow: it keeps the
// chosen calibration chart size, takes only client printers as the chart's
// printer and sends the printer's reference page ahead of the chart.
class StraleCalTestChartModel : public TestChartModel
{
    Q_OBJECT
public:
    StraleCalTestChartModel(TestChartWrapper* wrapper, CxfWrapper* cxf, TestChartInfo* chart);

    void printerSelectedHook(const QString& printer) override;
    // Sends the reference page to the chart's printer; false when it has no address or no job.
    bool sendReferencePage() override;
    void setPrintReferencePage(bool on) override;

    void setChartSize(int size) { m_chartSize = size; }
    int chartSize() const { return m_chartSize; }

signals:
    void sgPrintReferencePage(bool printIt);

private:
    int m_chartSize = -1;
};
