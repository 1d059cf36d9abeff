#pragma once

#include "ui_SelectMeasurementConditionDialog.h"

#include <QDialog>

// Asks under which measurement condition (M0, M1 or M2) an imported file was measured when the file
// does not say. OK is its only button; closing the window keeps the condition checked last.
class SelectMeasurementConditionDialog : public QDialog, public Ui::SelectMeasurementConditionDialog
{
    Q_OBJECT

public:
    explicit SelectMeasurementConditionDialog(QWidget* unused = nullptr);

    int measurementCondition() const { return m_condition; }

private slots:
    void on__M0Button_toggled(bool checked);
    void on__M1Button_toggled(bool checked);
    void on__M2Button_toggled(bool checked);

private:
    int m_condition = 0;
};
