#pragma once

#include "profilepages/IccProfileView.h"

class DisplayIccProfileModel;

// The display and projector profile step: the shared profile page, which on a
// finished build installs and activates the new profile and shows the white,
// luminance and contrast the display reached beside the targets.
class DisplayIccProfileView : public IccProfileView
{
    Q_OBJECT

public:
    explicit DisplayIccProfileView(DisplayIccProfileModel* model, QWidget* parent = nullptr);

    void onProfileCreationFinish(bool result, int kcStatus) override;
    void on_resultsButton_clicked() override;
    QString achievedWhitePointText() const;
    QString achievedLuminanceText() const;
    QString achievedContrastText() const;

private slots:
    void onModelCreationFinish(bool result, const QString& lastError, int kcStatus);

private:
    void showResults();

    DisplayIccProfileModel* m_displayModel;
};
