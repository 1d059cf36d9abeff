/*
 * Chooses, builds and keeps the page for each step of a display measurement and routes instrument
 * callbacks to one listener. State callbacks keep m_ready up to date, and
 * findDefaultDeviceController() searches that list for the instrument set in the settings. The
 * page methods use the kind and name it finds to pick a page, then store it in m_currentPage,
 * which the callbacks forward to. That pointer owns nothing, so it has to be cleared before the
 * page behind it is destroyed. Asking for a page therefore also redirects the readings, even if
 * the caller never shows it.
 */
#include "display/steps/DisplayDeviceFactory.h"

#include "display/controller/AdcPageSource.h"
#include "display/controller/BaseDisplayController.h"
#include "display/controller/DisplayDDCPageView.h"
#include "display/pages/DisplayInstructionPageModel.h"
#include "display/pages/DisplayMeasureTestPatchesView.h"
#include "display/pages/DisplayProjectorAngleFinderPageView.h"
#include "display/pages/LumettoDisplayAmbientPageView.h"
#include "display/pages/LumettoDisplayFlarePageView.h"
#include "display/pages/LumettoDisplayInstructionAmbientView.h"
#include "display/pages/LumettoDisplayInstructionPageView.h"
#include "display/pages/LumettoDisplayMeasureTestPatchesView.h"
#include "display/pages/LumettoDisplayProjectorAngleFinderPageView.h"
#include "display/pages/OculanDisplayAmbientPageView.h"
#include "display/pages/OculanDisplayFlarePageView.h"
#include "display/pages/OculanDisplayInstructionPageView.h"
#include "display/pages/TavikDisplayFlarePageView.h"
#include "display/pages/TavikDisplayInstructionPageView.h"
#include "display/precal/PreCalPageSource.h"
#include "display/qa/run/DisplayMeasureQAPatchesView.h"
#include "display/uniformity/fullscreen/DisplayUniformityPageView.h"
#include "display/uniformity/fullscreen/UniformityPageSource.h"

#include "CorvaneDevice.h"
#include "devices/DeviceController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "workflow/WorkflowModel.h"

#include <algorithm>

namespace {

// Both spectrophotometer generations have been filed under this kind as well.
constexpr int kSecondOculanKind = 1;

} // namespace

// The models are kept as plain pointers and must outlive the factory. Flare, ambient and angle
// finder models may be null, in which case their page methods return null; the instruction model
// is used unchecked. The first connection joins two shared objects and not this one, so it is made
// unique: a second factory must not make the customization react twice to one change.
DisplayDeviceFactory::DisplayDeviceFactory(DisplayMeasureTestPatchesModel* testPatchesModel,
                                           DisplayInstructionPageModel* instructionModel,
                                           DisplayFlarePageModel* flareModel,
                                           DisplayAmbientPageModel* ambientModel,
                                           DisplayProjectorAngleFinderPageModel* angleFinderModel)
    : m_testPatchesModel(testPatchesModel), m_instructionModel(instructionModel), m_flareModel(flareModel),
      m_ambientModel(ambientModel), m_angleFinderModel(angleFinderModel)
{
    // The customization's display controllers drive the instrument by name: they are made anew for the
    // new instrument before the pages are dropped, so the next pages meet controllers of the new one.
    connect(DeviceSettings::instance(), &DeviceSettings::sgDefaultDisplayDeviceChanged,
            Customization::instance(), &Customization::onDefaultDisplayDeviceChanged, Qt::UniqueConnection);
    // Slots of one signal run in the order they were connected, so this connection has to stay
    // after the one to the customization.
    connect(DeviceSettings::instance(), &DeviceSettings::sgDefaultDisplayDeviceChanged, this,
            &DisplayDeviceFactory::onDefaultDisplayDeviceChanged);
    // Registering alone puts nothing into m_ready; a controller enters it when
    // deviceControllerDidChangeState() reports state 1.
    for (CorvaneDevice::DeviceController* controller : displayControllers()) {
        controller->addListener(this);
    }
}

DisplayDeviceFactory::~DisplayDeviceFactory()
{
    // The controllers keep a pointer to this listener, so it has to be withdrawn from each before
    // the object goes.
    for (CorvaneDevice::DeviceController* controller : displayControllers()) {
        controller->removeListener(this);
    }
}

