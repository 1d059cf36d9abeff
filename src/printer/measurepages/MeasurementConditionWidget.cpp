/*
 * Shows the name of a calibration standard and decides whether a mismatch warning appears with it.
 * The two standards arrive together from a chart or one at a time through the setters, and are
 * kept as numbers, with -1 for none. Names are looked up only for display; the comparison in
 * onUpdateWidget uses the numbers, and each way of bringing in a standard ends there.
 */
#include "printer/measurepages/MeasurementConditionWidget.h"

#include "devices/CalibrationStandardNames.h"
#include "records/charts/TestChartInfo.h"
#include "ui_MeasurementConditionWidget.h"

MeasurementConditionWidget::MeasurementConditionWidget(QWidget* parent)
    : QWidget(parent), m_form(new Ui::MeasurementConditionWidget)
{
    m_form->setupUi(this);
    reset();
    // No mismatch is known yet: the form's stand-in reason stays out of sight.
    onUpdateWidget();
}

MeasurementConditionWidget::~MeasurementConditionWidget()
{
    delete m_form;
}

// Empty when there is no name map or no name for the number; showStandard turns that into "?".
QString MeasurementConditionWidget::longName(int standard)
{
    const CalibrationStandardNames::NameMap* names = CalibrationStandardNames::instance().names(1);
    return names ? names->value(standard) : QString();
}

void MeasurementConditionWidget::updateFromTestChart(TestChartInfo& chart)
{
    m_measurementCalibration = chart.measurementCalibration();
    m_referenceCalibration = chart.targetMeasurementCalibration();
    m_hasData = chart.hasMeasurements();
    // The reference standard goes first: measurement 2 with reference 3 shows the name of 3, with
    // reference -1 the name of 2.
    const int shown = m_referenceCalibration == -1 ? m_measurementCalibration : m_referenceCalibration;
    m_form->_calibrationLbl->setText(m_hasData ? longName(shown) : tr("?"));
    onUpdateWidget();
}

void MeasurementConditionWidget::setMeasurementCalibration(int standard)
{
    m_measurementCalibration = standard;
    showStandard(standard);
}

void MeasurementConditionWidget::setReferenceCalibration(int standard)
{
    m_referenceCalibration = standard;
    showStandard(standard);
}

void MeasurementConditionWidget::showStandard(int standard)
{
    const QString name = longName(standard);
    m_form->_calibrationLbl->setText(name.isEmpty() ? tr("?") : name);
    m_hasData = true;
    onUpdateWidget();
}

void MeasurementConditionWidget::reset()
{
    m_form->_calibrationLbl->setText(tr("?"));
    m_measurementWord = tr("measurement");
    m_referenceWord = tr("reference");
}

QString MeasurementConditionWidget::valueText() const
{
    return m_form->_calibrationLbl->text();
}

bool MeasurementConditionWidget::isMismatchShown() const
{
    // Tells whether the warning would be seen if this widget were shown, so the answer also holds
    // while the page is hidden.
    return m_form->calibrationMatchWidget->isVisibleTo(const_cast<MeasurementConditionWidget*>(this));
}

void MeasurementConditionWidget::onUpdateWidget()
{
    const bool mismatch = m_mismatchCheckEnabled && m_measurementCalibration != -1 &&
                          m_referenceCalibration != -1 && m_hasData &&
                          m_measurementCalibration != m_referenceCalibration;
    m_form->calibrationMatchWidget->setVisible(mismatch);
    if (!mismatch)
        return;
    // One arg call fills all four places, so a "%" in a name is not taken for a place of its own.
    m_form->_reasonLbl->setText(
        tr("Calibration Mismatch.\n\nThe %1 calibration (%2) is different from the %3 calibration (%4).\n")
            .arg(m_measurementWord, longName(m_measurementCalibration), m_referenceWord,
                 longName(m_referenceCalibration)));
}
