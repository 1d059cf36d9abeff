/*
 * Fills a HelpOverlay with a designer form and ties its startup check box to one stored boolean.
 * The base class's fadeIn reads that boolean through showAtStartupSetting, so the key has to be
 * set before the first fade.
 */
#include "widgets/HeadsUpHelpWidget.h"

#include "ui_OptimizeGuiHintForm.h"

#include "services/Customization.h"
#include "services/PalvixSettings.h"

HeadsUpHelpWidget::HeadsUpHelpWidget(QWidget* parent)
    : HelpOverlay(parent, 200), m_form(new Ui::OptimizeGuiHintForm)
{
    m_form->setupUi(this);
    m_form->_titleLabel->setText(
        m_form->_titleLabel->text().arg(Customization::instance()->applicationName()));
}

HeadsUpHelpWidget::~HeadsUpHelpWidget()
{
    delete m_form;
}

void HeadsUpHelpWidget::setSettingsKey(const QString& key)
{
    m_settingsKey = key;
}

bool HeadsUpHelpWidget::showAtStartupSetting() const
{
    if (m_settingsKey.isEmpty())
        return true;
    return PalvixSettings::instance()->value(m_settingsKey, true).toBool();
}

void HeadsUpHelpWidget::setSubtitle(const QString& text)
{
    m_form->lblTitle->setText(text);
}

void HeadsUpHelpWidget::setLegendVisible(bool visible)
{
    m_form->legendWidget->setVisible(visible);
}

// Besides a user's click, the setChecked call in fadeIn can lead here through the box's state
// change; it then stores the value just read.
void HeadsUpHelpWidget::storeShowAtStartup(bool show)
{
    if (m_settingsKey.isEmpty())
        return;
    PalvixSettings* settings = PalvixSettings::instance();
    settings->setValue(m_settingsKey, show);
    settings->sync();
}

QCheckBox* HeadsUpHelpWidget::showAtStartupBox() const
{
    return m_form->_showAtStartupCheckBox;
}
