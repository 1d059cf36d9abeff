#pragma once

#include <QWidget>

#include <string>

class DeviceDisplayMeasurementBase;

// The base of the display Measurement step pages: it hosts the panel of the
// default display instrument and its status control in two widgets of the
// derived page, and rebuilds both when the default instrument changes.
class BaseDisplayMeasurementView : public QWidget
{
    Q_OBJECT

public:
    BaseDisplayMeasurementView();
    ~BaseDisplayMeasurementView() override;

    void setHostWidgets(QWidget* statusHost, QWidget* panelHost, bool cancelButtonVisible);
    // The measuring pages' two columns: the controls on the left, the instrument and preview on the
    // right, which takes two thirds of the width.
    void placeColumns(QWidget* left, QWidget* right);
    void createMeasurementPanel();
    virtual void activate() { m_active = true; }
    virtual void deactivate() { m_active = false; }
    bool isActive() const { return m_active; }
    virtual void connectPanelModeSignal();
    virtual void disconnectPanelModeSignal();
    void updateDeviceWidget();
    virtual void checkDeviceMode(const std::string& mode, bool adaptive);
    virtual QWidget* optionsWidget() const = 0;
    DeviceDisplayMeasurementBase* measurementPanel() const { return m_panel; }

    // The shown page listens to its instrument panel and lets the panel attach the instrument; it
    // lets go while hidden or while a run measures. A replaced panel is attached afresh if shown.
    void attachDevicePanel();
    void detachDevicePanel();
    void reattachDevicePanel();

protected:
    // What the page itself hears from its panel, connected on every attach.
    virtual void connectPanelSignals(DeviceDisplayMeasurementBase*) {}

public slots:
    virtual void onDeviceModeChanged(QString mode);

signals:
    void sgPanelReplaced();

private slots:
    void onDefaultDisplayDeviceChanged();

private:
    DeviceDisplayMeasurementBase* m_panel = nullptr;
    bool m_panelAttached = false;
    QWidget* m_statusHost = nullptr;
    QWidget* m_panelHost = nullptr;
    bool m_active = false;
    bool m_cancelButtonVisible = true;
};
