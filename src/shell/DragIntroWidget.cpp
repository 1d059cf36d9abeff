/*
 * Supplies the HelpOverlay base with this overlay's form, check box and stored start-up choice,
 * and turns the base's fade callbacks into a signal.
 */
#include "shell/DragIntroWidget.h"

#include "ui_DragIntroForm.h"

#include "services/Customization.h"
#include "services/PalvixSettings.h"

namespace {
const char* const kSettingsKey = "Show Drag Intro";
} // namespace

DragIntroWidget::DragIntroWidget(QWidget* parent) : HelpOverlay(parent, 240), m_form(new Ui::DragIntroForm)
{
    m_form->setupUi(this);
    // The form's title holds only the words after the product name, so the name is put in front
    // once.
    m_form->_titleLabel->setText(Customization::instance()->applicationName() + m_form->_titleLabel->text());
}

DragIntroWidget::~DragIntroWidget()
{
    delete m_form;
}

bool DragIntroWidget::showDragIntroSetting()
{
    return PalvixSettings::instance()->value(kSettingsKey, true).toBool();
}

bool DragIntroWidget::showAtStartupSetting() const
{
    return showDragIntroSetting();
}

void DragIntroWidget::storeShowAtStartup(bool show)
{
    PalvixSettings* settings = PalvixSettings::instance();
    settings->setValue(kSettingsKey, show);
    settings->sync();
}

QCheckBox* DragIntroWidget::showAtStartupBox() const
{
    return m_form->_showAtStartupCheckBox;
}

void DragIntroWidget::fadeInStarting()
{
    emit sgDragIntroWidgetUpdate(true);
}

// A completed fade in therefore sends true twice, at its start and its end, while a fade out is
// announced only when it has finished.
void DragIntroWidget::fadeFinished(bool shown)
{
    emit sgDragIntroWidgetUpdate(shown);
}
