#pragma once

#include "workflow/WorkflowTypes.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class PrintPageFiles;
class PrinterListUtil;
class QLabel;
class TavikPatchSetModel;
class TestChartModel;
class TestChartPrint;

namespace Ui {
class TavikTestChartForm;
}

// The chart page of the two-chart printer workflows, made once for the first
// chart (step 5) and once for the second (step 42). On the first the printer
// decides the chart's colour space and size; both show the laid-out pages,
// print or save them, and keep remote-printing sessions.
class TavikTestChartView : public QWidget
{
    Q_OBJECT

public:
    // Neither model is owned; both pages share them.
    TavikTestChartView(TavikPatchSetModel* patchSetModel, TestChartModel* chartModel, int step,
                       bool clientPrinterMode, QWidget* parent = nullptr);
    ~TavikTestChartView() override;

    // The printer list the page offers; the process-wide one unless set (not owned).
    void setPrinterList(PrinterListUtil* printers) { m_printers = printers; }

    virtual void setPageStep(int step);
    virtual void fillPrinterList();
    virtual void fillChartSizes();
    virtual void createChartPrinter();
    // Writes the pages and hands them to the printer; false when no page was written.
    virtual bool printChart(const QString& printerName);

    // The page files for printing, written into the job's own folder; empty when none was written.
    QStringList writePrintImages(PrintPageFiles& pages);
    void updateChartPreview();
    void updatePrinterControls();
    void updateColorSpaceIcon();
    void applyChartSize(bool cmyk);
    void setColorSpace(int colorSpace);
    void fillPaperSizes();
    void fillUnits();
    bool isMetric() const;
    int chartColorSpace() const { return m_chartColorSpace; }
    int pageStep() const { return m_pageStep; }
    TestChartPrint* chartPrinter() const { return m_chartPrinter.get(); }

    // The step the main window shows the page for.
    Q_INVOKABLE void setWorkflowStep(eWorkflowStep step) { setPageStep(toInt(step)); }
    // Why Next may not lead on yet: the second chart is measured only once it was generated and
    // printed (or its session saved for printing elsewhere); empty when it may.
    Q_INVOKABLE QString forwardRefusal() const;

    // The two remote entries of the printer list.
    static QString remotePrinterEntry(const QString& colorSpaceName);

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool green);
    void sgPrinterNameChanged();
    void sgGlowNext(bool glow);

public slots:
    void onResetTestChartPrinter(bool forSourceProfile);
    void onPaperDescriptionChanged(const QString& paperDescription);

protected slots:
    virtual void on_cbPrinter_activated(const QString& printerName);
    virtual void on_cbTestChartSize_activated(int index);
    virtual void on__btnPrint_clicked();
    virtual void on__btnSaveTestChart_clicked();
    virtual void onModelChanged();
    virtual void onUpdateView();
    virtual void onShowSecondChart();
    virtual void on_pageBackButton_clicked();
    virtual void on_pageForwardButton_clicked();
    virtual void on__chkRemotePrintingWorkflow_stateChanged(int checked);
    virtual void on_btnSaveRemotePrintingSession_clicked();
    virtual void on_btnCreateWorkflow_clicked();
    virtual void on_btnLoadSavedSession_clicked();
    virtual void on_chkPrintRefPage_stateChanged(int) {}
    virtual void on_cbMeasurementDevices_activated(int) {}
    virtual void on_cbTestChartSize_currentIndexChanged(int) {}
    virtual void registerListeners();

private slots:
    void on_btnCancelChartGen_clicked();
    void onDefaultChart(int defaultTestChart);
    void on_rbRGB_clicked();
    void on_rbCMYK_clicked();
    void onWorkFlowTypeChanged() {}
    void on_cbPaperSize_activated(int index);
    void on_cbUnit_activated(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    Ui::TavikTestChartForm* form() const { return m_form.get(); }
    // An edition's own chart print object in place of the ordinary one.
    void setChartPrinter(std::unique_ptr<TestChartPrint> printer);

private:
    struct Connection;
    void keepWithinPageArea();
    void fitPreview();
    QList<Connection> listenerConnections() const;
    void unregisterListeners();
    void showSecondChartPage();
    void showOtherPage(bool remotePrinting);
    void markLaterStepsNotDone();
    // Without a printer the chart is laid out for the workflow's own colour space on the chosen paper,
    // so it can be previewed and saved.
    void layOutWithoutPrinter();
    PrinterListUtil* printers() const;
    // Whether the printer is one of the print queues set up here.
    bool hasPrinter(const QString& printerName) const;
    bool isSecondChartPage() const { return m_pageStep == toInt(eWorkflowStep::SecondChartPrint); }
    const QMap<int, QString>& chartSizeNames() const;
    int chartSizeKey(const QString& name) const;
    void selectPrinterIndex(int index);
    // The printer list's items show a queue's name in the program's language and keep its own name,
    // which the chart and the settings take. A name is found as a queue's own name first, then as the
    // name shown (a remote entry, or what older settings kept of a simulated queue).
    void addPrinterItems(const QStringList& printerNames);
    int printerIndex(const QString& name) const;
    QString printerNameAt(int index) const;
    QString printerNameOf(const QString& name) const;
    void selectPrinter(const QString& printerName);
    void showActiveSession();

    TavikPatchSetModel* m_patchSetModel;
    TestChartModel* m_chartModel;
    std::unique_ptr<Ui::TavikTestChartForm> m_form;
    std::unique_ptr<TestChartPrint> m_chartPrinter;
    int m_chartColorSpace = -1;
    QPixmap m_pagePixmap;
    QSize m_fittedRoom;
    QLabel* m_chartImageLabel = nullptr;
    int m_pageStep;
    // The second chart was printed, or its session saved for printing elsewhere.
    bool m_secondChartHandedOut = false;
    bool m_clientPrinterMode;
    bool m_listenersRegistered = false;
    bool m_updatesSuppressed = true;
    PrinterListUtil* m_printers = nullptr;
};
