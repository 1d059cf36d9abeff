#include "shell/DragIntroWidget.h"

#include "ui_DragIntroForm.h"

#include "widgets/PlatformSettings.h"

#include <QCoreApplication>

namespace {
const char* const kSettingsKey = "Show Drag Intro";
} // namespace

DragIntroWidget::DragIntroWidget(QWidget* parent) : HelpOverlay(parent, 240), m_form(new Ui::DragIntroForm)
{
    m_form->setupUi(this);
    m_form->_titleLabel->setText(QCoreApplication::applicationName() + m_form->_titleLabel->text());
}

DragIntroWidget::~DragIntroWidget()
{
    delete m_form;
}

bool DragIntroWidget::showDragIntroSetting()
{
    return PlatformSettings::open()->value(kSettingsKey, true).toBool();
}

bool DragIntroWidget::showAtStartupSetting() const
{
    return showDragIntroSetting();
}

void DragIntroWidget::storeShowAtStartup(bool show)
{
    auto settings = PlatformSettings::open();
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

void DragIntroWidget::fadeFinished(bool shown)
{
    emit sgDragIntroWidgetUpdate(shown);
}