std::vector<CorvaneDevice::DeviceController*> DisplayDeviceFactory::displayControllers()
{
    std::vector<CorvaneDevice::DeviceController*> found;
    for (KcStringRef identifier : {kKcDeviceIdentifierOculan, kKcDeviceIdentifierVistrel3,
                                   kKcDeviceIdentifierTintorra, kKcDeviceIdentifierColorTavik}) {
        // A name without a controller is left out, so callers can use the entries without a null
        // test.
        if (auto* controller =
                CorvaneDevice::DeviceController::controllerForName(KcStringGetCString(identifier))) {
            found.push_back(controller);
        }
    }
    return found;
}

// Returns true when the default instrument is among the ready ones. The kind is written in either
// case, but the identifier only on success, so callers must not use it after false.
bool DisplayDeviceFactory::findDefaultDeviceController(int& kind, std::string& identifier) const
{
    DeviceSettings* settings = DeviceSettings::instance();
    kind = settings->displayDeviceType();
    const std::string wanted = settings->displayDeviceSdkName().toStdString();
    const std::string tintorra = KcStringGetCString(kKcDeviceIdentifierTintorra);
    const std::string colorTavik = KcStringGetCString(kKcDeviceIdentifierColorTavik);
    for (CorvaneDevice::DeviceController* controller : m_ready) {
        const std::string name = controller->modelName();
        // A ready ColorTavik also serves when Tintorra is the one set, but not the other way
        // round. The identifier returned is the name of the controller found, not the one wanted,
        // so the page is built for the instrument that is really there.
        if (name == wanted || (wanted == tintorra && name == colorTavik)) {
            identifier = name;
            return true;
        }
    }
    return false;
}

BaseDeviceView* DisplayDeviceFactory::instructionPageView()
{
    int kind = -1;
    std::string identifier;
    if (!findDefaultDeviceController(kind, identifier)) {
        return nullptr;
    }
    if (kind == DeviceSettings::OculanKind || kind == kSecondOculanKind ||
        kind == DeviceSettings::VistrelKind) {
        // The reference points into the map, where a missing kind gets an empty slot first;
        // filling page therefore stores it for the next run. The identifier is handed over only
        // when the page is made.
        std::unique_ptr<DisplayInstructionPageView>& page = m_instructionPages[kind];
        if (!page && kind == DeviceSettings::VistrelKind) {
            page = std::make_unique<LumettoDisplayInstructionPageView>(m_instructionModel, identifier);
        } else if (!page) {
            page = std::make_unique<OculanDisplayInstructionPageView>(m_instructionModel, identifier);
        }
        m_currentPage = page.get();
        return page.get();
    }
    // The kinds with kept pages have returned above, so this leaves the two dial kinds and refuses
    // everything else with a log entry.
    if (kind != DeviceSettings::ColorTavikKind && kind != DeviceSettings::TintorraKind) {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported display device."));
        m_currentPage = nullptr;
        return nullptr;
    }
    // The dial page is made anew for every run, so it starts from the instrument's present dial.
    m_currentPage = nullptr;
    // The assignment builds the new page first and then destroys the old one. m_currentPage was
    // cleared beforehand so that no callback can reach the old page in between.
    m_tavikInstructionPage =
        std::make_unique<TavikDisplayInstructionPageView>(m_instructionModel, identifier);
    m_currentPage = m_tavikInstructionPage.get();
    return m_tavikInstructionPage.get();
}

BaseDeviceView* DisplayDeviceFactory::measureTestPatchesView()
{
    int kind = -1;
    std::string identifier;
    if (!findDefaultDeviceController(kind, identifier)) {
        return nullptr;
    }
    const bool colorimeter = kind == DeviceSettings::VistrelKind;
    // There are just two slots here: one for VistrelKind and one shared by all other kinds, unlike
    // the maps that keep a page per kind.
    std::unique_ptr<DisplayMeasureTestPatchesView>& page =
        colorimeter ? m_lumettoTestPatchesPage : m_testPatchesPage;
    if (!page && colorimeter) {
        page =
            std::make_unique<LumettoDisplayMeasureTestPatchesView>(m_testPatchesModel, nullptr, identifier);
    } else if (!page) {
        page = std::make_unique<DisplayMeasureTestPatchesView>(m_testPatchesModel, nullptr, identifier);
    }
    m_currentPage = page.get();
    return page.get();
}

