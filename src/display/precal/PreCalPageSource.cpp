/*
 * Tells the model factory how to build the pre-calibration models, and builds the matching pages
 * on demand. registerModels() has to run before a PreCalPageSource is constructed, because the
 * constructor fetches all five page models from the factory at once. Pages are made the first time
 * they are asked for and kept until they are dropped or this object is destroyed; the models
 * outlast a dropped page.
 */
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
#include "display/workflow/DisplayModelFactory.h"

namespace {

// The instrument counts only when the page is made: a later call with another name returns the
// existing page, still bound to the first one. dropInstrumentPages() has to come in between to
// change it.
template <class View, class Model>
View* made(std::unique_ptr<View>& page, Model* model, const std::string& instrument)
{
    if (!page) {
        page = std::make_unique<View>(model, instrument);
    }
    return page.get();
}

} // namespace

void PreCalPageSource::registerModels()
{
    using F = DisplayModelFactory;
    // A shared_ptr to void still deletes the object as the type it was made with. The compiler no
    // longer knows that type, though, so the one named in a preCalModel call has to match the one
    // made here.
    F::registerPreCalModel(F::PreCalModel::Contrast, [](F&) -> std::shared_ptr<void> {
        return std::make_shared<PreCalContrastModel>();
    });
    F::registerPreCalModel(F::PreCalModel::Brightness, [](F& f) -> std::shared_ptr<void> {
        return std::make_shared<PreCalBrightnessModel>(f.getDisplayProfileOptionsInfo());
    });
    F::registerPreCalModel(F::PreCalModel::WhitePoint, [](F& f) -> std::shared_ptr<void> {
        return std::make_shared<PreCalWhitePointModel>(f.getDisplayProfileOptionsInfo());
    });
    F::registerCachedModel(F::CachedModel::MaxContrastPage, [](F& f) -> QObject* {
        return new DisplayMaxContrastPageModel(f.getDisplayProfileOptionsInfo());
    });
    // The clip test and the contrast page share the factory's one contrast model.
    F::registerCachedModel(F::CachedModel::ContrastClipTest, [](F& f) -> QObject* {
        return new DisplayContrastClipTestModel(f.getDisplayProfileOptionsInfo(),
                                                f.preCalModel<PreCalContrastModel>(F::PreCalModel::Contrast));
    });
    F::registerCachedModel(F::CachedModel::MeasurePreCalContrast, [](F& f) -> QObject* {
        return new DisplayMeasurePreCalContrastModel(
            f.getDisplayProfileOptionsInfo(), f.preCalModel<PreCalContrastModel>(F::PreCalModel::Contrast));
    });
    F::registerCachedModel(F::CachedModel::WhitePoint, [](F& f) -> QObject* {
        return new DisplayWhitePointModel(f.getDisplayProfileOptionsInfo(),
                                          f.preCalModel<PreCalWhitePointModel>(F::PreCalModel::WhitePoint));
    });
    F::registerCachedModel(F::CachedModel::MeasurePreCalBrightness, [](F& f) -> QObject* {
        return new DisplayMeasurePreCalBrightnessModel(f.getDisplayProfileOptionsInfo(),
                                                       f.getPreCalBrightnessModel<PreCalBrightnessModel>());
    });
}

// The casts are unchecked, so each has to name the class that registerModels() makes for that
// page. The pointers are borrowed and not deleted here.
PreCalPageSource::PreCalPageSource(DisplayModelFactory* models)
    : m_clipTestModel(static_cast<DisplayContrastClipTestModel*>(models->getDisplayContrastClipTestModel())),
      m_maxContrastModel(static_cast<DisplayMaxContrastPageModel*>(models->getDisplayMaxContrastPageModel())),
      m_contrastPageModel(
          static_cast<DisplayMeasurePreCalContrastModel*>(models->getDisplayMeasurePreCalContrastModel())),
      m_whitePointModel(static_cast<DisplayWhitePointModel*>(models->getDisplayWhitePointModel())),
      m_brightnessPageModel(
          static_cast<DisplayMeasurePreCalBrightnessModel*>(models->getDisplayMeasurePreCalBrightnessModel()))
{
}

// Defined here, where the view classes are complete; unique_ptr could not delete them from the
// header, which only declares their names.
PreCalPageSource::~PreCalPageSource() = default;

BaseDeviceView* PreCalPageSource::contrastClipTestPage(const std::string& instrument)
{
    return made(m_clipTestPage, m_clipTestModel, instrument);
}

BaseDeviceView* PreCalPageSource::maxContrastPage()
{
    // made() does not fit, as this page is constructed without an instrument.
    if (!m_maxContrastPage) {
        m_maxContrastPage = std::make_unique<DisplayMaxContrastPageView>(m_maxContrastModel);
    }
    return m_maxContrastPage.get();
}

BaseDeviceView* PreCalPageSource::preCalContrastPage(const std::string& instrument)
{
    return made(m_contrastPage, m_contrastPageModel, instrument);
}

BaseDeviceView* PreCalPageSource::whitePointPage(const std::string& instrument)
{
    return made(m_whitePointPage, m_whitePointModel, instrument);
}

BaseDeviceView* PreCalPageSource::preCalBrightnessPage(const std::string& instrument)
{
    return made(m_brightnessPage, m_brightnessPageModel, instrument);
}

// Deletes the pages at once, so pointers handed out earlier for these four become invalid. The
// next request builds a new page on the same model, with whatever state that model still holds.
void PreCalPageSource::dropInstrumentPages()
{
    m_clipTestPage.reset();
    m_contrastPage.reset();
    m_whitePointPage.reset();
    m_brightnessPage.reset();
}
