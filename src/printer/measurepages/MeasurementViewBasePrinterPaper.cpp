// The printer and paper sections of the measuring page.
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementViewBase.h"

#include <QInputDialog>

namespace {

// The stored list as shown: the chart's own name is added when the list lacks it, and the chart
// takes the list's first name when it has none.
void fillNames(QComboBox* box, QAbstractButton* minus, QStringList names, QString chosen,
               const std::function<void(const QString&)>& adopt)
{
    // With nothing chosen, the first stored name is both shown and handed to adopt, so the model
    // and the box agree. If the list is empty as well, chosen stays empty and adopt is not called.
    if (chosen.isEmpty() && !names.isEmpty()) {
        chosen = names.first();
        adopt(chosen);
    } else if (!chosen.isEmpty() && !names.contains(chosen)) {
        // names is a copy, so the addition shows in the box without entering the model's stored
        // list. With A and B stored and C chosen, the box reads A, B, C and index 2 is selected.
        names.append(chosen);
    }
    box->clear();
    box->addItems(names);
    // An empty list makes indexOf return -1; it is raised to 0, which selects nothing in an empty
    // box.
    box->setCurrentIndex(qMax(0, names.indexOf(chosen)));
    minus->setEnabled(box->count() > 0);
}

} // namespace

void MeasurementViewBase::onUpdatePrinterComboBox()
{
    if (m_model)
        fillNames(ui.cbPrinter, ui.btnPrinterMinus, m_model->printerNames(), m_model->printerName(),
                  [this](const QString& name) { m_model->setPrinterName(name); });
}

void MeasurementViewBase::onUpdatePaperComboBox()
{
    if (m_model)
        fillNames(ui.cbPaper, ui.btnPaperMinus, m_model->paperNames(), m_model->paperName(),
                  [this](const QString& name) { m_model->setPaperName(name); });
}

void MeasurementViewBase::on_btnPrinterPlus_clicked()
{
    // Cancelling leaves ok false, and an accepted but empty field is dropped too, so no empty name
    // reaches the model.
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Add printer"), tr("Printer name:"),
                                               QLineEdit::Normal, QString(), &ok);
    if (ok && !name.isEmpty())
        m_model->addPrinterName(name);
}

void MeasurementViewBase::on_btnPrinterMinus_clicked()
{
    if (!ui.cbPrinter->currentText().isEmpty())
        m_model->removePrinterName(ui.cbPrinter->currentText());
}

// QComboBox emits activated for a user's choice only, so the index that fillNames sets does not
// come back here as a change.
void MeasurementViewBase::on_cbPrinter_activated(const QString& printerName)
{
    m_model->setPrinterName(printerName);
}

void MeasurementViewBase::on_cbPrinterType_activated(const QString& printerType)
{
    m_model->setPrinterTypeByName(printerType);
}

void MeasurementViewBase::on_btnPaperPlus_clicked()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("Add paper"), tr("Paper name:"), QLineEdit::Normal, QString(), &ok);
    if (ok && !name.isEmpty())
        m_model->addPaperName(name);
}

void MeasurementViewBase::on_btnPaperMinus_clicked()
{
    if (!ui.cbPaper->currentText().isEmpty())
        m_model->removePaperName(ui.cbPaper->currentText());
}

void MeasurementViewBase::on_cbPaper_activated(const QString& paperName)
{
    m_model->setPaperName(paperName);
}

void MeasurementViewBase::on_cbPaperType_activated(const QString& paperType)
{
    m_model->setPaperTypeByName(paperType);
}
