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
class DisplayModelFactory;
class DisplayWhitePointModel;
class DisplayWhitePointView;

// The pages of the manual pre-calibration chain, one of each for the
// program; each page is made on first use for the instrument it is first
// asked with. Their models, and the pre-calibration models under them, are
// the display model factory's, so every page of a kind works on one model.
class PreCalPageSource
{
public:
    // Tells the display model factory how to make the pre-calibration models and the page models.
    static void registerModels();

    explicit PreCalPageSource(DisplayModelFactory* models);
    ~PreCalPageSource();

    BaseDeviceView* contrastClipTestPage(const std::string& instrument);
    BaseDeviceView* maxContrastPage();
    BaseDeviceView* preCalContrastPage(const std::string& instrument);
    BaseDeviceView* whitePointPage(const std::string& instrument);
    BaseDeviceView* preCalBrightnessPage(const std::string& instrument);
    // Drops the pages bound to an instrument, so the next run builds them for the new default one;
    // the maximum-contrast page reads no instrument of its own and stays.
    void dropInstrumentPages();

    DisplayContrastClipTestModel* clipTestModel() const { return m_clipTestModel; }
    DisplayWhitePointModel* whitePointModel() const { return m_whitePointModel; }
    DisplayMeasurePreCalContrastModel* contrastModel() const { return m_contrastPageModel; }
    DisplayMeasurePreCalBrightnessModel* brightnessModel() const { return m_brightnessPageModel; }

private:
    DisplayContrastClipTestModel* m_clipTestModel;
    DisplayMaxContrastPageModel* m_maxContrastModel;
    DisplayMeasurePreCalContrastModel* m_contrastPageModel;
    DisplayWhitePointModel* m_whitePointModel;
    DisplayMeasurePreCalBrightnessModel* m_brightnessPageModel;
    std::unique_ptr<DisplayContrastClipTestView> m_clipTestPage;
    std::unique_ptr<DisplayMaxContrastPageView> m_maxContrastPage;
    std::unique_ptr<DisplayMeasurePreCalContrastView> m_contrastPage;
    std::unique_ptr<DisplayWhitePointView> m_whitePointPage;
    std::unique_ptr<DisplayMeasurePreCalBrightnessView> m_brightnessPage;
};
