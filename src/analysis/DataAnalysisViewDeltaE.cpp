/*
 * Keeps the chosen delta E formula in step with its combo box, and the two thresholds in step with
 * the current quality standard. A choice in the box redraws the detail table and then refreshes
 * the statistics, whereas a formula set through the slot discards the results. Threshold changes
 * go through one helper, which ends in the same refresh.
 */
#include "analysis/DataAnalysisView.h"

#include "analysis/AnalysisLog.h"
#include "analysis/MeasurementDetailModel.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/qa/StandardCriteria.h"
#include "ui_DataAnalysisForm.h"

#include <QSignalBlocker>

// The colour-difference formula of the analysis and the thresholds that grade it.

using namespace KcCT;

void DataAnalysisView::fillDeltaETypeBox()
{
    // Adding the first item to an empty box makes it current, which would otherwise signal a
    // selection nobody made.
    const QSignalBlocker quiet(m_form->_cbxQADeltaE);
    for (eDeltaEType type : {kDeltaE76, kDeltaE2000})
        m_form->_cbxQADeltaE->addItem(deltaETypeNames().value(type), int(type));
    selectDeltaEItem();
}

void DataAnalysisView::selectDeltaEItem()
{
    // The lookup goes by the stored enum value, not by position, so the order of the items can
    // change freely.
    const int index = m_form->_cbxQADeltaE->findData(int(m_deltaEType));
    if (index < 0) {
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Current DeltaE type not found; could not set combobox."));
        return;
    }
    const QSignalBlocker quiet(m_form->_cbxQADeltaE);
    m_form->_cbxQADeltaE->setCurrentIndex(index);
}

void DataAnalysisView::onDeltaESelectionChanged(int index)
{
    if (index < 0)
        return;
    m_deltaEType = eDeltaEType(m_form->_cbxQADeltaE->itemData(index).toInt());
    MeasurementDetailModel* table = m_form->_measurementDetailControl->detailModel();
    if (!table)
        return;
    // The table switches formula before the statistics are refreshed.
    m_form->_measurementDetailControl->showDeltaE(m_deltaEType, true, m_model);
    onUpdateStats();
}

void DataAnalysisView::onSetDeltaEType(eDeltaEType type)
{
    m_deltaEType = type;
    onClearResults();
    updateButtons();
}

void DataAnalysisView::onAverageDeltaEThresholdChanged(float threshold)
{
    m_averageThreshold = threshold;
    setThreshold(1, threshold);
}

void DataAnalysisView::onMaxDeltaEThresholdChanged(float threshold)
{
    m_maximumThreshold = threshold;
    setThreshold(8, threshold);
}

void DataAnalysisView::setThreshold(int toleranceId, float threshold)
{
    // Without a current standard the threshold stays in its member and the statistics are still
    // refreshed.
    if (StandardCriteria* criteria = m_statistics.currentStandard())
        criteria->setTolerance(toleranceId, threshold);
    onUpdateStats();
}
