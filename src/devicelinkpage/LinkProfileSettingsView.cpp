/*
 * Carries six rendering choices between check boxes and the model in both directions. A changed
 * box gathers all six into one record for the model, and a signal from the model sets them all
 * again. The slots named after a widget are connected by setupUi() through object names, so
 * renaming a widget in the form means renaming its slot too.
 */
#include "devicelinkpage/LinkProfileSettingsView.h"

#include "ui_LinkProfileSettingsForm.h"

#include "profiling/devicelink/LinkProfileSettingsModel.h"

#include <QIcon>

LinkProfileSettingsView::LinkProfileSettingsView(LinkProfileSettingsModel* model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("LinkProfileSettingsView"));
    // Without a model the form is not built: m_form stays null, which the destructor's delete
    // accepts, and no slot that uses the model gets connected.
    if (!m_model)
        return;
    m_form = new Ui::LinkProfileSettingsForm;
    m_form->setupUi(this);
    QFont title = m_form->displayProfileSettingsTitleLabel->font();
    title.setPointSize(8);
    title.setBold(false);
    m_form->displayProfileSettingsTitleLabel->setFont(title);
    QFont bold = m_form->generalSettingsButton->font();
    bold.setBold(true);
    m_form->generalSettingsButton->setFont(bold);
    m_form->generalSettingsButton->setIcon(QIcon(QStringLiteral(":/Expert open.png")));
    // Paper colour and black point compensation are left out because their own slots call
    // onPreferenceChanged() after clearing the other box.
    for (QCheckBox* box : {m_form->chkBlack, m_form->chkMagenta, m_form->chkYellow, m_form->chkCyan})
        connect(box, &QCheckBox::stateChanged, this, &LinkProfileSettingsView::onPreferenceChanged);
    connect(m_model, &LinkProfileSettingsModel::sgSetPreferences, this,
            &LinkProfileSettingsView::onSetPreferences);
    m_form->label_4->hide();
}

LinkProfileSettingsView::~LinkProfileSettingsView()
{
    delete m_form;
}

void LinkProfileSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_model)
        m_model->publishPreferences();
}

void LinkProfileSettingsView::on_chkDefaults_clicked(bool checked)
{
    if (checked)
        m_model->applyDefaults();
}

void LinkProfileSettingsView::on_generalSettingsButton_clicked(bool checked)
{
    m_form->generalSettingsButton->setIcon(
        QIcon(checked ? QStringLiteral(":/Expert open.png") : QStringLiteral(":/Expert close.png")));
    m_form->settingsWidget->setVisible(checked);
    m_form->line_6->setVisible(checked);
}

void LinkProfileSettingsView::onPreferenceChanged()
{
    // The record starts fresh, so only the six flags set here carry the page's state; its other
    // fields keep their initial values.
    LinkProfileInfo preferences;
    preferences.preservePaperColor = m_form->chkPaperColor->isChecked();
    preferences.blackPointCompensation = m_form->chkBPC->isChecked();
    preferences.preserveBlack = m_form->chkBlack->isChecked();
    preferences.preserveYellow = m_form->chkYellow->isChecked();
    preferences.preserveMagenta = m_form->chkMagenta->isChecked();
    preferences.preserveCyan = m_form->chkCyan->isChecked();
    m_model->setPreferences(preferences);
    // setChecked() does not emit clicked, so updating this box from here cannot set off
    // applyDefaults().
    m_form->chkDefaults->setChecked(m_model->isDefaultSettings());
}

void LinkProfileSettingsView::on_chkPaperColor_stateChanged(int checked)
{
    // With compensation on, ticking paper colour clears chkBPC, whose slot runs with 0 and stores
    // the new pair; the call below then stores the same state again. Unticking leaves the other
    // box alone, so both may be off.
    if (checked)
        m_form->chkBPC->setChecked(false);
    onPreferenceChanged();
}

void LinkProfileSettingsView::on_chkBPC_stateChanged(int checked)
{
    if (checked)
        m_form->chkPaperColor->setChecked(false);
    onPreferenceChanged();
}

void LinkProfileSettingsView::onSetPreferences(bool isRGB, LinkProfileInfo info)
{
    // Each box that changes here runs onPreferenceChanged() while later boxes still show old
    // values; info is a copy, so the remaining lines still set what was sent. If both exclusive
    // flags came in true, compensation would win, being set second.
    m_form->chkPaperColor->setChecked(info.preservePaperColor);
    m_form->chkBPC->setChecked(info.blackPointCompensation);
    m_form->chkCyan->setChecked(info.preserveCyan);
    m_form->chkMagenta->setChecked(info.preserveMagenta);
    m_form->chkYellow->setChecked(info.preserveYellow);
    m_form->chkBlack->setChecked(info.preserveBlack);
    m_form->settingsWidget->setEnabled(!isRGB);
}
