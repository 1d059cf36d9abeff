#include "display/optionspages/DisplayProfileOptionsView.h"

#include "ui_DisplayProfileOptionsForm.h"

#include "colour/UVPrimeColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "display/optionspages/DisplayOptionChoices.h"
#include "display/optionspages/DisplayOptionFiles.h"
#include "display/optionspages/DisplayOptionsMeasuring.h"
#include "display/optionspages/DisplayProfileOptionsModel.h"
#include "engine/QuarzelUtilities.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayOptionTables.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include "KcTypes.h"

#include <QSignalBlocker>

#include <algorithm>

// The page's white point: the list of targets, the record's white shown in it and in the detail
// fields, and the user's changes to either.

using namespace DisplayOptionChoices;
using DisplayOptionFiles::displayLog;

void DisplayProfileOptionsView::fillWhitePointCombo()
{
    const eWorkflowType type = WorkflowModel::workflowType();
    KcCT::ColorValue* kept = nullptr;
    const bool measured = m_model->whitePointMeasurement().getColorValue(kKcColorSpaceYxy, kept) && kept;
    QList<LuminanceItem> items;
    for (const KcCT::IlluminantChoice& choice : KcCT::ViewingIlluminant::whitePointChoices(
             int(type), !m_model->ambientMeasurementNames().isEmpty(), measured)) {
        items.append({choice.first, choice.second});
    }
    const DisplayProfileOptionsInfo* options = m_model->options();
    const auto offers = [&items](int choice) {
        return std::any_of(items.cbegin(), items.cend(),
                           [choice](const LuminanceItem& item) { return item.key == choice; });
    };
    if (options->whitePointType() == WhitePointXy && !offers(kXyWhite)) {
        items.append({kCustomWhite, tr("Custom")});
    }
    addItems(m_ui->whitePointComboBox, items);
    showRecordedWhite();
}

// After every refill the combo shows what the record holds, not what stood at the old position: an
// entry kept by position alone would name a white that is not the target.
void DisplayProfileOptionsView::showRecordedWhite()
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    if (m_measuringWhite) {
        setStandardWhiteInComboBox(kMeasureWhite);
        return;
    }
    switch (options->whitePointType()) {
    case WhitePointDaylightTemperature:
        onSetWhitePointTemp(options->colorTemperature());
        break;
    case WhitePointXy:
        onSetWhitePointXy();
        break;
    case WhitePointUvPrime:
        onSetWhitePointuv(options->whiteUvPrime());
        break;
    case WhitePointCieIlluminant:
        onSetWhitePointCIEIlluminant(options->illuminantIndex());
        break;
    case WhitePointNative:
        onSetNativeWhitePoint();
        break;
    case WhitePointStoredMeasurement:
        onSetMeasuredWhitePoint();
        break;
    case WhitePointMeasuredSource:
        onSetWhiteFromMeasurement();
        break;
    default:
        setStandardWhiteInComboBox(-1);
    }
}

void DisplayProfileOptionsView::setStandardWhiteInComboBox(int choice)
{
    selectData(m_ui->whitePointComboBox, choice);
}

void DisplayProfileOptionsView::onSetWhitePointTemp(int colorTemp)
{
    if (colorTemp > 0) {
        const QSignalBlocker blocker(m_ui->colorTempSliderGss);
        m_ui->colorTempSliderGss->setValue(colorTemp);
    }
    setStandardWhiteInComboBox(kTemperatureWhite);
}

// An x, y white the list does not offer shows as the custom entry.
void DisplayProfileOptionsView::onSetWhitePointXy()
{
    const bool offered = m_ui->whitePointComboBox->findData(kXyWhite) >= 0;
    setStandardWhiteInComboBox(offered ? kXyWhite : kCustomWhite);
}

void DisplayProfileOptionsView::onSetWhitePointuv(const QList<double>& whiteUv)
{
    if (whiteUv.size() >= 2) {
        const QSignalBlocker u(m_ui->uGss);
        const QSignalBlocker v(m_ui->vGss);
        m_ui->uGss->setValue(whiteUv.at(0));
        m_ui->vGss->setValue(whiteUv.at(1));
    }
    setStandardWhiteInComboBox(kUvWhite);
}

void DisplayProfileOptionsView::onSetWhitePointCIEIlluminant(int illuminant)
{
    setStandardWhiteInComboBox(illuminant);
}

void DisplayProfileOptionsView::onSetNativeWhitePoint()
{
    setStandardWhiteInComboBox(4);
}

