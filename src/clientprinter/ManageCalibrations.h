#pragma once

#include "printer/chartpages/PrinterInfo.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class ManageCalibrationsForm;
}

// The page that puts a client printer back on its last user calibration and,
// when asked, lets it print its colour reference page afterwards. It tells
// the user the reset succeeded only when the printer confirmed it.
class ManageCalibrations : public QWidget
{
    Q_OBJECT
public:
    explicit ManageCalibrations(QWidget* parent = nullptr);
    ~ManageCalibrations() override;

    QString printerAddress() const { return m_printerAddress; }

private slots:
    void on_btnReset_clicked();
    void on_cbPrinter_activated(const QString& printerName);
    void onPostscriptSent(bool sentStatus);

private:
    void fillPrinterList();
    void send(const QString& job, const QString& copyName);
    void disconnectSender();

    std::unique_ptr<Ui::ManageCalibrationsForm> m_form;
    QString m_printerAddress;
    QString m_referencePageJob;
    QString m_resetJob;
    QMap<QString, PrinterInfo> m_printers;
    bool m_senderConnected = false;
    bool m_printingAfterReset = false;
};
