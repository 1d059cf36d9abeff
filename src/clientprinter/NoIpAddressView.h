#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class NoIpAddressForm;
}

// Asks for the client printer's address when a job comes without one. Only a
// host name or an IP address is taken, and only on OK; Cancel puts the field
// back to the address confirmed last.
class NoIpAddressView : public QWidget
{
    Q_OBJECT
public:
    explicit NoIpAddressView(QWidget* parent = nullptr);
    ~NoIpAddressView() override;

    // The address confirmed last; empty before the first OK.
    QString getIPAddress() const { return m_confirmed; }
    // A host name (letters, digits and hyphens in dot-separated labels) or an IPv4 or IPv6 address.
    static bool isHostAddress(const QString& text);

signals:
    void sgBtnOkClicked(QString address, QString text);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<Ui::NoIpAddressForm> m_form;
    QString m_confirmed;
};
