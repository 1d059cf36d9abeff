/*
 * Lets the user state which calibration standard measurements are in and pick the one they become,
 * filling the second list from the first. The caller's target standard decides which conversions
 * are offered, so it has to be set before the declare choices are filled or a declared standard is
 * selected. The results are read back as the item data of the two boxes, with -1 for no choice.
 */
#include "cxf/ImportDeclareAndConvertDialog.h"

#include "services/Utilities.h"
#include "ui_ImportDeclareAndConvertDialog.h"

#include "devices/CalibrationStandardNames.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"


ImportDeclareAndConvertDialog::ImportDeclareAndConvertDialog(QWidget*)
    : QDialog(Utilities::boxParent(), Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      m_form(std::make_unique<Ui::ImportDeclareAndConvertDialog>()),
      m_declareLabel(tr("Declare as calibration:")), m_inputLabelPattern(tr("%1:"))
{
    m_form->setupUi(this);
    m_form->_promptLbl->setText(QString());
    m_form->_inputLbl->setText(m_inputLabelPattern);
}

// Defined here, where the Ui type is complete, because the header's unique_ptr sees only a forward
// declaration.
ImportDeclareAndConvertDialog::~ImportDeclareAndConvertDialog() = default;

void ImportDeclareAndConvertDialog::setPrompt(const QString& text)
{
    m_form->_promptLbl->setText(text);
}

void ImportDeclareAndConvertDialog::setMode(int mode, const QString& kindName)
{
    const bool importing = mode == 1;
    m_form->_importAsLbl->setVisible(importing);
    m_form->_importAsCbx->setVisible(importing);
    if (importing) {
        m_form->_inputLbl->setText(m_inputLabelPattern.arg(kindName));
        setWindowTitle(tr("Import and Convert Measurements"));
    } else {
        m_form->_inputLbl->setText(m_declareLabel);
        setWindowTitle(tr("Declare and Convert Measurements"));
    }
}

// Only stores the value: the conversion list keeps its items until setConvertChoices() runs again.
void ImportDeclareAndConvertDialog::setTargetStandard(int standard)
{
    m_targetStandard = standard;
}

void ImportDeclareAndConvertDialog::setDeclaredStandard(int standard)
{
    const int index = m_form->_declareAsCbx->findData(standard);
    if (index >= 0) {
        m_form->_declareAsCbx->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), so the conversion list is refilled by hand.
        setConvertChoices(index);
    }
}

void ImportDeclareAndConvertDialog::setDeclareChoices(const QMap<int, QString>& choices)
{
    m_form->_declareAsCbx->clear();
    for (auto it = choices.cbegin(); it != choices.cend(); ++it) {
        m_form->_declareAsCbx->addItem(it.value(), it.key());
    }
    // Index 0 is the entry with the lowest standard number, since QMap iterates in key order.
    setConvertChoices(0);
}

void ImportDeclareAndConvertDialog::setConvertChoices(int index)
{
    const QVariant data = m_form->_declareAsCbx->itemData(index);
    const int declared = data.isValid() ? data.toInt() : -1;
    if (declared == -1 || m_targetStandard == -1) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("ImportDeclareAndConvertDialog::setConvertChoices(): "
                                   "Calibration conversion not defined: from=%1, to=%2.")
                        .arg(declared)
                        .arg(m_targetStandard));
    }
    const CalibrationStandardNames::ChoiceMap table =
        CalibrationStandardNames::instance().conversionChoices(declared, m_targetStandard);
    // value() yields an empty map for a standard without conversions; the box then stays empty and
    // importAsStandard() returns -1.
    const CalibrationStandardNames::NameMap choices = table.value(declared);
    m_form->_importAsCbx->clear();
    for (auto it = choices.cbegin(); it != choices.cend(); ++it) {
        m_form->_importAsCbx->addItem(it.value(), it.key());
    }
    // A target that is not on offer leaves the first entry selected.
    const int target = m_form->_importAsCbx->findData(m_targetStandard);
    if (target >= 0) {
        m_form->_importAsCbx->setCurrentIndex(target);
    }
}

int ImportDeclareAndConvertDialog::declaredStandard() const
{
    return m_form->_declareAsCbx->currentData().isValid() ? m_form->_declareAsCbx->currentData().toInt() : -1;
}

int ImportDeclareAndConvertDialog::importAsStandard() const
{
    return m_form->_importAsCbx->currentData().isValid() ? m_form->_importAsCbx->currentData().toInt() : -1;
}

// setupUi() connects this slot by its name, built from the box's object name and the signal, so
// renaming either breaks the link without a compile error.
void ImportDeclareAndConvertDialog::on__declareAsCbx_activated(int idx)
{
    setConvertChoices(idx);
}
