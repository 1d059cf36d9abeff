#include "display/optionspages/RGBPrimariesWidget.h"

#include "ui_RGBPrimariesWidget.h"

#include "colour/UVPrimeColorValue.h"
#include "records/display/options/RGBPrimaries.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"

#include <cmath>

namespace {

// AdobeRGB's primaries stand for the custom editors until the user enters others.
constexpr std::array<double, 6> kDefaultXy = {0.64, 0.33, 0.21, 0.71, 0.15, 0.06};
// Editor values are single precision: a value this close to its default is the default.
constexpr double kDefaultTolerance = 0.001;

bool xyToUvPrime(double x, double y, double& u, double& v)
{
    return KcCT::UVPrimeColorValue::xyToUv(x, y, u, v);
}

bool uvPrimeToXy(double u, double v, double& x, double& y)
{
    return KcCT::UVPrimeColorValue({u, v}).toXy(x, y);
}

std::array<double, 6> defaultUv()
{
    std::array<double, 6> uv{};
    for (int i = 0; i < 3; ++i) {
        xyToUvPrime(kDefaultXy[2 * i], kDefaultXy[2 * i + 1], uv[2 * i], uv[2 * i + 1]);
    }
    return uv;
}

void setEditors(const std::array<GlintStyleSliderWidget*, 6>& editors, const std::array<double, 6>& values)
{
    for (int i = 0; i < 6; ++i) {
        editors[i]->setData(float(values[i]));
    }
}

std::array<double, 6> valuesOf(const std::array<GlintStyleSliderWidget*, 6>& editors)
{
    std::array<double, 6> values{};
    for (int i = 0; i < 6; ++i) {
        values[i] = double(editors[i]->value());
    }
    return values;
}

} // namespace

RGBPrimariesWidget::RGBPrimariesWidget(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::RGBPrimariesWidget>())
{
    m_form->setupUi(this);
    m_xy = {m_form->redxGss,   m_form->redyGss,  m_form->greenxGss,
            m_form->greenyGss, m_form->bluexGss, m_form->blueyGss};
    m_uv = {m_form->reduGss,   m_form->redvGss,  m_form->greenuGss,
            m_form->greenvGss, m_form->blueuGss, m_form->bluevGss};
    m_form->customPrimariesStackedWidget->hide();
    fillPresetList();
    initEditors();
}

RGBPrimariesWidget::~RGBPrimariesWidget() = default;

void RGBPrimariesWidget::fillPresetList()
{
    m_form->cbColorSpaces->clear();
    const QMap<int, QString>& names = RGBPrimaries::names();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (Customization::instance()->includesPrimaryChoice(it.key())) {
            m_form->cbColorSpaces->addItem(it.value(), it.key());
        }
    }
}

void RGBPrimariesWidget::initEditors()
{
    for (const Editors& editors : {m_xy, m_uv}) {
        for (GlintStyleSliderWidget* editor : editors) {
            editor->setNumDecimal(3);
            editor->setLowerLimit(0.0f);
            editor->setUpperLimit(editors == m_xy ? 0.9f : 0.6f);
        }
    }
}

void RGBPrimariesWidget::on_cbColorSpaces_activated(int index)
{
    m_type = index < 0 ? -1 : m_form->cbColorSpaces->itemData(index).toInt();
    showPageForType(m_type);
}

void RGBPrimariesWidget::showPageForType(int type)
{
    QStackedWidget* pages = m_form->customPrimariesStackedWidget;
    if (RGBPrimaries::isCustom(type)) {
        pages->setCurrentWidget(type == 7 ? m_form->xyPage : m_form->uvPrimePage);
        pages->show();
    } else {
        pages->hide();
    }
    emit sgUseCustomColorSpace(RGBPrimaries::isCustom(type));
}

void RGBPrimariesWidget::on_chkUseDefaultsXY_stateChanged(int state)
{
    if (state == Qt::Checked) {
        applyDefaultXy();
    }
}

void RGBPrimariesWidget::on_chkUseDefaultsUV_stateChanged(int state)
{
    if (state == Qt::Checked) {
        applyDefaultUv();
    }
}

void RGBPrimariesWidget::applyDefaultXy()
{
    setEditors(m_xy, kDefaultXy);
    emit sgUseCustomColorSpace(true);
}

void RGBPrimariesWidget::applyDefaultUv()
{
    setEditors(m_uv, defaultUv());
    emit sgUseCustomColorSpace(true);
}

