/*
 * Shows the measurement condition of a page, as a plain label for none or one condition and as a
 * list from two conditions on. The conditions and the warning are stored first and then shown by
 * onUpdateWidget, which works out from the stored state what is visible. Only a choice made by the
 * user is announced through sgActiveIllumination.
 */
#include "printer/measurepages/IlluminationConditionWidget.h"

#include "printer/measurement/IlluminationModes.h"
#include "ui_IlluminationConditionWidget.h"
#include "widgets/ListBoxLeastWidth.h"

using KcCT::eIlluminationMode;

IlluminationConditionWidget::IlluminationConditionWidget(QWidget* parent)
    : QWidget(parent), m_form(new Ui::IlluminationConditionWidget),
      m_names(IlluminationModes::getInstance()->getModeNames(1))
{
    m_form->setupUi(this);
    // The spacer beside the list of conditions gives way, not the list.
    ListBoxLeastWidth::keep(m_form->_dualConditionCbx);
    // The form's texts stand in for what a page fills later; until then the condition is unknown.
    showUnknown();
}

IlluminationConditionWidget::~IlluminationConditionWidget()
{
    delete m_form;
}

QString IlluminationConditionWidget::longName(int condition, const QString& missing) const
{
    return m_names.value(condition, missing);
}

void IlluminationConditionWidget::setMeasurementConditions(const QList<eIlluminationMode>& conditions)
{
    m_conditions = conditions;
    m_form->_dualConditionCbx->clear();
    // The condition number goes along as item data, because the names are display text; lookups
    // and user choices go by that number.
    for (eIlluminationMode condition : conditions)
        m_form->_dualConditionCbx->addItem(longName(condition, QString()), static_cast<int>(condition));
    onUpdateWidget();
}

void IlluminationConditionWidget::selectItemOf(eIlluminationMode mode)
{
    // findData gives -1 for a mode that is not in the list, and the box then has no current item.
    m_form->_dualConditionCbx->setCurrentIndex(m_form->_dualConditionCbx->findData(static_cast<int>(mode)));
}

void IlluminationConditionWidget::setMeasurementConditionSelection(eIlluminationMode iMode)
{
    m_selection = iMode;
    selectItemOf(iMode);
}

void IlluminationConditionWidget::on__dualConditionCbx_activated(int index)
{
    // The activated signal comes from a user's action and not from setCurrentIndex, so selections
    // made by code do not reach this slot.
    m_selection = static_cast<eIlluminationMode>(m_form->_dualConditionCbx->itemData(index).toInt());
    emit sgActiveIllumination(m_selection);
}

void IlluminationConditionWidget::setWarning(const QString& message, const QString& labelA,
                                             const QString& valueA, const QString& labelB,
                                             const QString& valueB)
{
    m_message = message;
    m_labelA = labelA;
    m_valueA = valueA;
    m_labelB = labelB;
    m_valueB = valueB;
    onUpdateWidget();
}

void IlluminationConditionWidget::clearWarning()
{
    // An empty message is enough to hide the warning, so the labels and values may stay as they
    // are.
    m_message.clear();
    onUpdateWidget();
}

void IlluminationConditionWidget::onUpdateWidget()
{
    const int count = m_conditions.size();
    const bool dual = count >= 2;
    if (count == 0) {
        m_form->_singleConditionLbl->setText(longName(KcCT::kIlluminationUnknown, tr("<error>")));
    } else if (count == 1) {
        m_form->_singleConditionLbl->setText(longName(m_conditions.first(), tr("<error>")));
    } else {
        // An unknown selection takes the first condition. A selection already made is applied
        // again, because refilling the list has dropped its current item.
        if (m_selection == KcCT::kIlluminationUnknown)
            m_selection = m_conditions.first();
        selectItemOf(m_selection);
    }
    m_form->_singleConditionLbl->setVisible(!dual);
    m_form->_dualConditionCbx->setVisible(dual);
    // A warning needs at least one condition: set earlier, it stays stored and appears once
    // setMeasurementConditions brings one.
    const bool warn = !m_message.isEmpty() && count >= 1;
    m_form->illumWarningWidget->setVisible(warn);
    if (!warn)
        return;
    m_form->illuminationReasonLbl->setText(m_message);
    m_form->labelA->setText(m_labelA);
    m_form->valueA->setText(m_valueA);
    m_form->labelB->setText(m_labelB);
    m_form->valueB->setText(m_valueB);
}

void IlluminationConditionWidget::showUnknown()
{
    m_form->_singleConditionLbl->setText(tr("?"));
    m_form->_singleConditionLbl->show();
    m_form->_dualConditionCbx->hide();
    m_form->illumWarningWidget->hide();
}