void DisplayDeviceFactory::setStoreNativeLuminance(bool store)
{
    // The flag goes to the model that all instruction pages are built on, so no page has to exist
    // yet.
    m_instructionModel->setStoreNativeLuminance(store);
}

// Needs the page source and at least one ready instrument, not necessarily the default one. The
// listener is cleared first, so a refusal leaves nobody listening.
BaseDeviceView* DisplayDeviceFactory::ddcPageView()
{
    m_currentPage = nullptr;
    if (!m_adcPages || m_ready.empty()) {
        return nullptr;
    }
    // While the page runs, the instrument's readings go to the display's controller.
    BaseDisplayController* controller = nullptr;
    // The call supplies both the view to show and the controller that is to listen. From here
    // currentPage() is that controller and not the returned view, so the two must not be compared.
    BaseDeviceView* page = m_adcPages->page(controller);
    m_currentPage = controller;
    return page;
}

// Shared path of the pre-calibration steps: the caller passes the member function of the page
// source to call, and this method adds the checks and the identifier. The source keeps the pages,
// so only the pointer is held here. A null from the source is passed on and leaves no listener.
BaseDeviceView*
DisplayDeviceFactory::preCalPage(BaseDeviceView* (PreCalPageSource::*page)(const std::string&))
{
    m_currentPage = nullptr;
    int kind = -1;
    std::string identifier;
    if (m_preCalPages && findDefaultDeviceController(kind, identifier)) {
        m_currentPage = (m_preCalPages->*page)(identifier);
    }
    return m_currentPage;
}

BaseDeviceView* DisplayDeviceFactory::contrastClipTestView()
{
    return preCalPage(&PreCalPageSource::contrastClipTestPage);
}

// The page needs no particular instrument, but one must be ready to read the display.
BaseDeviceView* DisplayDeviceFactory::maxContrastPageView()
{
    // The page takes no identifier, so the default instrument is not looked up; any ready one will
    // do.
    m_currentPage = m_preCalPages && !m_ready.empty() ? m_preCalPages->maxContrastPage() : nullptr;
    return m_currentPage;
}

BaseDeviceView* DisplayDeviceFactory::preCalContrastView()
{
    return preCalPage(&PreCalPageSource::preCalContrastPage);
}

BaseDeviceView* DisplayDeviceFactory::whitePointView()
{
    return preCalPage(&PreCalPageSource::whitePointPage);
}

BaseDeviceView* DisplayDeviceFactory::preCalBrightnessView()
{
    return preCalPage(&PreCalPageSource::preCalBrightnessPage);
}

BaseDeviceView* DisplayDeviceFactory::flarePageView()
{
    int kind = -1;
    std::string identifier;
    if (!m_flareModel || !findDefaultDeviceController(kind, identifier)) {
        return clearedPage();
    }
    // Pages are kept by kind, so the two dial kinds each get a page of their own although the
    // class is the same.
    std::unique_ptr<DisplayFlarePageView>& page = m_flarePages[kind];
    if (!page) {
        switch (kind) {
        case DeviceSettings::ColorTavikKind:
        case DeviceSettings::TintorraKind:
            page = std::make_unique<TavikDisplayFlarePageView>(m_flareModel, nullptr, identifier);
            break;
        case DeviceSettings::VistrelKind:
            page = std::make_unique<LumettoDisplayFlarePageView>(m_flareModel, nullptr, identifier);
            break;
        // Any kind not named above gets this page, which includes kSecondOculanKind; no kind is
        // refused here, unlike in instructionPageView().
        default:
            page = std::make_unique<OculanDisplayFlarePageView>(m_flareModel, nullptr, identifier);
            break;
        }
    }
    m_currentPage = page.get();
    return page.get();
}

