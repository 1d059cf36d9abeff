#pragma once

#include <QString>
#include <QWidget>

class TestChartInfo;
namespace Ui {
class MeasurementConditionWidget;
}

// The instrument calibration standard of a page's measurements and, when enabled, a warning that
// the measurements and the reference they are compared with were taken with different standards.
class MeasurementConditionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MeasurementConditionWidget(QWidget* parent = nullptr);
    ~MeasurementConditionWidget() override;

    void updateFromTestChart(TestChartInfo& chart);
    void setMeasurementCalibration(int standard);
    void setReferenceCalibration(int standard);
    // Stored only; the next refresh applies it.
    void setMismatchCheckEnabled(bool enabled) { m_mismatchCheckEnabled = enabled; }
    void reset();
    QString valueText() const;
    bool isMismatchShown() const;

public slots:
    void onUpdateWidget();

private:
    static QString longName(int standard);
    // Names the standard just set on the label and refreshes the warning.
    void showStandard(int standard);

    Ui::MeasurementConditionWidget* m_form;
    int m_measurementCalibration = -1;
    int m_referenceCalibration = -1;
    bool m_hasData = false;
    bool m_mismatchCheckEnabled = true;
    QString m_measurementWord;
    QString m_referenceWord;
};
