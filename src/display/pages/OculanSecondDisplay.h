#pragma once

#include "display/pages/OculanDisplayMeasurementBase.h"

class QDialog;

// The white of a second display: the panel offers a patch window the user
// drags onto that display and measures in spot emission.
class OculanSecondDisplay : public OculanDisplayMeasurementBase
{
    Q_OBJECT

public:
    explicit OculanSecondDisplay(bool inWorkflowType3 = false, bool isWhite = false,
                                 QWidget* parent = nullptr);
    ~OculanSecondDisplay() override;

    void preparePanel() override;
    std::string requiredMode() const override;
    void showMeasurementPage() override;
    QPushButton* whitePatchButton() const { return m_whitePatchButton; }
    QDialog* whitePatchWindow() const { return m_whitePatch; }

protected slots:
    void onWhitePatch();
    void onWhitePatchFinished(int result);

protected:
    Pictures pictures(bool secondGeneration) const override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* m_whitePatchButton;
    QDialog* m_whitePatch = nullptr;
};