// Only the instruments with an ambient mode have the page.
BaseDeviceView* DisplayDeviceFactory::ambientPageView()
{
    int kind = -1;
    std::string identifier;
    // The kind is tested before the map is touched, so an unsupported kind never leaves an empty
    // slot behind.
    if (!m_ambientModel || !findDefaultDeviceController(kind, identifier) ||
        (kind != DeviceSettings::OculanKind && kind != kSecondOculanKind &&
         kind != DeviceSettings::VistrelKind)) {
        return clearedPage();
    }
    std::unique_ptr<DisplayAmbientPageView>& page = m_ambientPages[kind];
    if (!page && kind == DeviceSettings::VistrelKind) {
        page = std::make_unique<LumettoDisplayAmbientPageView>(m_ambientModel, identifier);
    } else if (!page) {
        page = std::make_unique<OculanDisplayAmbientPageView>(m_ambientModel, identifier);
    }
    m_currentPage = page.get();
    return page.get();
}

BaseDeviceView* DisplayDeviceFactory::projectorAngleFinderView()
{
    int kind = -1;
    std::string identifier;
    if (!m_angleFinderModel || !findDefaultDeviceController(kind, identifier)) {
        return clearedPage();
    }
    std::unique_ptr<DisplayProjectorAngleFinderPageView>& page = m_angleFinderPages[kind];
    // VistrelKind has its own variant and every other kind uses the base page, so a new kind works
    // here without a change.
    if (!page && kind == DeviceSettings::VistrelKind) {
        page = std::make_unique<LumettoDisplayProjectorAngleFinderPageView>(m_angleFinderModel, identifier);
    } else if (!page) {
        page = std::make_unique<DisplayProjectorAngleFinderPageView>(m_angleFinderModel, identifier);
    }
    m_currentPage = page.get();
    return page.get();
}

// Only a display profile made with the colorimeter ends with its diffuser sent back over the lens.
BaseDeviceView* DisplayDeviceFactory::diffuserInstructionPage()
{
    int kind = -1;
    std::string identifier;
    // The workflow type is read on each call, so the same instrument may get the page in one run
    // and null in the next.
    const int type = int(WorkflowModel::workflowType());
    if (!findDefaultDeviceController(kind, identifier) || kind != DeviceSettings::VistrelKind ||
        (type != 1 && type != 3)) {
        return clearedPage();
    }
    // A single pointer is enough, since only VistrelKind gets past the test above.
    if (!m_diffuserPage) {
        m_diffuserPage =
            std::make_unique<LumettoDisplayInstructionAmbientView>(m_instructionModel, identifier);
    }
    m_currentPage = m_diffuserPage.get();
    return m_diffuserPage.get();
}

BaseDeviceView* DisplayDeviceFactory::uniformityPageView()
{
    int kind = -1;
    std::string identifier;
    if (!m_uniformityPages || !findDefaultDeviceController(kind, identifier)) {
        return clearedPage();
    }
    // The page source chooses the variant and keeps it; a null result also clears the listener.
    m_currentPage = m_uniformityPages->page(kind, identifier);
    return m_currentPage;
}

bool DisplayDeviceFactory::measureWhiteLuminance()
{
    // Going through measureTestPatchesView() makes the page if needed and turns it into the
    // listener before the measurement starts; otherwise the readings would go to the page used
    // before. The cast gives null when there is no page, and nothing is started then.
    auto* page = dynamic_cast<DisplayMeasureTestPatchesView*>(measureTestPatchesView());
    if (!page) {
        return false;
    }
    page->startWhiteAndBlackPoint();
    return true;
}

bool DisplayDeviceFactory::uniformityRestartWanted() const
{
    // Without a page source the answer is false.
    return m_uniformityPages && m_uniformityPages->restartWanted();
}

// One QA patch page serves every instrument; it measures with the default one of its first run.
BaseDeviceView* DisplayDeviceFactory::qaPatchesView()
{
    int kind = -1;
    std::string identifier;
    if (!m_qaPatchesModel || !findDefaultDeviceController(kind, identifier)) {
        return clearedPage();
    }
    // The page is reset when the default instrument changes, so the next call builds it again with
    // the new identifier.
    if (!m_qaPatchesPage) {
        m_qaPatchesPage = std::make_unique<DisplayMeasureQAPatchesView>(m_qaPatchesModel, identifier);
    }
    m_currentPage = m_qaPatchesPage.get();
    return m_qaPatchesPage.get();
}