// The stored measurement's own combo shows its name; the white list shows the saved entry.
void DisplayProfileOptionsView::onSetMeasuredWhitePoint()
{
    setStandardWhiteInComboBox(kSavedWhite);
}

void DisplayProfileOptionsView::onSetWhiteFromMeasurement()
{
    showWhiteMeasureMode();
    setStandardWhiteInComboBox(kFromMeasurement);
}

// The page names what the instrument measured for the white; a mode it does not know shows no name.
void DisplayProfileOptionsView::showWhiteMeasureMode()
{
    m_ui->lblFromMeasurementType->setText(DisplayProfileOptionsInfo::measurementSourceNames().value(
        m_model->options()->whiteMeasurementMode()));
}

// The detail fields show the record's white in the form it was given.
void DisplayProfileOptionsView::showWhiteSpinBoxes()
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    const QSignalBlocker x(m_ui->xGss);
    const QSignalBlocker y(m_ui->yGss);
    const QSignalBlocker u(m_ui->uGss);
    const QSignalBlocker v(m_ui->vGss);
    const QList<double> white = options->whitePointValues();
    // A u', v' white keeps the fields it was given in.
    if (options->whitePointType() != WhitePointUvPrime && white.size() >= 3) {
        m_ui->xGss->setValue(white.at(1));
        m_ui->yGss->setValue(white.at(2));
        double uPrime = 0, vPrime = 0;
        if (KcCT::UVPrimeColorValue::xyToUv(white.at(1), white.at(2), uPrime, vPrime)) {
            m_ui->uGss->setValue(uPrime);
            m_ui->vGss->setValue(vPrime);
        }
    }
}

// The white's detail page follows the record; the product shows none of them.
void DisplayProfileOptionsView::showWhiteDetails()
{
    static const QMap<int, const char*> pageOfType = {{WhitePointDaylightTemperature, "colorTempPage"},
                                                      {WhitePointXy, "xyPage"},
                                                      {WhitePointUvPrime, "uvPrimePage"},
                                                      {WhitePointStoredMeasurement, "measureWhitePage"},
                                                      {WhitePointMeasuredSource, "fromMeasurementPage"}};
    const char* name = m_measuringWhite ? "takeMeasurementPage"
                                        : pageOfType.value(m_model->options()->whitePointType(), nullptr);
    QWidget* page = name ? m_ui->whitePointStackedWidget->findChild<QWidget*>(QLatin1String(name)) : nullptr;
    if (page) {
        m_ui->whitePointStackedWidget->setCurrentWidget(page);
    }
    m_ui->whitePointStackedWidget->setVisible(page && Customization::instance()->showsWhitePointDetails());
}

void DisplayProfileOptionsView::on_whitePointComboBox_activated(int index)
{
    setWhitePoint(m_ui->whitePointComboBox->itemData(index).toInt(), true, true);
}

// A choice the page applies itself (notify false) is no new target: it keeps what was measured.
void DisplayProfileOptionsView::setWhitePoint(int choice, bool updateSameAsWhite, bool notify)
{
    if (choice == kCustomWhite) {
        return;
    }
    if (m_measuringWhite) {
        endMeasuring();
    }
    if (choice == kMeasureWhite) {
        m_whiteTypeBeforeMeasuring = m_model->options()->whitePointType();
        m_ui->cbMeasureModes->setCurrentIndex(0);
        showMeasuringPanel(DisplayOptionsMeasuring::White, measureModeOf(m_ui->cbMeasureModes));
        return;
    }
    if (choice == kTemperatureWhite) {
        const int kelvin = m_ui->colorTempSliderGss->value();
        setWhiteFromTemperature(kelvin);
        m_model->setWhitePointTemperature(kelvin);
    } else if (choice == kXyWhite) {
        applyWhiteXy(m_ui->xGss->value(), m_ui->yGss->value());
    } else if (choice == kUvWhite) {
        applyWhiteXy(m_ui->xGss->value(), m_ui->yGss->value());
        m_model->setWhitePointUv(m_ui->uGss->value(), m_ui->vGss->value());
    } else if (choice >= 0 && choice <= 3) {
        setWhiteIlluminant(choice);
    } else if (choice == 4) {
        m_model->setNativeWhitePoint();
        m_projectorWhiteIndex = choice;
    } else if (choice == kFromMeasurement) {
        m_model->setWhitePointType(WhitePointMeasuredSource);
        showWhiteMeasureMode();
    } else if (choice == kSavedWhite) {
        if (m_ui->cbWhitePointMeasurements->count() == 0) {
            return;
        }
        m_model->setWhitePointFromFile(m_ui->cbWhitePointMeasurements->currentText() +
                                       QStringLiteral(".cxf"));
    }
    if (updateSameAsWhite) {
        followWhiteLuminance();
    }
    if (!notify) {
        showDetails();
        drawXyPlot();
        return;
    }
    trace("DisplayProfileOptionsView::setWhitePoint ====");
    targetsChanged();
}

