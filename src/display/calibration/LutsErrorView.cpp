/*
 * Fills a generated Qt form with the caller's message and the application name, and passes clicks
 * on the form's link to the shared link opener.
 */
#include "display/calibration/LutsErrorView.h"

#include "services/Customization.h"
#include "services/Utilities.h"
#include "ui_LutsErrorForm.h"

LutsErrorView::LutsErrorView(QWidget* parent, const QString& message)
    : QDialog(parent), m_ui(std::make_unique<Ui::LutsErrorForm>())
{
    m_ui->setupUi(this);
    m_ui->lblMsg->setText(message);
    setWindowTitle(Customization::instance()->applicationName());
}

// Defined here because destroying the form needs its full type, which the header only
// forward-declares.
LutsErrorView::~LutsErrorView() = default;

void LutsErrorView::on_lblUrl_linkActivated(const QString& link)
{
    Utilities::openLink(link);
}
