#pragma once

#include <memory>

class BaseDeviceView;
class BaseDisplayController;
class DisplayDDCPageModel;
class DisplayDDCPageView;
class DisplayModelFactory;
class DisplayProfileOptionsInfo;

// The automatic display control page of the measuring run, made once over
// the display model factory's page model, and the current display's
// controller it runs, looked up anew each time the page is handed out. It also installs the display side's
// controller factory in the customization, once per process.
class AdcPageSource
{
public:
    // Tells the display model factory how to make the page's model.
    static void registerModels();

    explicit AdcPageSource(DisplayModelFactory* models);
    ~AdcPageSource();

    // The page with the current display's controller given to its model; the controller is the
    // one that hears the instrument while the page runs, null when there is none.
    DisplayDDCPageView* page(BaseDisplayController*& listener);
    DisplayDDCPageModel* model() const { return m_model; }

private:
    DisplayDDCPageModel* m_model;
    std::unique_ptr<DisplayDDCPageView> m_page;
};