// The fields show three decimals: a white they show only rounded keeps its exact value.
void DisplayProfileOptionsView::applyWhiteXy(double x, double y)
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    const QList<double> white = options->whitePointValues();
    const auto shownAs = [](double exact, double shown) { return qAbs(exact - shown) < 0.0005; };
    if (options->whitePointType() == WhitePointXy && white.size() >= 3 && shownAs(white.at(1), x) &&
        shownAs(white.at(2), y)) {
        return;
    }
    m_model->setWhitePointXy(x, y);
}

// A refresh applies an x, y or illuminant white of the record once more through its own choice; the
// other kinds of white are shown by the refill and need nothing here. While the white is measured the
// choice would end the measurement, so it waits for the result.
void DisplayProfileOptionsView::applyColorSpaceWhitePoint()
{
    if (m_measuringWhite) {
        return;
    }
    const DisplayProfileOptionsInfo* options = m_model->options();
    const int type = options->whitePointType();
    if (type == WhitePointXy) {
        showWhiteSpinBoxes();
        onSetWhitePointXy();
        setWhitePoint(kXyWhite, false, false);
    } else if (type == WhitePointCieIlluminant) {
        applyColorSpaceIlluminant(options->illuminantIndex());
    } else if (type < WhitePointDaylightTemperature || type > WhitePointMeasuredSource) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown white point type."));
    }
}

void DisplayProfileOptionsView::applyColorSpaceIlluminant(int illuminant)
{
    if (illuminant < 0 || illuminant > 3) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown CIE illuminant."));
        return;
    }
    setStandardWhiteInComboBox(illuminant);
    setWhitePoint(illuminant, false, false);
}

// A projector run remembers the illuminant as its white choice for the next run.
void DisplayProfileOptionsView::setWhiteIlluminant(int illuminant)
{
    m_model->setWhitePointIlluminant(illuminant);
    m_projectorWhiteIndex = illuminant;
}

// The daylight chromaticity of the temperature becomes the white; the record keeps the temperature too.
void DisplayProfileOptionsView::setWhiteFromTemperature(int kelvin)
{
    const QList<double> xy = QuarzelUtilities::convertColorTempTo_xy(kelvin);
    if (xy.size() >= 2) {
        m_model->setWhitePointXy(xy.at(0), xy.at(1));
    }
}

void DisplayProfileOptionsView::on_colorTempSliderGss_dataChanged(int kelvin)
{
    m_model->setWhitePointTemperature(kelvin);
    setWhiteFromTemperature(kelvin);
    trace("DisplayProfileOptionsView::on_colorTempSliderGss_dataChanged ======");
    targetsChanged();
}

// One coordinate changes at a time; the other is the record's.
void DisplayProfileOptionsView::on_xGss_dataChanged(double x)
{
    const QList<double> white = m_model->options()->whitePointValues();
    if (white.size() >= 3) {
        m_model->setWhitePointXy(x, white.at(2));
        trace("DisplayProfileOptionsView::updateWhiteXy ======");
        targetsChanged();
    }
}

void DisplayProfileOptionsView::on_yGss_dataChanged(double y)
{
    const QList<double> white = m_model->options()->whitePointValues();
    if (white.size() >= 3) {
        m_model->setWhitePointXy(white.at(1), y);
        trace("DisplayProfileOptionsView::updateWhiteXy ======");
        targetsChanged();
    }
}

void DisplayProfileOptionsView::on_uGss_dataChanged(double u)
{
    m_model->setWhitePointUv(u, m_ui->vGss->value());
    trace("DisplayProfileOptionsView::updateWhiteUv ======");
    targetsChanged();
}

void DisplayProfileOptionsView::on_vGss_dataChanged(double v)
{
    m_model->setWhitePointUv(m_ui->uGss->value(), v);
    trace("DisplayProfileOptionsView::updateWhiteUv ======");
    targetsChanged();
}