void RGBPrimariesWidget::checkDefaultXy()
{
    checkDefaults(m_xy, kDefaultXy, true);
}

void RGBPrimariesWidget::checkDefaultUv()
{
    checkDefaults(m_uv, defaultUv(), false);
}

// Checking a clear box applies the exact defaults, so an edit that comes within the tolerance of
// them snaps to them; a box already checked keeps what was typed.
void RGBPrimariesWidget::checkDefaults(const Editors& editors, const std::array<double, 6>& defaults, bool xy)
{
    bool all = true;
    for (int i = 0; i < 6; ++i) {
        all = all && std::fabs(double(editors[i]->value()) - defaults[i]) < kDefaultTolerance;
    }
    (xy ? m_form->chkUseDefaultsXY : m_form->chkUseDefaultsUV)->setChecked(all);
    emit sgUseCustomColorSpace(true);
}

bool RGBPrimariesWidget::xyOf(int primary, double& x, double& y) const
{
    if (m_type == 7) {
        x = double(m_xy[2 * primary]->value());
        y = double(m_xy[2 * primary + 1]->value());
        return true;
    }
    if (m_type == 8) {
        return uvPrimeToXy(double(m_uv[2 * primary]->value()), double(m_uv[2 * primary + 1]->value()), x, y);
    }
    return false;
}

bool RGBPrimariesWidget::uvOf(int primary, double& u, double& v) const
{
    if (m_type == 8) {
        u = double(m_uv[2 * primary]->value());
        v = double(m_uv[2 * primary + 1]->value());
        return true;
    }
    if (m_type == 7) {
        return xyToUvPrime(double(m_xy[2 * primary]->value()), double(m_xy[2 * primary + 1]->value()), u, v);
    }
    return false;
}

void RGBPrimariesWidget::switchCustomKind(int type)
{
    m_type = type;
    const int index = m_form->cbColorSpaces->findText(RGBPrimaries::names().value(type));
    if (index >= 0) {
        m_form->cbColorSpaces->setCurrentIndex(index);
    }
    showPageForType(type);
}

void RGBPrimariesWidget::setFromPrimaries(const RGBPrimaries& primaries)
{
    m_type = primaries.type();
    m_form->cbColorSpaces->setCurrentIndex(m_form->cbColorSpaces->findData(m_type));
    QPointF red, green, blue;
    if (primaries.primaries(red, green, blue)) {
        setEditors(m_type == 8 ? m_uv : m_xy, {red.x(), red.y(), green.x(), green.y(), blue.x(), blue.y()});
    }
    showPageForType(m_type);
}

void RGBPrimariesWidget::restore(const Editors& editors, bool present, const std::array<double, 6>& values,
                                 bool xy)
{
    if (present) {
        setEditors(editors, values);
        xy ? checkDefaultXy() : checkDefaultUv();
    } else {
        (xy ? m_form->chkUseDefaultsXY : m_form->chkUseDefaultsUV)->setChecked(true);
    }
}

void RGBPrimariesWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WorkflowSettings* settings = WorkflowSettings::instance();
    const int remembered = settings->lastRGBPrimary();
    const int index = remembered == -1 ? -1 : m_form->cbColorSpaces->findData(remembered);
    m_form->cbColorSpaces->setCurrentIndex(qMax(index, 0));
    on_cbColorSpaces_activated(m_form->cbColorSpaces->currentIndex());
    std::array<double, 6> xy{};
    const bool hasXy = settings->lastRGBPrimaryXy(xy[0], xy[1], xy[2], xy[3], xy[4], xy[5]);
    restore(m_xy, hasXy, xy, true);
    std::array<double, 6> uv{};
    const bool hasUv = settings->lastRGBPrimaryUv(uv[0], uv[1], uv[2], uv[3], uv[4], uv[5]);
    restore(m_uv, hasUv, uv, false);
    // The last word goes to the preset in effect: only the custom presets take the editors' values.
    emit sgUseCustomColorSpace(RGBPrimaries::isCustom(m_type));
}

void RGBPrimariesWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    WorkflowSettings* settings = WorkflowSettings::instance();
    settings->setLastRGBPrimary(m_type);
    const std::array<double, 6> xy = valuesOf(m_xy);
    settings->setLastRGBPrimaryXy(xy[0], xy[1], xy[2], xy[3], xy[4], xy[5]);
    const std::array<double, 6> uv = valuesOf(m_uv);
    settings->setLastRGBPrimaryUv(uv[0], uv[1], uv[2], uv[3], uv[4], uv[5]);
}
