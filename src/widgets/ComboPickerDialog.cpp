/*
 * Wraps a generated form whose combo box holds the choices and the picked index, and runs it
 * through ModalAnswerer.
 */
#include "widgets/ComboPickerDialog.h"

#include "ui_ComboPickerDialog.h"

#include "widgets/ModalAnswerer.h"

ComboPickerDialog::ComboPickerDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint), m_form(new Ui::ComboPickerDlg)
{
    m_form->setupUi(this);
}

ComboPickerDialog::~ComboPickerDialog()
{
    delete m_form;
}

void ComboPickerDialog::setPromptText(const QString& text)
{
    m_form->_promptLbl->setText(text);
}

void ComboPickerDialog::addChoices(const QStringList& choices)
{
    m_form->_choiceCbx->addItems(choices);
}

int ComboPickerDialog::currentIndex() const
{
    // Gives -1 while the combo box is empty.
    return m_form->_choiceCbx->currentIndex();
}

void ComboPickerDialog::setCurrentIndex(int index)
{
    m_form->_choiceCbx->setCurrentIndex(index);
}

int ComboPickerDialog::exec()
{
    // The qualified QDialog::exec() avoids a virtual call back into this override, which would
    // recurse.
    return ModalAnswerer::current().runModal(this, [this] { return QDialog::exec(); });
}
