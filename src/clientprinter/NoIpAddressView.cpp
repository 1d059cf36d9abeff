/*
 * Checks the typed address on OK and passes it on by signal, while each way of hiding the dialog
 * puts the field back to the last confirmed value.
 */
#include "clientprinter/NoIpAddressView.h"

#include "ui_NoIpAddressForm.h"

#include <QHideEvent>
#include <QHostAddress>
#include <QRegularExpression>

NoIpAddressView::NoIpAddressView(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::NoIpAddressForm>())
{
    m_form->setupUi(this);
    m_form->lblInvalid->hide();
    setWindowModality(Qt::ApplicationModal);
}

// Defined here because the unique_ptr needs the complete form type to delete it.
NoIpAddressView::~NoIpAddressView() = default;

bool NoIpAddressView::isHostAddress(const QString& text)
{
    if (!QHostAddress(text).isNull())
        return true;
    // Each label has 1 to 63 characters (1 + 61 + 1) and neither starts nor ends with a hyphen:
    // "print-1.local" passes, "-print" does not.
    static const QRegularExpression hostName(
        QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]"
                       "{0,61}[A-Za-z0-9])?)*$"));
    return hostName.match(text).hasMatch();
}

void NoIpAddressView::on_btnOK_clicked()
{
    const QString address = m_form->txtIP->text().trimmed();
    if (address.isEmpty())
        return;
    if (!isHostAddress(address)) {
        m_form->lblInvalid->show();
        return;
    }
    m_form->lblInvalid->hide();
    // Stored before the signal, because PrintSender hides the dialog in its slot and hideEvent
    // then writes m_confirmed into the field.
    m_confirmed = address;
    emit sgBtnOkClicked(address, QString());
}

void NoIpAddressView::on_btnCancel_clicked()
{
    hide();
}

void NoIpAddressView::hideEvent(QHideEvent* event)
{
    m_form->txtIP->setText(m_confirmed);
    m_form->lblInvalid->hide();
    QWidget::hideEvent(event);
}
