/*
 * Lets the user pick one of three conditions, kept as 0, 1 or 2, and 0 until a button is toggled
 * on.
 */
#include "printer/measurepages/SelectMeasurementConditionDialog.h"
#include "services/Utilities.h"

#include <QPushButton>

// The argument is ignored; the parent comes from Utilities.
SelectMeasurementConditionDialog::SelectMeasurementConditionDialog(QWidget*)
    : QDialog(Utilities::boxParent(), Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    setupUi(this);
    connect(_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    _buttonBox->button(QDialogButtonBox::Cancel)->hide();
}

void SelectMeasurementConditionDialog::on__M0Button_toggled(bool checked)
{
    // Toggling also reports a button being switched off, which must not set the value.
    if (checked)
        m_condition = 0;
}

void SelectMeasurementConditionDialog::on__M1Button_toggled(bool checked)
{
    if (checked)
        m_condition = 1;
}

void SelectMeasurementConditionDialog::on__M2Button_toggled(bool checked)
{
    if (checked)
        m_condition = 2;
}
