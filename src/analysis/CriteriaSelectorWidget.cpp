/*
 * Fills three choice boxes and turns each change of selection into a signal carrying the item's
 * stored data rather than its text. The slots are connected by their names in setupUi(), so
 * renaming a slot or a form object breaks the link. Only the formula is kept in a member.
 */
#include "analysis/CriteriaSelectorWidget.h"

#include "ui_CriteriaSelectorForm.h"

#include <QSignalBlocker>

CriteriaSelectorWidget::CriteriaSelectorWidget(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::CriteriaSelectorForm>())
{
    m_form->setupUi(this);
    loadDeltaETypes();
    m_form->_observerComboBox->addItem(QStringLiteral("2"), 2);
    m_form->_observerComboBox->addItem(QStringLiteral("10"), 10);
    m_form->_illuminantComboBox->addItem(QStringLiteral("D50"), kD50);
    m_form->_illuminantComboBox->addItem(QStringLiteral("D65"), kD65);
}

CriteriaSelectorWidget::~CriteriaSelectorWidget() = default;

void CriteriaSelectorWidget::loadDeltaETypes()
{
    m_deltaEType = preferredDeltaEType(QStringLiteral("DeltaE 2000"), m_deltaEType);
    // Without the blocker, the first item added would become current and run the slot, which would
    // overwrite m_deltaEType before the loop reaches the preferred formula.
    const QSignalBlocker quiet(m_form->_deltaECbx);
    m_form->_deltaECbx->clear();
    const QMap<int, QString>& names = deltaETypeNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        // Entries up to and including kDeltaEAll are not offered as a choice.
        if (it.key() <= kDeltaEAll)
            continue;
        m_form->_deltaECbx->addItem(it.value(), QVariant::fromValue(static_cast<eDeltaEType>(it.key())));
        if (it.key() == m_deltaEType)
            m_form->_deltaECbx->setCurrentIndex(m_form->_deltaECbx->count() - 1);
    }
}

// The list is filled with signals blocked, so showing the panel is what first tells listeners the
// preselected formula.
void CriteriaSelectorWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit sgSetDeltaEType(m_deltaEType);
}

void CriteriaSelectorWidget::on__deltaECbx_currentIndexChanged(int index)
{
    // The index is -1 when the box has no current item, and there is then no data to read.
    if (index < 0)
        return;
    m_deltaEType = m_form->_deltaECbx->itemData(index).value<eDeltaEType>();
    emit sgSetDeltaEType(m_deltaEType);
}

void CriteriaSelectorWidget::on__observerComboBox_currentIndexChanged(int index)
{
    if (index >= 0)
        emit sgSetObserverAngle(m_form->_observerComboBox->itemData(index).toInt());
}

void CriteriaSelectorWidget::on__illuminantComboBox_currentIndexChanged(int index)
{
    if (index >= 0)
        emit sgSetIlluminant(m_form->_illuminantComboBox->itemData(index).toInt());
}

void CriteriaSelectorWidget::on__dataAnalysisButton_clicked(bool checked)
{
    m_form->_criteriaWidget->setVisible(checked);
}
