#pragma once

#include "printer/chartpages/PrinterInfo.h"

#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class HTTPHandler;
class QListWidget;

namespace Ui {
class ManageProfilesForm;
}

// The colour corrections of a client printer: the device links on this
// computer that can become one (sent to the printer or saved as PostScript),
// and the corrections the printer holds (listed through its attribute page,
// refreshed, deleted). A query that gets no answer in time is abandoned and
// asked again; answers to an abandoned query are ignored.
class ManageProfiles : public QWidget
{
    Q_OBJECT
public:
    // Spinner tick, ticks before a query is given up, wait before a new query
    // after a failure and after a sent job, all in milliseconds but the ticks.
    struct Timings
    {
        int tickMs = 100;
        int ticksToGiveUp = 120;
        int retryMs = 5000;
        int afterSendMs = 2000;
    };
    using SaveFileAsker = std::function<QString(const QString& proposedName)>;

    explicit ManageProfiles(QWidget* parent = nullptr);
    ~ManageProfiles() override;

    // For tests: shorter timings, the port of the attribute page, the save-file question.
    void setTimings(const Timings& timings) { m_timings = timings; }
    void setAttributePort(int port) { m_attributePort = port; }
    void setSaveFileAsker(SaveFileAsker asker) { m_askSaveFile = std::move(asker); }

    QString printerAddress() const { return m_printerAddress; }
    // The path of the printer's attribute page that lists its corrections.
    static QString attributePath();

private slots:
    void on_btnSave_clicked();
    void on_btnAdd_clicked();
    void on_btnRefresh_clicked();
    void on_cbPrinter_activated(const QString& printerName);
    void on_btnDelete_clicked();
    void onDoneParsing(QMap<QString, bool> list, bool error);
    void refreshColorCorrections();
    void on_hostTable_itemSelectionChanged();
    void on_printerTable_itemSelectionChanged();
    void onPostscriptSent(bool sentStatus);
    void startPainting();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillPrinterList();
    void refreshLocalProfiles();
    void rebuildLocalList();
    static bool isCmykProfile(const QFileInfo& file);
    QWidget* createRowWidget(bool cmyk) const;
    void addRow(QListWidget* list, const QString& name, bool cmyk, const QString& toolTip) const;
    void sendColorCorrection(const QString& path);
    void sendRemoval(const QString& name);
    void sendPostscript(const QString& job);
    void retryLater(int milliseconds);
    void showMessage(const QString& text);

    std::unique_ptr<Ui::ManageProfilesForm> m_form;
    QString m_printerAddress;
    QMap<QString, PrinterInfo> m_printers;
    QMap<QString, QFileInfo> m_localCorrections;
    QStringList m_rememberedLocalKeys;
    std::unique_ptr<HTTPHandler> m_query;
    int m_spinnerFrame = 0;
    int m_ticks = 0;
    QTimer m_spinnerTimer;
    QTimer m_retryTimer;
    QStringList m_rememberedPrinterNames;
    bool m_senderConnected = false;
    bool m_deleteAllowed = true;
    Timings m_timings;
    int m_attributePort = -1;
    SaveFileAsker m_askSaveFile;
};
