#include "display/controller/AdcPageSource.h"

#include "display/controller/BaseDisplayController.h"
#include "display/controller/DisplayControllerFactory.h"
#include "display/controller/DisplayDDCPageModel.h"
#include "display/controller/DisplayDDCPageView.h"
#include "services/Customization.h"

namespace {

// Controllers live for the rest of the process once made, so their factory does too.
void installControllerFactory(DisplayProfileOptionsInfo* options)
{
    static DisplayControllerFactory* factory = new DisplayControllerFactory(options);
    if (!Customization::instance()->displayControllerProvider()) {
        Customization::instance()->setDisplayControllerProvider(factory);
    }
}

} // namespace

AdcPageSource::AdcPageSource(DisplayProfileOptionsInfo* options)
    : m_options(options), m_model(std::make_unique<DisplayDDCPageModel>(options))
{
    installControllerFactory(options);
}

AdcPageSource::~AdcPageSource() = default;

DisplayDDCPageView* AdcPageSource::page(BaseDisplayController*& listener)
{
    if (!m_page) {
        m_page = std::make_unique<DisplayDDCPageView>(m_model.get());
    }
    listener = Customization::instance()->currentDisplayController();
    m_model->setController(listener);
    return m_page.get();
}
