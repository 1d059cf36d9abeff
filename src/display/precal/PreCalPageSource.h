#pragma once

#include <memory>
#include <string>

class BaseDeviceView;
class DisplayContrastClipTestModel;
class DisplayContrastClipTestView;
class DisplayMaxContrastPageModel;
class DisplayMaxContrastPageView;
class DisplayMeasurePreCalBrightnessModel;
class DisplayMeasurePreCalBrightnessView;
class DisplayMeasurePreCalContrastModel;
class DisplayMeasurePreCalContrastView;
class DisplayProfileOptionsInfo;
class DisplayWhitePointModel;
class DisplayWhitePointView;
class PreCalBrightnessModel;
class PreCalContrastModel;
class PreCalWhitePointModel;

// The pages of the manual pre-calibration chain and the models under them,
// one of each for the program; each page is made on first use for the
// instrument it is first asked with.
class PreCalPageSource
{
public:
    explicit PreCalPageSource(DisplayProfileOptionsInfo* options);
    ~PreCalPageSource();

    BaseDeviceView* contrastClipTestPage(const std::string& instrument);
    BaseDeviceView* maxContrastPage();
    BaseDeviceView* preCalContrastPage(const std::string& instrument);
    BaseDeviceView* whitePointPage(const std::string& instrument);
    BaseDeviceView* preCalBrightnessPage(const std::string& instrument);
    // Drops the pages bound to an instrument, so the next run builds them for the new default one;
    // the maximum-contrast page reads no instrument of its own and stays.
    void dropInstrumentPages();

    DisplayContrastClipTestModel* clipTestModel() const { return m_clipTestModel.get(); }
    DisplayWhitePointModel* whitePointModel() const { return m_whitePointModel.get(); }
    DisplayMeasurePreCalContrastModel* contrastModel() const { return m_contrastPageModel.get(); }
    DisplayMeasurePreCalBrightnessModel* brightnessModel() const { return m_brightnessPageModel.get(); }

private:
    std::unique_ptr<PreCalContrastModel> m_contrast;
    std::unique_ptr<PreCalBrightnessModel> m_brightness;
    std::unique_ptr<PreCalWhitePointModel> m_whitePoint;
    std::unique_ptr<DisplayContrastClipTestModel> m_clipTestModel;
    std::unique_ptr<DisplayMaxContrastPageModel> m_maxContrastModel;
    std::unique_ptr<DisplayMeasurePreCalContrastModel> m_contrastPageModel;
    std::unique_ptr<DisplayWhitePointModel> m_whitePointModel;
    std::unique_ptr<DisplayMeasurePreCalBrightnessModel> m_brightnessPageModel;
    std::unique_ptr<DisplayContrastClipTestView> m_clipTestPage;
    std::unique_ptr<DisplayMaxContrastPageView> m_maxContrastPage;
    std::unique_ptr<DisplayMeasurePreCalContrastView> m_contrastPage;
    std::unique_ptr<DisplayWhitePointView> m_whitePointPage;
    std::unique_ptr<DisplayMeasurePreCalBrightnessView> m_brightnessPage;
};
