#include "printer/measurepages/MeasurementConditionQuestion.h"

#include "printer/measurepages/SelectMeasurementConditionDialog.h"

#include <QApplication>

// The import runs under a wait cursor, which the question lifts; closing the dialog by its frame keeps
// the condition checked last.
int MeasurementConditionQuestion::askMeasurementCondition()
{
    QApplication::restoreOverrideCursor();
    SelectMeasurementConditionDialog dialog;
    dialog.exec();
    return dialog.measurementCondition();
}
