#pragma once

#include "widgets/HelpOverlay.h"

namespace Ui {
class DragIntroForm;
}

// Help overlay over the workflow step bar that explains configuring a workflow by dragging assets onto the
// step buttons. Whether it appears at start-up is the stored boolean "Show Drag Intro".
class DragIntroWidget : public HelpOverlay
{
    Q_OBJECT

public:
    explicit DragIntroWidget(QWidget* parent = nullptr);
    ~DragIntroWidget() override;

    static bool showDragIntroSetting();

signals:
    // True when a fade in starts and when a fade leaves the overlay shown; false when one leaves it hidden.
    void sgDragIntroWidgetUpdate(bool isShowing);

protected:
    bool showAtStartupSetting() const override;
    void storeShowAtStartup(bool show) override;
    QCheckBox* showAtStartupBox() const override;
    void fadeInStarting() override;
    void fadeFinished(bool shown) override;

private:
    Ui::DragIntroForm* m_form = nullptr;
};
