#pragma once

#include "widgets/HelpOverlay.h"
#include "widgets/PageHint.h"

namespace Ui {
class OptimizeGuiHintForm;
}

// Help overlay that explains the three steps of patch generation with a legend of the patch sources. Its
// owner names the stored boolean behind the check box; until it does, the box starts checked and nothing
// is stored.
class HeadsUpHelpWidget : public HelpOverlay, public PageHint
{
    Q_OBJECT

public:
    explicit HeadsUpHelpWidget(QWidget* parent = nullptr);
    ~HeadsUpHelpWidget() override;

    void setSettingsKey(const QString& key);
    bool showAtStartupSetting() const override;
    void setSubtitle(const QString& text);
    void setLegendVisible(bool visible);

    QWidget* hintWidget() override { return this; }
    bool showsAtStartup() const override { return showAtStartupSetting(); }
    void fadeInHint() override { fadeIn(); }
    void fadeOutHint() override { fadeOut(); }

protected:
    void storeShowAtStartup(bool show) override;
    QCheckBox* showAtStartupBox() const override;

private:
    Ui::OptimizeGuiHintForm* m_form = nullptr;
    QString m_settingsKey;
};
