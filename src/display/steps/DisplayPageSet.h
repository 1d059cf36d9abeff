#pragma once

#include <QObject>

#include <memory>

class AdcPageSource;
class PreCalPageSource;
class UniformityPageSource;
class DisplayDeviceFactory;
class DisplayModelFactory;
class FullScreenStackedWidget;
class QWidget;

// The display side's measuring machinery, one per program: the page models it
// registers with the display model factory, the full-screen page factory and
// the measuring sequence, and the step pages made over them.
class DisplayPageSet : public QObject
{
    Q_OBJECT

public:
    // Registers the display side's page models with the model factory.
    static void registerModels();

    explicit DisplayPageSet(DisplayModelFactory* models);
    ~DisplayPageSet() override;

    // The program's one set, while it exists; null otherwise.
    static DisplayPageSet* instance();

    QWidget* makeMeasurementPage(QWidget* parent);
    QWidget* makeProfilePage(QWidget* parent);
    DisplayDeviceFactory* deviceFactory() const { return m_devices.get(); }
    AdcPageSource* adcPages() const { return m_adcPages.get(); }
    PreCalPageSource* preCalPages() const { return m_preCalPages.get(); }
    UniformityPageSource* uniformityPages() const { return m_uniformityPages.get(); }
    FullScreenStackedWidget* sequence() const { return m_sequence.get(); }
    DisplayModelFactory* models() const { return m_models; }

private:
    DisplayModelFactory* m_models;
    std::unique_ptr<AdcPageSource> m_adcPages;
    std::unique_ptr<PreCalPageSource> m_preCalPages;
    std::unique_ptr<UniformityPageSource> m_uniformityPages;
    std::unique_ptr<DisplayDeviceFactory> m_devices;
    std::unique_ptr<FullScreenStackedWidget> m_sequence;
};
