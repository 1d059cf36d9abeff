/*
 * Shows one patch in foldable sections: target colour, swatches, spectrum, Lab, XYZ and density,
 * with a column for each of the conditions M0 to M2. showPatch stores the patch, works out in
 * m_states what it can offer, opens or closes the sections and then fills them. The display
 * choices live in the form's boxes and in m_illuminant, m_observer and m_densityKey; their slots
 * change one of these and run showMeasuredValues again on the stored patch. That method clears the
 * labels first, so a value that can't be derived shows as a dash.
 */
#include "analysis/PatchViewerWidget.h"

#include "colour/DensityColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/LchColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "colour/patches/PatchUtilities.h"
#include "lightingpage/LightingParametersModel.h"
#include "records/charts/TestChartInfo.h"
#include "services/PalvixSettings.h"
#include "ui_PatchViewerWidgetForm.h"
#include "workflow/DensityStandards.h"
#include "workflow/WorkflowModel.h"

#include <QPushButton>

using namespace KcCT;

namespace {

constexpr int kXyz = 0;
constexpr int kLab = 1;
constexpr int kSpectral = 12;
constexpr int kVisualDensity = 21;
const QString kBlank = QStringLiteral("-");

QString fixed(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, 0, 'f', decimals);
}

// The format has to hold %1, %2 and %3 for red, green and blue, since each arg call fills the
// lowest marker left.
QString swatchStyle(ColorValue& value, const char* format)
{
    const QColor colour = value.displayRGB(-1);
    return QString::fromLatin1(format).arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace

// The labels of one condition's columns.
struct PatchViewerWidget::ConditionLabels
{
    // labelsOf fills this struct by position, so the order of the members and of its initialiser
    // lists must change together.
    QLabel* swatch;
    std::array<QLabel*, 3> labNames;
    std::array<QLabel*, 3> labValues;
    std::array<QLabel*, 3> xyzNames;
    std::array<QLabel*, 3> xyzValues;
    // Slot 0 is the visual density; slots 1 to 3 show C, M and Y, though the form's widgets for
    // them are named RED, GREEN and BLUE.
    std::array<QLabel*, 4> densityNames;
    std::array<QLabel*, 4> densityValues;
    std::array<QWidget*, 4> columns;
};

PatchViewerWidget::PatchViewerWidget(QWidget*, const LightingParametersModel& lighting, TestChartInfo* chart,
                                     int plotType)
    : m_form(std::make_unique<Ui::PatchViewerWidgetForm>()), m_chart(chart)
{
    // setupUi also connects the on_<widget>_<signal> slots by object name, so renaming a widget in
    // the form cuts off its slot without a build error.
    m_form->setupUi(this);
    setObjectName(QStringLiteral("_patchViewerWidget"));
    // -1 matches neither 0 nor 1, so the first applySectionVisibility finds each section changed
    // and sets it.
    m_states.fill(-1);
    m_applied.fill(-1);
    // The setting holds the display name, so its key is looked up here. A name that is not in the
    // map leaves m_densityKey at its initial value.
    const QString stored = PalvixSettings::instance()->selectedDensityType();
    for (auto it = densityStatusNames().cbegin(); it != densityStatusNames().cend(); ++it) {
        if (it.value() == stored) {
            m_densityKey = it.key();
            break;
        }
    }
    m_form->_chromaticityWidget->hideLabels();
    m_form->_chromaticityWidget->hideSelectorAndLuminance();
    m_form->_cbCieIlluminants->clear();
    const auto& illuminants = lighting.standardIlluminants();
    // The illuminant's key travels as item data, which is what m_illuminant is read from later;
    // the position in the box is not used for it.
    for (auto it = illuminants.cbegin(); it != illuminants.cend(); ++it)
        m_form->_cbCieIlluminants->addItem(it.value().name(), it.key());
    setSpectralPlotType(plotType);
    // Comes after the lookup above because it selects the row given by m_densityKey.
    fillDensityStandards();
}

// Defined here, where the form class is complete, because unique_ptr needs the full type to delete
// it.
PatchViewerWidget::~PatchViewerWidget() = default;

void PatchViewerWidget::setSpectralPlotType(int plotType)
{
    m_form->_spectralCurvePlot->setPlotType(plotType, true);
}

void PatchViewerWidget::fillDensityStandards()
{
    m_form->_cbDensityStandards->clear();
    for (const QString& name : densityStatusNames())
        m_form->_cbDensityStandards->addItem(name);
    // Uses the key as a row number, which holds as long as the keys run from 0 without gaps in the
    // order the names were added. Setting the index in code does not emit activated, so the slot
    // and the stored setting are left alone.
    m_form->_cbDensityStandards->setCurrentIndex(m_densityKey);
}

// The flags must be worked out first, since the later steps read m_states and m_conditions. The
// paper patch must be in place before showMeasuredValues, which may subtract its density.
void PatchViewerWidget::showPatch(const Patch& patch)
{
    m_patch = patch;
    updateSectionFlags();
    applySectionVisibility();
    showTargetColor();
    // A chart without a paper patch leaves no paper of an earlier chart to subtract.
    m_paper = Patch();
    Patch paper;
    const bool found = m_chart && PatchUtilities::findWhitePatch(m_chart->currentPatches(), paper);
    if (found)
        m_paper = paper;
    m_form->_checkBoxMinusPaper->setEnabled(found);
    showMeasuredValues();
    const PatchLocation& where = m_patch.location();
    // A negative id or an empty name shows as N/A.
    m_form->_sampleLabel->setText(
        tr("ID: %1    Name: %2")
            .arg(where.sampleId() < 0 ? tr("N/A") : QString::number(where.sampleId()))
            .arg(where.sampleName().isEmpty() ? tr("N/A") : where.sampleName()));
    // Rows and columns count from 0 and are shown from 1, so row 0 and column 4 read as 1 and 5;
    // the page is shown as stored.
    m_form->_locationLabel->setText(tr("Row: %1    Column: %2    Page:%3")
                                        .arg(where.row() + 1)
                                        .arg(where.column() + 1)
                                        .arg(where.page()));
    drawSpectralCurves();
}

// Derives each flag from the patch alone, apart from the target, which also depends on the
// workflow. The found pointer is just an output the calls need; its value is not used.
void PatchViewerWidget::updateSectionFlags()
{
    ColorValue* target = nullptr;
    const bool hasTarget = m_patch.firstTargetColor(target) && target->coordinates().size() >= 3 &&
                           target->coordinates().size() <= 8;
    m_states[kTarget] = WorkflowModel::workflowType() != eWorkflowType::MeasureChart && hasTarget ? 1 : 0;
    MeasuredColorValue* found = nullptr;
    const bool spectral = m_patch.findMeasurementWithColorSpaces({kSpectral}, found);
    // Densities are computed from the spectrum, so both sections open and close together.
    m_states[kReflectance] = m_states[kDensity] = spectral ? 1 : 0;
    // A spectrum is enough for Lab because it can be converted. This flag must be set before the
    // XYZ flag, which reads it; a patch with XYZ alone gets the XYZ section and no Lab section.
    m_states[kCieLab] = m_patch.findMeasurementWithColorSpaces({kLab}, found) || spectral ? 1 : 0;
    // XYZ is derived from a L*a*b* as well, so a patch measured as L*a*b* alone shows it too.
    m_states[kCieXyz] =
        m_states[kCieLab] == 1 || m_patch.findMeasurementWithColorSpaces({kXyz}, found) ? 1 : 0;
    // Relies on kM0, kM1 and kM2 being consecutive, so that kM0 + k is the flag of condition k.
    for (int k = 0; k < 3; ++k)
        m_states[kM0 + k] = m_patch.measuredColor(k, found) ? 1 : 0;
    m_states[kSampleVisualization] = (m_states[kM0] || m_states[kM1] || m_states[kM2]) ? 1 : 0;
}

void PatchViewerWidget::setSection(Section section, bool open)
{
    struct Widgets
    {
        QPushButton* button;
        QWidget* body;
        QWidget* line;
        QWidget* list;
    };
    // Indexed by the Section value, so the rows must stand in the order of the enumerators from
    // kTarget to kDensity. An entry without a combo box has a null list, which the loop below
    // skips.
    const std::array<Widgets, 6> sections{{
        {m_form->_targetButton, m_form->_targetWidget, m_form->_lineTarget, nullptr},
        {m_form->_sampleVisualizationButton, m_form->_sampleVisualizationWidget,
         m_form->_lineSampleVisualization, nullptr},
        {m_form->_reflectanceButton, m_form->_spectralWidget, m_form->_lineReflectance, nullptr},
        {m_form->_cieLabButton, m_form->_cieLabWidget, m_form->_lineLab, m_form->_cbLabLch},
        {m_form->_cieXYZButton, m_form->_cieXYZWidget, m_form->_lineXYZ, m_form->_cbXYZxyY},
        {m_form->_densityButton, m_form->_densityWidget, m_form->_lineDensity, nullptr},
    }};
    const Widgets& w = sections.at(section);
    // setChecked does not emit clicked, so the click slots stay out of this and the body's
    // visibility is set in the loop.
    w.button->setChecked(open);
    for (QWidget* widget : {static_cast<QWidget*>(w.button), w.body, w.line, w.list}) {
        if (widget)
            widget->setVisible(open);
    }
}

void PatchViewerWidget::applySectionVisibility()
{
    for (int s = kTarget; s <= kDensity; ++s) {
        // Sections whose flag did not change are left alone, so one the user has folded stays
        // folded while the following patches offer the same data.
        if (m_states[s] != m_applied[s])
            setSection(Section(s), m_states[s] == 1);
    }
    // Collected in ascending order; showMeasuredValues takes the first for the chromaticity mark
    // and drawSpectralCurves draws them in this order.
    m_conditions.clear();
    for (int k = 0; k < 3; ++k) {
        if (m_states[kM0 + k] == 1)
            m_conditions.append(k);
    }
    m_form->_cbCieIlluminants->setEnabled(m_states[kReflectance] == 1);
    m_form->_cbCieObservers->setEnabled(m_states[kReflectance] == 1);
    for (int k = 0; k < 3; ++k) {
        for (QWidget* column : labelsOf(k).columns)
            column->setVisible(m_states[kM0 + k] == 1);
    }
    // Must come last, as the comparison above needs the flags of the previous patch.
    m_applied = m_states;
}

void PatchViewerWidget::showTargetColor()
{
    ColorValue* target = nullptr;
    if (m_states[kTarget] != 1 || !m_patch.firstTargetColor(target))
        return;
    m_form->_targetColorLabel->setStyleSheet(swatchStyle(*target, "background-color:rgb(%1, %2, %3);"));
    const QVector<double> values = target->coordinates();
    const int n = values.size();
    const std::array<QLabel*, 8> names{m_form->_label1Color, m_form->_label2Color, m_form->_label3Color,
                                       m_form->_label4Color, m_form->_label5Color, m_form->_label6Color,
                                       m_form->_label7Color, m_form->_label8Color};
    const std::array<QLabel*, 8> cells{m_form->_label1Color_val, m_form->_label2Color_val,
                                       m_form->_label3Color_val, m_form->_label4Color_val,
                                       m_form->_label5Color_val, m_form->_label6Color_val,
                                       m_form->_label7Color_val, m_form->_label8Color_val};
    if (n < 3 || n > 8)
        return;
    m_form->_targetButton->setText(n == 3 ? tr("RGB") : n == 4 ? tr("CMYK") : tr("%1 Color").arg(n));
    // With three values the list has three names, so the fourth row gets an empty name rather than
    // K.
    const QStringList channels =
        n == 3 ? QStringList{QStringLiteral("R:"), QStringLiteral("G:"), QStringLiteral("B:")}
               : QStringList{QStringLiteral("C:"), QStringLiteral("M:"), QStringLiteral("Y:"),
                             QStringLiteral("K:")};
    // Runs over all eight rows even for fewer channels, so names and values left by an earlier
    // patch are cleared. For five colours, rows 0 to 4 are filled and 5 to 7 emptied.
    for (int row = 0; row < 8; ++row) {
        QString name;
        if (row < channels.size()) {
            name = channels.at(row);
        } else if (row >= 4 && row < n) {
            // Extra inks count from 1 while rows count from 0: row 4 asks for ink 1. If that ink
            // has no name, or there is no chart, the row is labelled 5.
            const QString ink = m_chart ? m_chart->extraInkColor(row - 3).name() : QString();
            name = ink.isEmpty() ? tr("%1:").arg(row + 1) : QStringLiteral("%1:").arg(ink);
        }
        names.at(row)->setText(name);
        cells.at(row)->setText(row < n ? QStringLiteral("%1").arg(values.at(row), 4, 'f', 2) : QString());
    }
}

// Returns pointers to widgets the form owns, gathered anew on each call. Any condition other than
// 0 and 1 gets the M2 labels, so callers must stay within 0 to 2.
PatchViewerWidget::ConditionLabels PatchViewerWidget::labelsOf(int condition) const
{
    const Ui::PatchViewerWidgetForm& f = *m_form;
    switch (condition) {
    case 0:
        return {f._visualLabelM0,
                {f._labelM0L, f._labelM0a, f._labelM0b},
                {f._labelM0L_val, f._labelM0a_val, f._labelM0b_val},
                {f._labelM0X, f._labelM0Y, f._labelM0Z},
                {f._labelM0X_val, f._labelM0Y_val, f._labelM0Z_val},
                {f._labelM0VISUAL, f._labelM0RED, f._labelM0GREEN, f._labelM0BLUE},
                {f._labelM0VISUAL_val, f._labelM0RED_val, f._labelM0GREEN_val, f._labelM0BLUE_val},
                {f._widgetVisualSampleM0, f._widgetLabM0, f._widgetXxzM0, f._widgetDensityM0}};
    case 1:
        return {f._visualLabelM1,
                {f._labelM1L, f._labelM1a, f._labelM1b},
                {f._labelM1L_val, f._labelM1a_val, f._labelM1b_val},
                {f._labelM1X, f._labelM1Y, f._labelM1Z},
                {f._labelM1X_val, f._labelM1Y_val, f._labelM1Z_val},
                {f._labelM1VISUAL, f._labelM1RED, f._labelM1GREEN, f._labelM1BLUE},
                {f._labelM1VISUAL_val, f._labelM1RED_val, f._labelM1GREEN_val, f._labelM1BLUE_val},
                {f._widgetVisualSampleM1, f._widgetLabM1, f._widgetXxzM1, f._widgetDensityM1}};
    default:
        return {f._visualLabelM2,
                {f._labelM2L, f._labelM2a, f._labelM2b},
                {f._labelM2L_val, f._labelM2a_val, f._labelM2b_val},
                {f._labelM2X, f._labelM2Y, f._labelM2Z},
                {f._labelM2X_val, f._labelM2Y_val, f._labelM2Z_val},
                {f._labelM2VISUAL, f._labelM2RED, f._labelM2GREEN, f._labelM2BLUE},
                {f._labelM2VISUAL_val, f._labelM2RED_val, f._labelM2GREEN_val, f._labelM2BLUE_val},
                {f._widgetVisualSampleM2, f._widgetLabM2, f._widgetXxzM2, f._widgetDensityM2}};
    }
}

void PatchViewerWidget::blankValueLabels()
{
    // Nothing of the patch shown before may stay on the labels of this one.
    for (int k = 0; k < 3; ++k) {
        const ConditionLabels labels = labelsOf(k);
        for (QLabel* value : labels.labValues)
            value->setText(kBlank);
        for (QLabel* value : labels.xyzValues)
            value->setText(kBlank);
        for (QLabel* value : labels.densityValues)
            value->setText(kBlank);
    }
}

void PatchViewerWidget::showMeasuredValues()
{
    blankValueLabels();
    // Shared by the three calls below: one condition whose spectrum could be converted is enough
    // to set it.
    bool spectrumUsed = false;
    for (int k = 0; k < 3; ++k) {
        if (m_states[kM0 + k] == 1)
            showCondition(k, spectrumUsed);
    }
    // Replaces the enabling done in applySectionVisibility, this time by whether a spectrum was
    // really converted.
    m_form->_cbCieIlluminants->setEnabled(spectrumUsed);
    m_form->_cbCieObservers->setEnabled(spectrumUsed);
    // Illuminant and observer have no effect on values measured as Lab or XYZ, so both boxes go
    // back to their first entry. setCurrentIndex does not emit activated, so the two members have
    // to be set by hand, and no second run is started.
    if (!spectrumUsed) {
        m_form->_cbCieIlluminants->setCurrentIndex(0);
        m_form->_cbCieObservers->setCurrentIndex(0);
        m_illuminant = m_form->_cbCieIlluminants->itemData(0).toInt();
        m_observer = 0;
    }
    if (!m_conditions.isEmpty())
        showChromaticity(m_conditions.first());
}

// The argument must really be a LabColorValue, since it is cast down without a check below. The
// swatch is always coloured from the Lab value, whichever notation the box selects.
void PatchViewerWidget::showLab(const ConditionLabels& labels, ColorValue& lab)
{
    const QVector<double> v = lab.coordinates();
    if (m_form->_cbLabLch->currentIndex() == 0) {
        const QStringList names{QStringLiteral("L:"), QStringLiteral("a:"), QStringLiteral("b:")};
        for (int i = 0; i < 3; ++i) {
            labels.labNames.at(i)->setText(names.at(i));
            // value(i) gives 0 for an index past the end, so a short coordinate list does not fail
            // here.
            labels.labValues.at(i)->setText(fixed(v.value(i), 2));
        }
    }
    labels.swatch->setStyleSheet(swatchStyle(lab, "background-color: rgb( %1, %2, %3 );"));
    LchColorValue lch;
    if (static_cast<LabColorValue&>(lab).convertTo(lch) && m_form->_cbLabLch->currentIndex() == 1) {
        const QStringList names{QStringLiteral("L:"), QStringLiteral("c:"), QStringLiteral("h:")};
        for (int i = 0; i < 3; ++i) {
            labels.labNames.at(i)->setText(names.at(i));
            labels.labValues.at(i)->setText(fixed(lch.coordinates().value(i), 2));
        }
    }
}

// Fills one condition's density column, less the paper's density when the box is checked. The
// spectrum argument is cast down without a check, so it must be a SpectralColorValue.
void PatchViewerWidget::showDensities(int condition, const ConditionLabels& labels,
                                      const ColorValue& spectrum)
{
    const int standard = densityStatusToEngineCode(m_densityKey);
    DensityColorValue paperVisual(kVisualDensity);
    DensityColorValue paperStandard(standard);
    // Zeros make the subtraction further down a no-op when no paper is used.
    QVector<double> paperV(3, 0.0);
    QVector<double> paperS(3, 0.0);
    if (m_form->_checkBoxMinusPaper->isChecked()) {
        // Both paper densities must be available under the same condition as the patch, otherwise
        // neither is subtracted.
        if (PatchUtilities::measuredDensity(m_paper, condition, paperVisual) &&
            PatchUtilities::measuredDensity(m_paper, condition, paperStandard)) {
            paperV = paperVisual.coordinates();
            paperS = paperStandard.coordinates();
            m_form->_checkBoxMinusPaper->setEnabled(true);
        } else {
            // Unchecking emits stateChanged, so the slot stores the new setting and runs
            // showMeasuredValues before this call goes on. That inner run finds the box unchecked
            // and goes no deeper; this one then continues with zeros for the paper.
            m_form->_checkBoxMinusPaper->setChecked(false);
            m_form->_checkBoxMinusPaper->setEnabled(false);
        }
    }
    const auto& measured = static_cast<const SpectralColorValue&>(spectrum);
    DensityColorValue visual(kVisualDensity);
    DensityColorValue chosen(standard);
    // Leaves the dashes from blankValueLabels in place.
    if (!measured.convertToDensity(visual) || !measured.convertToDensity(chosen))
        return;
    const QVector<double> v = visual.coordinates();
    const QVector<double> c = chosen.coordinates();
    // These two standards have a single value, shown in the first slot; the other three slots are
    // emptied, names included, so that no dash or old heading remains.
    if (m_densityKey == 5 || m_densityKey == 6) {
        labels.densityNames.at(0)->setText(m_densityKey == 5 ? tr("Type 1:") : tr("Type 2:"));
        labels.densityValues.at(0)->setText(fixed(c.value(0) - paperS.value(0), 2));
        for (int i = 1; i < 4; ++i) {
            labels.densityNames.at(i)->clear();
            labels.densityValues.at(i)->clear();
        }
        return;
    }
    labels.densityNames.at(0)->setText(tr("Visual:"));
    labels.densityValues.at(0)->setText(fixed(v.value(0) - paperV.value(0), 2));
    const QStringList names{QStringLiteral("C:"), QStringLiteral("M:"), QStringLiteral("Y:")};
    for (int i = 0; i < 3; ++i) {
        // The coordinates are held in the reverse of the order shown: C reads index 2, M index 1
        // and Y index 0. Coordinates 0.10, 1.45 and 0.30 with paper at 0.08 throughout give C
        // 0.22, M 1.37 and Y 0.02. The slot is i + 1 because slot 0 holds the visual density.
        labels.densityNames.at(i + 1)->setText(names.at(i));
        labels.densityValues.at(i + 1)->setText(fixed(c.value(2 - i) - paperS.value(2 - i), 2));
    }
}

void PatchViewerWidget::showXyz(const ConditionLabels& labels, ColorValue& xyz)
{
    if (m_form->_cbXYZxyY->currentIndex() == 0) {
        const QStringList names{QStringLiteral("X:"), QStringLiteral("Y:"), QStringLiteral("Z:")};
        for (int i = 0; i < 3; ++i) {
            labels.xyzNames.at(i)->setText(names.at(i));
            labels.xyzValues.at(i)->setText(fixed(xyz.coordinates().value(i), 3));
        }
        return;
    }
    YxyColorValue yxy;
    // A failed conversion leaves the dashes and the names as they were.
    if (!static_cast<XYZColorValue&>(xyz).convertTo(yxy))
        return;
    // Y, x, y as held; shown x, y, Y.
    const QVector<double> v = yxy.coordinates();
    const QStringList names{QStringLiteral("x:"), QStringLiteral("y:"), QStringLiteral("Y:")};
    // Held values of 50, 0.31 and 0.33 are shown as 0.310, 0.330 and 50.000.
    const QVector<double> shown{v.value(1), v.value(2), v.value(0)};
    for (int i = 0; i < 3; ++i) {
        labels.xyzNames.at(i)->setText(names.at(i));
        labels.xyzValues.at(i)->setText(fixed(shown.at(i), 3));
    }
}

// Takes the best source the condition has: spectrum, then Lab, then XYZ. Only a spectrum is
// computed for the chosen illuminant and observer and gives densities; Lab and XYZ are shown as
// measured. With XYZ alone the Lab labels keep their dashes.
void PatchViewerWidget::showCondition(int condition, bool& spectrumUsed)
{
    MeasuredColorValue* measured = nullptr;
    if (!m_patch.measuredColor(condition, measured))
        return;
    const ConditionLabels labels = labelsOf(condition);
    ColorValue* value = nullptr;
    XYZColorValue xyz;
    bool hasXyz = false;
    if (measured->getColorValue(kSpectral, value)) {
        LabColorValue lab;
        if (static_cast<SpectralColorValue*>(value)->convertTo(lab, m_illuminant, m_observer)) {
            spectrumUsed = true;
            // XYZ is derived from the Lab value just computed, so both sections refer to the same
            // illuminant and observer.
            hasXyz = lab.convertTo(xyz);
            showLab(labels, lab);
        }
        // Stands outside the test above, so densities are tried even when the conversion to Lab
        // fails.
        showDensities(condition, labels, *value);
    } else if (measured->getColorValue(kLab, value)) {
        showLab(labels, *value);
        hasXyz = static_cast<LabColorValue*>(value)->convertTo(xyz);
    } else if (measured->getColorValue(kXyz, value)) {
        xyz = *static_cast<XYZColorValue*>(value);
        hasXyz = true;
    }
    if (hasXyz)
        showXyz(labels, xyz);
}

void PatchViewerWidget::drawSpectralCurves()
{
    // The axis reaches the largest reflectance drawn since the viewer was built, so patches shown one
    // after the other compare on one scale; without a curve it shows 0 to 1.
    m_form->_spectralCurvePlot->setYAxisMaximum(1.0);
    // Curves of the previous patch would otherwise stay beside the new ones.
    m_form->_spectralCurvePlot->clearCurves();
    for (int k : m_conditions) {
        MeasuredColorValue* measured = nullptr;
        ColorValue* value = nullptr;
        if (!m_patch.measuredColor(k, measured) || !measured->getColorValue(kSpectral, value))
            continue;
        const QVector<double> v = value->coordinates();
        // The plot is handed a fixed array of 36 values, so a spectrum of another length is
        // skipped.
        if (v.size() != 36)
            continue;
        double drawn[36];
        for (int i = 0; i < 36; ++i) {
            // Negative readings are drawn as 0. The maximum is taken from the drawn values and is
            // not lowered here: after a curve peaking at 1.12, one peaking at 0.90 still gets an
            // axis reaching at least 1.12.
            drawn[i] = qMax(0.0, v.at(i));
            m_curveMaximum = qMax(m_curveMaximum, drawn[i]);
        }
        m_form->_spectralCurvePlot->setYAxisMaximum(m_curveMaximum);
        m_form->_spectralCurvePlot->addCurve(drawn, QStringLiteral("M%1").arg(k));
    }
}

void PatchViewerWidget::showChromaticity(int condition)
{
    MeasuredColorValue* measured = nullptr;
    ColorValue* value = nullptr;
    if (!m_patch.measuredColor(condition, measured))
        return;
    XYZColorValue xyz;
    LabColorValue lab;
    bool ok = false;
    // The XYZ conversion runs only if the Lab conversion succeeded, so ok means that xyz has been
    // filled.
    if (measured->getColorValue(kSpectral, value))
        ok = static_cast<SpectralColorValue*>(value)->convertTo(lab, m_illuminant, m_observer) &&
             lab.convertTo(xyz);
    else if (measured->getColorValue(kLab, value))
        ok = static_cast<LabColorValue*>(value)->convertTo(xyz);
    YxyColorValue yxy;
    if (!ok || !xyz.convertTo(yxy))
        return;
    // Index 0 holds the luminance Y, so x and y are at 1 and 2.
    m_form->_chromaticityWidget->setWhitePoint(yxy.coordinates().value(1), yxy.coordinates().value(2),
                                               Qt::black);
}

// Works on the stored patch and the present flags; sections, target and location text are not
// renewed, which takes showPatch.
void PatchViewerWidget::redraw()
{
    showMeasuredValues();
    drawSpectralCurves();
}

// Folds the body only, so the button stays visible to open it again. The other section buttons
// work the same way.
void PatchViewerWidget::on__targetButton_clicked(bool checked)
{
    m_form->_targetWidget->setVisible(checked);
}

void PatchViewerWidget::on__sampleVisualizationButton_clicked(bool checked)
{
    m_form->_sampleVisualizationWidget->setVisible(checked);
}

void PatchViewerWidget::on__reflectanceButton_clicked(bool checked)
{
    m_form->_spectralWidget->setVisible(checked);
}

void PatchViewerWidget::on__cieLabButton_clicked(bool checked)
{
    m_form->_cieLabWidget->setVisible(checked);
}

void PatchViewerWidget::on__cieXYZButton_clicked(bool checked)
{
    // The chromaticity widget is refreshed on each click, whether the section opens or closes.
    m_form->_chromaticityWidget->refresh();
    m_form->_cieXYZWidget->setVisible(checked);
}

void PatchViewerWidget::on__densityButton_clicked(bool checked)
{
    m_form->_densityWidget->setVisible(checked);
}

void PatchViewerWidget::on__cbLabLch_activated(int)
{
    // The chosen notation is read from the box while the labels are filled, so nothing needs
    // storing here.
    showMeasuredValues();
}

void PatchViewerWidget::on__cbXYZxyY_activated(int)
{
    showMeasuredValues();
}

// Only the labels and the chromaticity mark are renewed; the curves show the measured spectrum,
// which does not depend on the illuminant.
void PatchViewerWidget::on__cbCieIlluminants_activated(int index)
{
    m_illuminant = m_form->_cbCieIlluminants->itemData(index).toInt();
    showMeasuredValues();
}

void PatchViewerWidget::on__cbCieObservers_activated(int index)
{
    // Index 1 selects observer 1 and any other index observer 0, so a further entry in the box
    // would need a case here.
    m_observer = index == 1 ? 1 : 0;
    showMeasuredValues();
}

void PatchViewerWidget::on__cbDensityStandards_activated(const QString& densitySelected)
{
    // A text that is not in the map falls back to key 0, and qMax keeps out a negative key.
    m_densityKey = qMax(0, densityStatusNames().key(densitySelected, 0));
    PalvixSettings::instance()->setSelectedDensityType(densitySelected);
    showMeasuredValues();
}

// Runs for changes made in code as well as by the user, including the unchecking in showDensities,
// so that one is stored as a setting too.
void PatchViewerWidget::on__checkBoxMinusPaper_stateChanged(int state)
{
    PalvixSettings::instance()->setMinusPaper(state == Qt::Checked);
    showMeasuredValues();
}

void PatchViewerWidget::showEvent(QShowEvent* event)
{
    // The base handler goes first and the chromaticity widget is refreshed after it; resizeEvent
    // keeps the same order.
    QWidget::showEvent(event);
    m_form->_chromaticityWidget->refresh();
}

void PatchViewerWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_form->_chromaticityWidget->refresh();
}
