#pragma once

#include "profiling/devicelink/LinkProfileInfo.h"

#include <QWidget>

class LinkProfileSettingsModel;
namespace Ui {
class LinkProfileSettingsForm;
}

// The device-link preferences page: one box per rendering choice of the shared link record and "Use
// defaults". Paper colour and black point compensation exclude each other; with an RGB target only the
// paper colour can be chosen.
class LinkProfileSettingsView : public QWidget
{
    Q_OBJECT
public:
    LinkProfileSettingsView(LinkProfileSettingsModel* model, QWidget* parent = nullptr);
    ~LinkProfileSettingsView() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_chkDefaults_clicked(bool checked);
    void on_generalSettingsButton_clicked(bool checked);
    void onPreferenceChanged();
    void on_chkPaperColor_stateChanged(int checked);
    void on_chkBPC_stateChanged(int checked);
    void onSetPreferences(bool isRGB, LinkProfileInfo info);

private:
    LinkProfileSettingsModel* m_model;
    Ui::LinkProfileSettingsForm* m_form = nullptr;
};