// A page that could not be handed out leaves no earlier page listening: the instrument's callbacks must
// not reach a page that is no longer on screen.
BaseDeviceView* DisplayDeviceFactory::clearedPage()
{
    m_currentPage = nullptr;
    return nullptr;
}

// The pages made for the previous instrument would go on measuring with it. The dial's flare page
// and the pages kept per kind or remade per run are bound to the kind, not to the instrument, and stay.
void DisplayDeviceFactory::onDefaultDisplayDeviceChanged()
{
    // The listener goes first, because the page it points to may be among those destroyed below.
    // Page pointers handed out earlier for these steps are invalid afterwards and have to be asked
    // for again.
    m_currentPage = nullptr;
    if (m_preCalPages) {
        m_preCalPages->dropInstrumentPages();
    }
    m_angleFinderPages.clear();
    // Erasing by kind, instead of clearing the map, is what spares the flare pages of the two dial
    // kinds. A kind without a page is simply passed over.
    for (int kind : {int(DeviceSettings::OculanKind), kSecondOculanKind, int(DeviceSettings::VistrelKind)}) {
        m_flarePages.erase(kind);
    }
    m_ambientPages.clear();
    m_qaPatchesPage.reset();
}

void DisplayDeviceFactory::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller,
                                                          int state)
{
    // State 1 adds the controller and state 0 removes it; other states leave the list alone. The
    // search prevents duplicates: two reports of state 1 in a row give one entry, so a single
    // state 0 is enough to take it out.
    auto listed = std::find(m_ready.begin(), m_ready.end(), controller);
    if (state == 0 && listed != m_ready.end()) {
        m_ready.erase(listed);
    } else if (state == 1 && listed == m_ready.end()) {
        m_ready.push_back(controller);
    }
    // The list is brought up to date before the page hears of the change, so a lookup made from
    // its handler already sees the new state. All states are passed on, including those the list
    // ignores.
    if (m_currentPage) {
        m_currentPage->deviceControllerDidChangeState(controller, state);
    }
}

void DisplayDeviceFactory::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    // Readings are not filtered by instrument: those of every display controller go to the current
    // page, with the controller as argument to tell them apart. Without a page they are dropped,
    // not kept for the next one.
    if (m_currentPage) {
        m_currentPage->deviceControllerDidReceiveMeasurement(controller, list);
    }
}

void DisplayDeviceFactory::deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController* controller)
{
    if (m_currentPage) {
        m_currentPage->deviceControllerDidBeginCalibration(controller);
    }
}

void DisplayDeviceFactory::deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController* controller,
                                                                bool fromButton, int errorCode)
{
    // The error code is passed on as it came, so judging whether the calibration succeeded is left
    // to the page.
    if (m_currentPage) {
        m_currentPage->deviceControllerDidFinishCalibration(controller, fromButton, errorCode);
    }
}

void DisplayDeviceFactory::deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                                         const std::string& mode)
{
    if (m_currentPage) {
        m_currentPage->deviceControllerDidChangeMode(controller, mode);
    }
}

void DisplayDeviceFactory::deviceControllerDidChangeCalibrationStatus(
    CorvaneDevice::DeviceController* controller, int status)
{
    if (m_currentPage) {
        m_currentPage->deviceControllerDidChangeCalibrationStatus(controller, status);
    }
}

void DisplayDeviceFactory::deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode)
{
    // A failure does not change m_ready; only a state callback takes a controller out of it.
    if (m_currentPage) {
        m_currentPage->deviceControllerDidFail(controller, errorCode);
    }
}

void DisplayDeviceFactory::deviceControllerDidUpdate(CorvaneDevice::DeviceController* controller)
{
    if (m_currentPage) {
        m_currentPage->deviceControllerDidUpdate(controller);
    }
}

void DisplayDeviceFactory::deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController* controller,
                                                               bool fromButton)
{
    // fromButton goes along unchanged, and a measurement is forwarded whichever way it was begun.
    if (m_currentPage) {
        m_currentPage->deviceControllerDidBeginMeasurement(controller, fromButton);
    }
}
