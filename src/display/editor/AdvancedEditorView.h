#pragma once

#include "display/controller/ConnectionThread.h"
#include "records/display/measurement/DisplayInfo.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <vector>

class AdvancedEditorWorkflow;
class GlintStyleSliderWidget;
namespace Ui {
class AdvancedEditorForm;
}

// The page of the advanced calibration editor: the user picks a display, the
// page connects to its monitor away from the user interface, checks that the
// firmware knows hue and saturation, then lets the user pick one of the
// monitor's calibration presets and move its hue and saturation per axis
// colour while a test image shows the effect. Every request goes to the
// current editor workflow through the page's signals; without that workflow
// they reach no one.
class AdvancedEditorView : public QWidget
{
    Q_OBJECT

public:
    explicit AdvancedEditorView(QWidget* parent = nullptr);
    // Waits for a connection attempt still under way.
    ~AdvancedEditorView() override;

    // Connects the page's signals to the current editor workflow, or takes them away again.
    virtual void connectWorkflow(bool connect);

signals:
    void sgGetFeatureSupport(bool& supported);
    void sgSelectPreset(int preset);
    void sgSetHue(int color, float gain);
    void sgSetSaturation(int color, float gain);
    void sgSelectDisplay2(DisplayInfo di);
    void sgSetHueSaturation(std::vector<unsigned char>& gains);
    void sgGetHueSaturation(std::vector<unsigned char>& gains);
    void sgEditingDone();

public slots:
    void on_btnHueControls_clicked(bool checked);
    void on_btnSaturationControls_clicked(bool checked);
    void on_btnSetDefaultValues_clicked();
    void on_btnEditingDone_clicked();

private slots:
    void on_cbxCalPreset_activated(int index);
    void on_btnConnectRetry2_clicked();
    void on_displaySelectorWidget2_displaySelected(DisplayInfo di);
    void on_displaySelectorWidget2_noDisplaysFound();
    void onConnectToSelectedDisplay();
    void onConnectionFinished(bool success);
    void loadPresetValues();
    void checkFeatureSupport();
    void onResizeTestImage();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resetPage();
    void setEditingEnabled(bool enabled);
    void showStatus(const QString& text);
    // "name [ serial number ]" of the display chosen; throws without workflow or display.
    QString displayLabel() const;
    // The sliders show the values without sending them to the monitor.
    void setSliderValues(const std::vector<unsigned char>& values);
    void fillPresets();

    std::unique_ptr<Ui::AdvancedEditorForm> m_ui;
    // Hue red to yellow, then saturation red to yellow: the order of the workflow's values.
    QList<GlintStyleSliderWidget*> m_sliders;
    QPixmap m_connectionImage;
    QPixmap m_testImage;
    ConnectionThread m_connectionThread;
    QList<QMetaObject::Connection> m_connections;
    std::vector<unsigned char> m_defaults;
    int m_selectedPreset = -1;
};
