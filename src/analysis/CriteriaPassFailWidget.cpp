/*
 * Shows the outcome of a criteria check as a text and an icon, which the two slots change
 * together. The widget stores no result of its own, so the labels are the only state.
 */
#include "analysis/CriteriaPassFailWidget.h"

#include "ui_CriteriaPassFailForm.h"

CriteriaPassFailWidget::CriteriaPassFailWidget(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::CriteriaPassFailForm>())
{
    m_form->setupUi(this);
}

CriteriaPassFailWidget::~CriteriaPassFailWidget() = default;

void CriteriaPassFailWidget::onSetCriteriaResult(bool pass)
{
    m_form->_resultsPassFailValLabel->setText(pass ? tr("PASS") : tr("FAIL"));
    m_form->_resultsPassFailTestLbl->setPixmap(
        QPixmap(pass ? QStringLiteral(":/Nqg2style/printerqa/Passed-Icon-Large-29x29.png")
                     : QStringLiteral(":/Nqg2style/printerqa/Failed-Icon-Large-29x29.png")));
}

void CriteriaPassFailWidget::onClearCriteriaResult()
{
    m_form->_resultsPassFailValLabel->setText(tr("N/A"));
    // Removes the icon of the previous result, which would otherwise stay beside "N/A".
    m_form->_resultsPassFailTestLbl->clear();
}
