#pragma once

#include "DeviceWatch.h"
#include "PanelActions.h"
#include "SimulatedOperator.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class InstrumentPanelForm;
}

// The window "Simulated instruments": what a person does with each simulated instrument, what each
// unit reports, the sheet under the instruments, the simulated operator's switch and the notices.
class InstrumentPanel : public QWidget
{
    Q_OBJECT

public:
    explicit InstrumentPanel(QWidget* parent = nullptr);
    ~InstrumentPanel() override;

    PanelActions& actions() { return m_actions; }
    SimulatedOperator& simulatedOperator() { return m_operator; }
    // The unit the panel's buttons act on; null when none is plugged.
    CorvaneSim::Unit* chosenUnit() const;
    // The older colorimeter chosen in the table, or null.
    CorvaneSim::UsbDevice* chosenUsbDevice() const;
    void chooseUnit(const QString& path);
    QString lastReading(const QString& path) const { return m_readings.value(path); }
    // The world's scanner target as the world's scanner sees it, saved as a TIFF scan at imagePath
    // with its reference file beside it; says in the notices what was saved, or why not.
    bool saveScannedTarget(const QString& imagePath);

signals:
    // A line the notices took, whole with its time: the view itself keeps only the latest lines.
    void sgNoted(const QString& line);

public slots:
    // A workflow ended or another began: its readings are no longer the instruments' last ones.
    void onWorkflowChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onPlugClicked();
    void onUnplugClicked();
    void onPagesClicked();
    void onScanClicked();
    void onUnitChosen();
    void onResponse(const DeviceWatch::Response& response);
    void onDeviceNotice(const QString& path, const QString& text);
    void onNotice(const QString& text);
    void refresh();

private:
    void wireActions();
    // An instrument moved by the user's hand: the operator stops following the program.
    void byHand(const std::function<void(CorvaneSim::Unit*)>& action);
    void whenChosen(const std::function<void(CorvaneSim::Unit*)>& action);
    void placeChosenUsb(PanelActions::Place where);
    // The plugged instrument of a model of the list, the highlighted one first; null when none is.
    CorvaneSim::Unit* pluggedUnit(const PanelActions::Model& model) const;
    CorvaneSim::UsbDevice* pluggedUsbDevice(const PanelActions::Model& model) const;
    void addRow(int row, const QString& path, const QStringList& cells);
    QString stateText(const CorvaneSim::Unit& unit) const;
    void updateChoices();
    // Over a full-screen window the panel stays reachable beside the patches, and goes back to its
    // place once that window has gone.
    void stepAsideFor(QWidget* window);
    void returnToPlace();

    std::unique_ptr<Ui::InstrumentPanelForm> m_form;
    DeviceWatch m_watch;
    PanelActions m_actions;
    SimulatedOperator m_operator;
    QMap<QString, QString> m_readings;
    QString m_chosen;
    QString m_faultFamily;
    QPointer<QWidget> m_coveredWindow;
    QRect m_placeBefore;
};
