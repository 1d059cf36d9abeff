#include "display/profile/DisplayIccProfileView.h"

#include "display/profile/DisplayIccProfileModel.h"

#include <QLabel>
#include <QStackedWidget>

DisplayIccProfileView::DisplayIccProfileView(DisplayIccProfileModel* model, QWidget* parent)
    : IccProfileView(model, parent), m_displayModel(model)
{
    setObjectName(QStringLiteral("DisplayIccProfileView"));
    connect(model, &IccProfileModel::sgProfileCreationFinish, this,
            &DisplayIccProfileView::onModelCreationFinish);
}

void DisplayIccProfileView::onModelCreationFinish(bool result, const QString& lastError, int kcStatus)
{
    int status = kcStatus;
    if (!result || status != 0) {
        profileCreationErrorText(lastError, status);
    }
    onProfileCreationFinish(result, status);
}

void DisplayIccProfileView::onProfileCreationFinish(bool result, int kcStatus)
{
    IccProfileView::onProfileCreationFinish(result, kcStatus);
    if (result && kcStatus == 0 && m_displayModel->installAndActivateProfile()) {
        showResults();
    }
}

void DisplayIccProfileView::on_resultsButton_clicked()
{
    showResults();
}

void DisplayIccProfileView::showResults()
{
    lblAchievedWhitePoint->setText(m_displayModel->achievedWhitePointText());
    lblAchievedWhitexy->setText(m_displayModel->achievedWhiteXyText());
    lblAchievedLuminance->setText(m_displayModel->achievedLuminanceText());
    lblAchievedContrastRatio->setText(m_displayModel->achievedContrastText());
    lblTargetLuminance->setText(m_displayModel->targetLuminanceText());
    lblTargetContrastRatio->setText(m_displayModel->targetContrastText());
    profileViewStackedWidget->setCurrentWidget(optionsPage);
    viewStackedWidget->setCurrentWidget(resultsPage);
}

QString DisplayIccProfileView::achievedWhitePointText() const
{
    return lblAchievedWhitePoint->text();
}

QString DisplayIccProfileView::achievedLuminanceText() const
{
    return lblAchievedLuminance->text();
}

QString DisplayIccProfileView::achievedContrastText() const
{
    return lblAchievedContrastRatio->text();
}
