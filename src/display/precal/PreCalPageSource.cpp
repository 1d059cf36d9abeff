#include "display/precal/PreCalPageSource.h"

#include "display/precal/DisplayContrastClipTestModel.h"
#include "display/precal/DisplayContrastClipTestView.h"
#include "display/precal/DisplayMaxContrastPageModel.h"
#include "display/precal/DisplayMaxContrastPageView.h"
#include "display/precal/DisplayMeasurePreCalBrightnessModel.h"
#include "display/precal/DisplayMeasurePreCalBrightnessView.h"
#include "display/precal/DisplayMeasurePreCalContrastModel.h"
#include "display/precal/DisplayMeasurePreCalContrastView.h"
#include "display/precal/DisplayWhitePointModel.h"
#include "display/precal/DisplayWhitePointView.h"
#include "display/precal/PreCalBrightnessModel.h"
#include "display/precal/PreCalContrastModel.h"
#include "display/precal/PreCalWhitePointModel.h"

namespace {

template <class View, class Model>
View* made(std::unique_ptr<View>& page, Model* model, const std::string& instrument)
{
    if (!page) {
        page = std::make_unique<View>(model, instrument);
    }
    return page.get();
}

} // namespace

PreCalPageSource::PreCalPageSource(DisplayProfileOptionsInfo* options)
    : m_contrast(std::make_unique<PreCalContrastModel>()),
      m_brightness(std::make_unique<PreCalBrightnessModel>(options)),
      m_whitePoint(std::make_unique<PreCalWhitePointModel>(options)),
      m_clipTestModel(std::make_unique<DisplayContrastClipTestModel>(options)),
      m_maxContrastModel(std::make_unique<DisplayMaxContrastPageModel>(options)),
      m_contrastPageModel(std::make_unique<DisplayMeasurePreCalContrastModel>(options, m_contrast.get())),
      m_whitePointModel(std::make_unique<DisplayWhitePointModel>(options, m_whitePoint.get())),
      m_brightnessPageModel(
          std::make_unique<DisplayMeasurePreCalBrightnessModel>(options, m_brightness.get()))
{
}

PreCalPageSource::~PreCalPageSource() = default;

BaseDeviceView* PreCalPageSource::contrastClipTestPage(const std::string& instrument)
{
    return made(m_clipTestPage, m_clipTestModel.get(), instrument);
}

BaseDeviceView* PreCalPageSource::maxContrastPage()
{
    if (!m_maxContrastPage) {
        m_maxContrastPage = std::make_unique<DisplayMaxContrastPageView>(m_maxContrastModel.get());
    }
    return m_maxContrastPage.get();
}

BaseDeviceView* PreCalPageSource::preCalContrastPage(const std::string& instrument)
{
    return made(m_contrastPage, m_contrastPageModel.get(), instrument);
}

BaseDeviceView* PreCalPageSource::whitePointPage(const std::string& instrument)
{
    return made(m_whitePointPage, m_whitePointModel.get(), instrument);
}

BaseDeviceView* PreCalPageSource::preCalBrightnessPage(const std::string& instrument)
{
    return made(m_brightnessPage, m_brightnessPageModel.get(), instrument);
}

void PreCalPageSource::dropInstrumentPages()
{
    m_clipTestPage.reset();
    m_contrastPage.reset();
    m_whitePointPage.reset();
    m_brightnessPage.reset();
}
