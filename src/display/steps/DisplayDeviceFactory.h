#pragma once

#include "devices/OculanDeviceControllerListener.h"
#include "display/steps/FullScreenPageSource.h"

#include <QObject>

#include <map>
#include <memory>
#include <string>
#include <vector>

class AdcPageSource;
class PreCalPageSource;
class UniformityPageSource;
class BaseDeviceView;
class DisplayAmbientPageModel;
class DisplayAmbientPageView;
class DisplayFlarePageModel;
class DisplayFlarePageView;
class DisplayProjectorAngleFinderPageModel;
class DisplayProjectorAngleFinderPageView;
class DisplayInstructionPageModel;
class DisplayInstructionPageView;
class DisplayMeasureTestPatchesModel;
class DisplayMeasureTestPatchesView;
class DisplayMeasureQAPatchesModel;
class DisplayMeasureQAPatchesView;

// Hands out the full-screen pages of a measuring run, each the variant that
// fits the default display instrument, made on first use and kept for later
// runs. It also stands between the instruments and the pages: it listens to
// every display instrument and passes what it hears to the page handed out
// last, so only that page measures.
class DisplayDeviceFactory : public QObject,
                             public FullScreenPageSource,
                             public CorvaneDevice::OculanDeviceControllerListener
{
    Q_OBJECT

public:
    DisplayDeviceFactory(DisplayMeasureTestPatchesModel* testPatchesModel,
                         DisplayInstructionPageModel* instructionModel,
                         DisplayFlarePageModel* flareModel = nullptr,
                         DisplayAmbientPageModel* ambientModel = nullptr,
                         DisplayProjectorAngleFinderPageModel* angleFinderModel = nullptr);
    ~DisplayDeviceFactory() override;

    BaseDeviceView* instructionPageView() override;
    BaseDeviceView* measureTestPatchesView() override;
    BaseDeviceView* ambientPageView() override;
    BaseDeviceView* flarePageView() override;
    BaseDeviceView* uniformityPageView() override;
    BaseDeviceView* ddcPageView() override;
    BaseDeviceView* contrastClipTestView() override;
    BaseDeviceView* maxContrastPageView() override;
    BaseDeviceView* preCalContrastView() override;
    BaseDeviceView* whitePointView() override;
    BaseDeviceView* preCalBrightnessView() override;
    BaseDeviceView* projectorAngleFinderView() override;
    BaseDeviceView* qaPatchesView() override;
    BaseDeviceView* diffuserInstructionPage() override;
    void setStoreNativeLuminance(bool store) override;
    bool measureWhiteLuminance() override;
    bool uniformityRestartWanted() const override;

    // The automatic display control page comes from the controller side, which lives above.
    void setAdcPages(AdcPageSource* pages) { m_adcPages = pages; }
    // So do the pages of the manual pre-calibration chain.
    void setPreCalPages(PreCalPageSource* pages) { m_preCalPages = pages; }
    // And so does the uniformity page.
    void setUniformityPages(UniformityPageSource* pages) { m_uniformityPages = pages; }
    // The QA patch page measures over the QA run's loop.
    void setQAPatchesModel(DisplayMeasureQAPatchesModel* model) { m_qaPatchesModel = model; }

    bool findDefaultDeviceController(int& kind, std::string& identifier) const;
    BaseDeviceView* currentPage() const override { return m_currentPage; }
    void clearCurrentPage() override { m_currentPage = nullptr; }
    const std::vector<CorvaneDevice::DeviceController*>& readyControllers() const { return m_ready; }

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController* controller, bool fromButton,
                                              int errorCode) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController* controller,
                                                    int status) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;
    void deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController*,
                                             const std::map<std::string, std::string>&) override
    {
    }
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController* controller,
                                             bool fromButton) override;

public slots:
    void onDefaultDisplayDeviceChanged();

private:
    BaseDeviceView* clearedPage();
    // The chain page for the default instrument, made the page that hears it.
    BaseDeviceView* preCalPage(BaseDeviceView* (PreCalPageSource::*page)(const std::string&));
    static std::vector<CorvaneDevice::DeviceController*> displayControllers();

    DisplayMeasureTestPatchesModel* m_testPatchesModel;
    DisplayInstructionPageModel* m_instructionModel;
    std::unique_ptr<DisplayInstructionPageView> m_tavikInstructionPage;
    // The spectrophotometer's and the colorimeter's pages, kept for later runs.
    std::map<int, std::unique_ptr<DisplayInstructionPageView>> m_instructionPages;
    std::unique_ptr<DisplayInstructionPageView> m_diffuserPage;
    std::unique_ptr<DisplayMeasureTestPatchesView> m_testPatchesPage;
    std::unique_ptr<DisplayMeasureTestPatchesView> m_lumettoTestPatchesPage;
    DisplayFlarePageModel* m_flareModel;
    // One flare page per instrument kind, kept for later runs.
    std::map<int, std::unique_ptr<DisplayFlarePageView>> m_flarePages;
    DisplayAmbientPageModel* m_ambientModel;
    std::map<int, std::unique_ptr<DisplayAmbientPageView>> m_ambientPages;
    DisplayProjectorAngleFinderPageModel* m_angleFinderModel;
    std::map<int, std::unique_ptr<DisplayProjectorAngleFinderPageView>> m_angleFinderPages;
    std::vector<CorvaneDevice::DeviceController*> m_ready;
    BaseDeviceView* m_currentPage = nullptr;
    AdcPageSource* m_adcPages = nullptr;
    PreCalPageSource* m_preCalPages = nullptr;
    UniformityPageSource* m_uniformityPages = nullptr;
    DisplayMeasureQAPatchesModel* m_qaPatchesModel = nullptr;
    std::unique_ptr<DisplayMeasureQAPatchesView> m_qaPatchesPage;
};
