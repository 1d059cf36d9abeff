// The separation, black-generation, rendering and table controls of the
// profile-settings page, and the filling of every control from the record.
#include "printer/profilesettings/PrinterProfileSettingsView.h"

#include "ui_ProfileSettingsForm.h"

#include "printer/blackcurve/BlackCurvePicker.h"
#include "printer/blackcurve/BlackCurvePlot.h"
#include "printer/profilesettings/PrinterProfileSettingsModel.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "widgets/OverrideCursor.h"

#include <vector>

namespace {

// Position of "Custom" in blackCurveTexts(), and also the black slider's upper limit and the
// highest type accepted for black. Adding a preset means moving this number and the text list
// together.
constexpr int kCustomCurve = 8;

// The chromatic adaptations the page offers, in the record's numbering.
QMap<int, QString> chromaticAdaptationNames()
{
    // The keys must stay consecutive from 0. They become item data in the combo, but
    // onProfileSettingsUpdated() passes the record's number straight to setCurrentIndex(), so row
    // and key have to agree.
    return {{0, PrinterProfileSettingsView::tr("Bradford (default)")},
            {1, PrinterProfileSettingsView::tr("CIECAT02")},
            {2, PrinterProfileSettingsView::tr("Sharp")},
            {3, PrinterProfileSettingsView::tr("CMCCAT2000")}};
}

// The position in the list is the curve type: 0 is "min", 4 is "med+" and 8 is "Custom".
// Reordering the texts would show a stored type under another name.
QStringList blackCurveTexts()
{
    return {PrinterProfileSettingsView::tr("min"),    PrinterProfileSettingsView::tr("light"),
            PrinterProfileSettingsView::tr("light+"), PrinterProfileSettingsView::tr("med"),
            PrinterProfileSettingsView::tr("med+"),   PrinterProfileSettingsView::tr("heavy"),
            PrinterProfileSettingsView::tr("heavy+"), PrinterProfileSettingsView::tr("max"),
            PrinterProfileSettingsView::tr("Custom")};
}

// Four texts for types 0 to 3, matching the limits that selectExtraInk() puts on the same slider.
QStringList inkCurveTexts()
{
    return {PrinterProfileSettingsView::tr("min"), PrinterProfileSettingsView::tr("light"),
            PrinterProfileSettingsView::tr("med"), PrinterProfileSettingsView::tr("heavy")};
}

// Sets the bounds alone. Callers that change the range put the value in afterwards.
void setLimits(GlintStyleSliderWidget* slider, float lower, float upper)
{
    slider->setLowerLimit(lower);
    slider->setUpperLimit(upper);
}

// QMap iterates in ascending key order, so rows follow the numbering. Each key travels as item
// data, which the activated slots read back with itemData() instead of trusting the row.
void fillFromNames(QComboBox* combo, const QMap<int, QString>& names)
{
    combo->clear();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        combo->addItem(it.value(), it.key());
}

// The item named after the value, compared without regard to case; unchanged when none is.
void selectNamed(QComboBox* combo, const QMap<int, QString>& names, int value)
{
    // For an unknown value names.value() gives an empty string, which could match an item without
    // text. The contains() test rules that out and the selection stays where it was.
    const int index = combo->findText(names.value(value), Qt::MatchFixedString);
    if (index >= 0 && names.contains(value))
        combo->setCurrentIndex(index);
}

} // namespace

// An index of -1 stands for no selected point. The picker may not exist yet, hence the test.
void PrinterProfileSettingsView::clearCurveSelection()
{
    if (m_curvePicker)
        m_curvePicker->onSelectKLPoint(-1);
}

// Gives the shared controls back their meaning for black. selectExtraInk() reuses the same sliders
// and labels with other limits, texts and help keys, so this has to run before black values are
// put in.
void PrinterProfileSettingsView::resetBlackGenerationControls()
{
    setLimits(m_form->_blackWidthGss, 0, 100);
    // Black start runs to 90, while the same slider runs to 100 as the hue range of an extra ink.
    setLimits(m_form->_blackStartHueLikenessGss, 0, 90);
    setLimits(m_form->_maxBlackNeutralAmountGss, 0, 100);
    setLimits(m_form->_separationRangeGss, 0, kCustomCurve);
    m_form->_separationRangeGss->setUseText(true);
    m_form->_separationRangeGss->setTextList(blackCurveTexts());
    // Contrast and saturation are centred on 0 here but held as 0 to 100 in the record. The fill
    // subtracts 50 and the change handlers add it again.
    setLimits(m_form->_contrastGss, -50, 50);
    setLimits(m_form->_saturationGss, -50, 50);
    setLimits(m_form->_neutralizeGrayGss, 0, 100);
    setLimits(m_form->_smoothnessGss, 0, 100);
    m_form->_separationsLabel->setText(tr("Black curve:"));
    m_form->_separationsLabel->setWhatsThis(QStringLiteral("separationrange"));
    m_form->_maxBlackNeutralAmountLabel->setText(tr("Maximum black:"));
    m_form->_maxBlackNeutralAmountLabel->setWhatsThis(QStringLiteral("klmaximum"));
    m_form->_blackStartHueLikenessLabel->setText(tr("Black start:"));
    m_form->_blackStartHueLikenessLabel->setWhatsThis(QStringLiteral("klstart"));
}

// Needs a model, because the table and perceptual rows are chosen from its record right after the
// lists are built.
void PrinterProfileSettingsView::fillCombos()
{
    fillFromNames(m_form->_chromeAdaptComboBox, chromaticAdaptationNames());
    m_form->_chromeAdaptComboBox->setCurrentIndex(0);
    fillFromNames(m_form->_tableSizeComboBox, ProfileSettingsInfo::tableTypeNames());
    fillFromNames(m_form->_perceptualRenderingComboBox, ProfileSettingsInfo::perceptualTypeNames());
    selectNamed(m_form->_tableSizeComboBox, ProfileSettingsInfo::tableTypeNames(),
                m_model->profileSettings().getTableType());
    selectNamed(m_form->_perceptualRenderingComboBox, ProfileSettingsInfo::perceptualTypeNames(),
                m_model->profileSettings().getPerceptualType());
}

void PrinterProfileSettingsView::onShowBlackgenerationControls(bool show)
{
    // The list type is spelled out because the widgets have different classes, from which a plain
    // braced list could not deduce a common pointer type.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_form->_inkLimitGss, m_form->_inkCoverageLabel, m_form->_separationsLabel,
             m_form->_separationRangeGss, m_form->_blackWidthLabel, m_form->_blackWidthGss,
             m_form->_intelligentBlackLabel, m_form->_intelligentBlackCheckBox, m_form->_useMaxBlackLabel,
             m_form->_maxBlackNeutralAmountLabel, m_form->_maxBlackNeutralAmountGss, m_form->_inkCurveLabel,
             m_curvePlot, m_form->_blackStartHueLikenessLabel, m_form->_blackStartHueLikenessGss,
             m_previewLabel})
        widget->setVisible(show);
}

// Covers fewer widgets than the show method: ink limit, black width and the maximum black amount
// are not touched. Maximum black mode calls this with false, so those three stay usable in that
// mode.
void PrinterProfileSettingsView::onEnableBlackgenerationControls(bool enable)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_form->_separationsLabel, m_form->_separationRangeGss, m_form->_intelligentBlackLabel,
             m_form->_intelligentBlackCheckBox, m_curvePlot, m_form->_blackStartHueLikenessLabel,
             m_form->_blackStartHueLikenessGss, m_previewLabel})
        widget->setEnabled(enable);
}

// The slider shows exactly what will be built: a record above the colour space's highest limit takes
// that limit first.
void PrinterProfileSettingsView::fillInkLimit(const ProfileSettingsInfo& record)
{
    // Colour space 0 gives 300, 1 gives 400 and 2 gives 500; a negative number falls back to 300.
    // The default separations slot uses the same formula, so both must change together.
    const int colorSpace = record.getColorSpace();
    const int maximum = colorSpace >= 0 ? 100 * (colorSpace + 3) : 300;
    if (record.getInkLimit() > maximum)
        m_model->setInkLimit(maximum);
    // Both limits go in before the value, so that it meets the range of the current colour space
    // and not that of the last one.
    m_form->_inkLimitGss->setUpperLimit(maximum);
    m_form->_inkLimitGss->setLowerLimit(120);
    m_form->_inkLimitGss->setData(int(record.getInkLimit()));
}

void PrinterProfileSettingsView::fillTables(const ProfileSettingsInfo& record)
{
    // The members take the record's sizes even when the name maps lack them. In that case
    // selectNamed() leaves the combo on its previous row.
    m_aToBSize = record.getAtoBTableSize();
    m_bToASize = record.getBtoATableSize();
    selectNamed(m_form->_aToBTableSizeComboBox, ProfileSettingsInfo::aToBTableSizeNames(), m_aToBSize);
    selectNamed(m_form->_bToATableSizeComboBox, ProfileSettingsInfo::bToATableSizeNames(), m_bToASize);
    selectNamed(m_form->_tableSizeComboBox, ProfileSettingsInfo::tableTypeNames(), record.getTableType());
}

// Shows the state without writing it to the model. Switching on remembers the visible page, so
// that on__maxBlackCheckBox_stateChanged() can return to it when the box is unticked.
void PrinterProfileSettingsView::fillMaximumBlack(bool on)
{
    onEnableBlackgenerationControls(!on);
    m_form->_maxBlackCheckBox->setChecked(on);
    // Without this test a second fill while maximum black is on would remember the no-entry page
    // itself, and unticking the box would lead back to it.
    if (on && m_form->_stackedWidget->currentWidget() != m_form->_noEntryPage) {
        m_rememberedPage = m_form->_stackedWidget->currentWidget();
        showPage(m_form->_noEntryPage);
    }
}

void PrinterProfileSettingsView::onProfileSettingsUpdated(const ProfileSettingsInfo& record)
{
    // switchTableTypeToCustom() raises the flag while it writes to the model, so a refill set off
    // by that write stops here.
    if (m_updatingControls || !m_model)
        return;
    ++m_fillCount;
    m_form->_printerProfileSettingsLabel->setText(m_titleString);
    fillInkLimit(record);
    m_form->_intelligentBlackCheckBox->setChecked(record.getUseIntelligentBlack());
    m_form->_blackWidthGss->setData(record.getBlackWidth());
    m_form->_maxBlackNeutralAmountGss->setData(int(record.getMaxBlack()));
    m_form->_blackStartHueLikenessGss->setData(record.getBlackStart());
    // The record's number is used directly as a row, which works because the adaptations are
    // numbered from 0 without gaps.
    m_form->_chromeAdaptComboBox->setCurrentIndex(record.getChromaticAdaptation());
    // While an extra ink is selected this slider holds that ink's curve type, so black's type must
    // not overwrite it. A type outside 0 to 8 leaves the slider as it is.
    if (m_selectedInk == 0 && record.getBlackCurveType() >= 0 && record.getBlackCurveType() <= kCustomCurve)
        m_form->_separationRangeGss->setData(record.getBlackCurveType());
    selectNamed(m_form->_perceptualRenderingComboBox, ProfileSettingsInfo::perceptualTypeNames(),
                record.getPerceptualType());
    m_form->_smoothnessGss->setData(int(record.getSmoothness()));
    // Shifts the record's scale to the slider's: a contrast of 75 shows as 25, and 50 shows as 0.
    m_form->_contrastGss->setData(int(record.getContrast() - 50));
    m_form->_saturationGss->setData(int(record.getSaturation() - 50));
    m_form->_neutralizeGrayGss->setData(int(record.getNeutralizeGray()));
    fillTables(record);
    fillMaximumBlack(record.getUseMaximumBlack());
    // Row 0 is version 2 and any other version falls to row 1, which the change slot writes back
    // as 4. For bit depth, row 1 is 8 bits and row 0 stands for everything else.
    m_form->_versionComboBox->setCurrentIndex(record.getProfileVersion() == 2 ? 0 : 1);
    m_form->_bitDepthComboBox->setCurrentIndex(record.getBitDepth() == 8 ? 1 : 0);
    if (chartColorSpace() == 1)
        onRefreshPreviewImage();
    // Returns the page to black. Qt emits toggled only on a change, so if the button was off,
    // showInk() runs and refills the shared sliders for black; if it was already on, the values
    // set above stand.
    m_form->_cmyk0Button->setChecked(true);
    onUpdateWhitePointValues();
}

void PrinterProfileSettingsView::onUpdateCurve(const QList<BlackCoordinate>& curveVals)
{
    // The plot takes two parallel arrays, L for the x axis and K for the y axis, so the points are
    // split here.
    std::vector<double> xs;
    std::vector<double> ys;
    for (const BlackCoordinate& point : curveVals) {
        xs.push_back(point.L);
        ys.push_back(point.K);
    }
    m_curvePlot->setCurveSamples(xs.data(), ys.data(), int(xs.size()));
    // Stays empty unless the black curve is being edited. The empty list is still handed to the
    // plot, which takes away the handles of the curve shown before.
    QVector<QPointF> controlPoints;
    if (editsBlackCurve()) {
        // The handles come from the record's own coordinates, whereas the drawn line comes from
        // the samples passed in.
        for (const BlackCoordinate& point : m_model->profileSettings().getBlackCoordinates())
            controlPoints.append({point.L, point.K});
        // The preset field names the curve shown: "Custom" once the user has edited it.
        m_form->_separationRangeGss->setData(m_model->getBlackCurveType());
    }
    m_curvePlot->setControlPoints(controlPoints);
}

// Two buttons stand for the same page and must agree. Checking the partner may lead back here
// through its own slot, but by then both are checked, setChecked() emits nothing and the chain
// ends.
void PrinterProfileSettingsView::on__curveButton_toggled(bool checked)
{
    if (!checked)
        return;
    showPage(m_form->_curveWidgetPage);
    updatePreviewGeometry();
    m_form->_curveButton->setChecked(true);
    m_form->_curveButton2->setChecked(true);
}

void PrinterProfileSettingsView::on__curveButton2_toggled(bool checked)
{
    on__curveButton_toggled(checked);
}

// Works like the curve pair. A toggle to off is ignored because the page follows the button that
// was switched on.
void PrinterProfileSettingsView::on__previewButton_toggled(bool checked)
{
    if (!checked)
        return;
    showPage(m_form->_previewWidgetPage);
    m_form->_previewButton->setChecked(true);
    m_form->_previewButton2->setChecked(true);
}

void PrinterProfileSettingsView::on__previewButton2_toggled(bool checked)
{
    on__previewButton_toggled(checked);
}

void PrinterProfileSettingsView::showBlackInk()
{
    // Comes first because the change handlers choose between black and an extra ink by this
    // number. With the old ink still set, a handler run by the fills below would write black's
    // values into that ink.
    m_selectedInk = 0;
    m_form->_inkCurveLabel->setText(tr("Black curve"));
    m_curvePlot->setYAxisTitle(tr("K%"));
    m_form->_intelligentBlackLabel->setText(tr("Intelligent black:"));
    m_form->_intelligentBlackLabel->setWhatsThis(QStringLiteral("useintelligentblack"));
    // Maximum black overrides the curve, so the curve controls come back disabled while that box
    // is ticked.
    onEnableBlackgenerationControls(!m_form->_maxBlackCheckBox->isChecked());
    // Brings back what selectExtraInk() hides.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_form->_inkCoverageLabel, m_form->_inkLimitGss, m_form->_useMaxBlackLabel,
             m_form->_maxBlackCheckBox, m_form->_maxBlackNeutralAmountLabel, m_form->_blackWidthLabel,
             m_form->_blackWidthGss})
        widget->show();
    m_form->_inkCurveImageLabel->setStyleSheet(
        QStringLiteral("background-color: rgb(0,0,0); border-radius: 3px;"));
    // Has to precede the setData() calls below. After an extra ink the curve slider ends at 3, and
    // a black type such as 6 would lie outside it.
    resetBlackGenerationControls();
    m_model->updateCurve(0);
    m_curvePlot->setCurveColors(Qt::black, Qt::white);
    const ProfileSettingsInfo& record = m_model->profileSettings();
    m_form->_intelligentBlackCheckBox->setChecked(record.getUseIntelligentBlack());
    m_form->_separationRangeGss->setData(record.getBlackCurveType());
    m_form->_maxBlackNeutralAmountGss->setData(float(record.getMaxBlack()));
    m_form->_blackStartHueLikenessGss->setData(record.getBlackStart());
}

// Turns black's controls into those of an extra ink: the curve slider picks the ink curve, maximum
// black becomes the saturation range and black start the hue range. showInk() must have set
// m_selectedInk beforehand, since the change handlers go by it.
void PrinterProfileSettingsView::selectExtraInk(int ink)
{
    m_form->_inkCurveLabel->setText(tr("Ink-L Curve"));
    m_curvePlot->setYAxisTitle(tr("Ink%"));
    m_form->_intelligentBlackLabel->setText(tr("Intelligent ink:"));
    m_form->_intelligentBlackLabel->setWhatsThis(QStringLiteral("useintelligentink"));
    // Maximum black may have disabled these, but it concerns black alone, so they are enabled
    // again whatever the box says.
    m_form->_intelligentBlackLabel->setEnabled(true);
    m_form->_intelligentBlackCheckBox->setEnabled(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_form->_inkCoverageLabel, m_form->_inkLimitGss, m_form->_useMaxBlackLabel,
             m_form->_maxBlackCheckBox, m_form->_blackWidthLabel, m_form->_blackWidthGss})
        widget->hide();
    m_form->_separationsLabel->setText(tr("Ink curve:"));
    m_form->_separationsLabel->setWhatsThis(QStringLiteral("inkcurve"));
    setLimits(m_form->_separationRangeGss, 0, 3);
    m_form->_separationRangeGss->setTextList(inkCurveTexts());
    m_form->_maxBlackNeutralAmountLabel->setText(tr("Saturation range:"));
    m_form->_maxBlackNeutralAmountLabel->setWhatsThis(QStringLiteral("neutralamount"));
    m_form->_blackStartHueLikenessLabel->setText(tr("Hue range:"));
    m_form->_blackStartHueLikenessLabel->setWhatsThis(QStringLiteral("huelikeness"));
    // Hue range needs 100 where black start ends at 90; resetBlackGenerationControls() puts 90
    // back.
    m_form->_blackStartHueLikenessGss->setUpperLimit(100);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_form->_separationsLabel, m_form->_separationRangeGss, m_form->_maxBlackNeutralAmountLabel,
             m_form->_blackStartHueLikenessLabel, m_form->_blackStartHueLikenessGss,
             m_form->_maxBlackNeutralAmountGss})
        widget->setEnabled(true);
    const ProfileSettingsInfo& record = m_model->profileSettings();
    m_form->_intelligentBlackCheckBox->setChecked(record.getExtraInkPreserveGamut(ink));
    // One screen colour serves the swatch and the plotted curve, so that the two match.
    const QColor colour = inkScreenColour(m_model->getExtraInkColor(ink));
    m_form->_inkCurveImageLabel->setStyleSheet(
        QStringLiteral("background-color: rgb( %1, %2, %3); border-radius: 3px;")
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue()));
    m_curvePlot->setCurveColors(colour, colour);
    m_model->updateCurve(ink);
    // The slider has four steps, so a stored type of 4 shows as 3, "heavy". The limits were set
    // above, before this value.
    m_form->_separationRangeGss->setData(std::min(record.getExtraInkCurveType(ink), 3));
    m_form->_maxBlackNeutralAmountGss->setData(float(record.getExtraInkNeutralAmount(ink)));
    m_form->_blackStartHueLikenessGss->setData(float(record.getExtraInkHueLikeness(ink)));
}

// Switching inks also toggles the old button off, and that call is ignored. Colour spaces 0 and
// below have no ink curves to show.
void PrinterProfileSettingsView::showInk(int ink, bool checked)
{
    if (!checked || chartColorSpace() <= 0)
        return;
    if (ink == 0) {
        showBlackInk();
        return;
    }
    // Set before the controls are refilled, for the same reason as in showBlackInk().
    m_selectedInk = ink;
    selectExtraInk(ink);
}

void PrinterProfileSettingsView::on__cmyk0Button_toggled(bool checked)
{
    showInk(0, checked);
}

void PrinterProfileSettingsView::on__cmyk1Button_toggled(bool checked)
{
    showInk(1, checked);
}

void PrinterProfileSettingsView::on__cmyk2Button_toggled(bool checked)
{
    showInk(2, checked);
}

void PrinterProfileSettingsView::on__cmyk3Button_toggled(bool checked)
{
    showInk(3, checked);
}

void PrinterProfileSettingsView::on__cmyk4Button_toggled(bool checked)
{
    showInk(4, checked);
}

// Any manual change ends the defaults. The flag makes this a no-op while the defaults slot is
// still filling in its values, since that slot raises it last.
void PrinterProfileSettingsView::leaveSeparationDefaults()
{
    if (!m_separationDefaultsActive)
        return;
    m_form->_defaultSeparationsCheckBox->setChecked(false);
    m_separationDefaultsActive = false;
}

void PrinterProfileSettingsView::leaveAdvancedDefaults()
{
    if (!m_advancedDefaultsActive)
        return;
    m_form->_defaultAdvancedCheckBox->setChecked(false);
    m_advancedDefaultsActive = false;
}

// Also called directly by the defaults slot, so the model gets the value even if the slider does
// not report a change made from code.
void PrinterProfileSettingsView::onInkLimitDataChanged(float newValue)
{
    m_model->setInkLimit(newValue);
    leaveSeparationDefaults();
}

void PrinterProfileSettingsView::onBlackWidthDataChanged(float newValue)
{
    m_model->setBlackWidth(newValue);
    leaveSeparationDefaults();
}

// One slider serves two settings, chosen by the selected ink. Black start is cut to a whole
// number, so 30.7 is stored as 30, while the hue likeness keeps its fraction.
void PrinterProfileSettingsView::onBlackStartHueLikenessDataChanged(float newValue)
{
    if (m_selectedInk == 0)
        m_model->setBlackStart(int(newValue));
    else
        m_model->setExtraInkHueLikeness(m_selectedInk, newValue);
    leaveSeparationDefaults();
}

void PrinterProfileSettingsView::onMaxBlackNeutralAmountDataChanged(float newValue)
{
    if (m_selectedInk == 0)
        m_model->setMaxBlack(newValue);
    else
        m_model->setExtraInkNeutralAmount(m_selectedInk, newValue);
    leaveSeparationDefaults();
}

void PrinterProfileSettingsView::onSeparationsRangeDataChanged(float newValue)
{
    // A type outside the range for the selected ink is not stored, yet the curve is still
    // refreshed and the defaults still end.
    const int type = int(newValue);
    if (m_selectedInk == 0 && type >= 0 && type <= kCustomCurve)
        m_model->setBlackCurveType(type);
    else if (m_selectedInk > 0 && type >= 0 && type <= 4)
        m_model->setExtraInkCurveType(m_selectedInk, type);
    m_model->updateCurve(m_selectedInk);
    leaveSeparationDefaults();
}

void PrinterProfileSettingsView::onSmoothnessDataChanged(float newValue)
{
    m_model->setSmoothness(newValue);
    leaveAdvancedDefaults();
}

// Adds back the 50 taken off for display, so -10 on the slider is stored as 40. A hand-set
// contrast no longer fits a preset, so the rendering goes to row 0.
void PrinterProfileSettingsView::onContrastDataChanged(float newValue)
{
    m_model->setContrast(newValue + 50);
    // Changing the row from code does not emit activated, so the preset values of row 0 do not
    // replace the contrast just chosen.
    m_form->_perceptualRenderingComboBox->setCurrentIndex(0);
    m_model->setPerceptualType(0);
}

void PrinterProfileSettingsView::onSaturationDataChanged(float newValue)
{
    m_model->setSaturation(newValue + 50);
    m_form->_perceptualRenderingComboBox->setCurrentIndex(0);
    m_model->setPerceptualType(0);
}

void PrinterProfileSettingsView::onNeutralizeGrayDataChanged(float newValue)
{
    // Stored as shown, without the shift of 50 that contrast and saturation have.
    m_model->setNeutralizeGray(newValue);
    m_form->_perceptualRenderingComboBox->setCurrentIndex(0);
    m_model->setPerceptualType(0);
}

void PrinterProfileSettingsView::on__maxBlackCheckBox_stateChanged(int state)
{
    // The box can change state before the page has a model.
    if (!m_model)
        return;
    if (state == Qt::Checked) {
        m_model->setUseMaximumBlack(true);
        onEnableBlackgenerationControls(false);
        if (m_form->_stackedWidget->currentWidget() != m_form->_noEntryPage) {
            // Remembered before the page changes; afterwards the current page would already be the
            // no-entry page.
            m_rememberedPage = m_form->_stackedWidget->currentWidget();
            showPage(m_form->_noEntryPage);
        }
    } else {
        m_model->setUseMaximumBlack(false);
        onEnableBlackgenerationControls(true);
        // Nothing is remembered if the no-entry page was already showing when the box was ticked,
        // so the curve page serves as fallback.
        if (!m_rememberedPage)
            m_rememberedPage = m_form->_curveWidgetPage;
        showPage(m_rememberedPage);
    }
    leaveSeparationDefaults();
}

void PrinterProfileSettingsView::on__intelligentBlackCheckBox_stateChanged(int state)
{
    if (!m_model)
        return;
    // The box means intelligent black for ink 0 and gamut preservation for an extra ink, which is
    // held as 1 or 0.
    if (m_selectedInk == 0)
        m_model->setUseIntelligentBlack(state != Qt::Unchecked);
    else
        m_model->setExtraInkPreserveGamut(m_selectedInk, state != Qt::Unchecked ? 1 : 0);
    leaveSeparationDefaults();
}

void PrinterProfileSettingsView::on__defaultSeparationsCheckBox_stateChanged(int state)
{
    if (state != Qt::Checked || !m_model)
        return;
    OverrideCursor wait(Qt::WaitCursor);
    // Spaces 2 to 5 go to black first, so that the shared handlers below write black's settings
    // and not those of an extra ink. Space 0 needs no switch, and other numbers leave the settings
    // unchanged.
    const int cs = chartColorSpace();
    if (cs == 1)
        m_form->_previewButton->setChecked(true);
    else if (cs >= 2 && cs <= 5)
        m_form->_cmyk0Button->setChecked(true);
    else if (cs != 0)
        return;
    const float limit = float(100 * (cs + 3));
    // The slider and the model are both set explicitly, so the result does not depend on whether
    // setData() reports the change.
    m_form->_inkLimitGss->setData(limit);
    onInkLimitDataChanged(limit);
    m_form->_maxBlackCheckBox->setChecked(false);
    m_form->_intelligentBlackCheckBox->setChecked(true);
    const std::pair<GlintStyleSliderWidget*, void (PrinterProfileSettingsView::*)(float)> defaults[] = {
        {m_form->_blackWidthGss, &PrinterProfileSettingsView::onBlackWidthDataChanged},
        {m_form->_separationRangeGss, &PrinterProfileSettingsView::onSeparationsRangeDataChanged},
        {m_form->_blackStartHueLikenessGss, &PrinterProfileSettingsView::onBlackStartHueLikenessDataChanged},
        {m_form->_maxBlackNeutralAmountGss, &PrinterProfileSettingsView::onMaxBlackNeutralAmountDataChanged}};
    // In the order of the pairs above: black width 50, curve type 4 ("med+"), black start 30 and
    // maximum black 100. The loop joins the two arrays by index, so their order must match.
    const float values[] = {50, 4, 30, 100};
    for (int i = 0; i < 4; ++i) {
        defaults[i].first->setData(values[i]);
        (this->*defaults[i].second)(values[i]);
    }
    // Raised last, because each handler above calls leaveSeparationDefaults(), which would untick
    // the box if the flag were already set.
    m_separationDefaultsActive = true;
}

void PrinterProfileSettingsView::on__defaultAdvancedCheckBox_stateChanged(int state)
{
    if (state != Qt::Checked || !m_model)
        return;
    m_form->_smoothnessGss->setData(50);
    onSmoothnessDataChanged(50);
    m_model->setChromaticAdaptation(0);
    m_form->_chromeAdaptComboBox->setCurrentIndex(0);
    // Row 1 is version 4. The flag follows after all changes, since the version and adaptation
    // slots end the advanced defaults.
    m_form->_versionComboBox->setCurrentIndex(1);
    m_advancedDefaultsActive = true;
}

// Takes values on the record's scale. For 90, 90 and 75 the sliders show 40, 40 and 75, and the
// model stores the numbers unshifted.
void PrinterProfileSettingsView::applyPerceptualValues(double contrast, double saturation,
                                                       double neutralizeGray)
{
    m_form->_contrastGss->setData(float(contrast - 50));
    m_form->_saturationGss->setData(float(saturation - 50));
    m_form->_neutralizeGrayGss->setData(float(neutralizeGray));
    m_model->setContrast(contrast);
    m_model->setSaturation(saturation);
    m_model->setNeutralizeGray(neutralizeGray);
}

void PrinterProfileSettingsView::on__perceptualRenderingComboBox_activated(int index)
{
    if (m_updatingControls || index < 0)
        return;
    m_model->setPerceptualType(m_form->_perceptualRenderingComboBox->itemData(index).toInt());
    // Rows follow the key order of the names. Row 0 is neutral, with contrast and saturation at 0
    // on their sliders; a row above 2 stores its type and leaves the three values alone.
    if (index == 0)
        applyPerceptualValues(50, 50, 50);
    else if (index == 1)
        applyPerceptualValues(90, 90, 75);
    else if (index == 2)
        applyPerceptualValues(75, 75, 25);
}

void PrinterProfileSettingsView::on__tableSizeComboBox_activated(int index)
{
    if (m_updatingControls || index < 0)
        return;
    m_model->setTableType(m_form->_tableSizeComboBox->itemData(index).toInt());
    // Row 0 is custom: the present sizes and bit depth are kept, and the flag tells
    // switchTableTypeToCustom() that nothing is left to switch.
    if (index == 0) {
        m_tableTypeSetToCustom = true;
        return;
    }
    if (index > 2)
        return;
    // Row 1 means size 2 with 16 bits and row 2 means size 0 with 8 bits. The size is a key into
    // the name maps, not a count of grid points.
    const int size = index == 1 ? 2 : 0;
    const int depth = index == 1 ? 16 : 8;
    m_tableTypeSetToCustom = false;
    m_aToBSize = size;
    m_bToASize = size;
    const int aToB =
        m_form->_aToBTableSizeComboBox->findText(ProfileSettingsInfo::aToBTableSizeNames().value(size));
    const int bToA =
        m_form->_bToATableSizeComboBox->findText(ProfileSettingsInfo::bToATableSizeNames().value(size));
    // Rows set from code do not emit activated, so the size slots do not run and turn the preset
    // back into custom.
    m_form->_aToBTableSizeComboBox->setCurrentIndex(aToB);
    m_form->_bToATableSizeComboBox->setCurrentIndex(bToA);
    m_form->_bitDepthComboBox->setCurrentIndex(depth == 8 ? 1 : 0);
    m_model->setAtoBTableSize(size);
    m_model->setBtoATableSize(size);
    m_model->setBitDepth(depth);
}

void PrinterProfileSettingsView::switchTableTypeToCustom()
{
    if (!m_tableTypeSetToCustom) {
        // Guards the two calls below, so that a refill caused by the model change does not run
        // halfway through the switch.
        m_updatingControls = true;
        m_form->_tableSizeComboBox->setCurrentIndex(0);
        m_model->setTableType(0);
        m_updatingControls = false;
    }
    m_tableTypeSetToCustom = true;
}

void PrinterProfileSettingsView::on__aToBTableSizeComboBox_activated(const QString& text)
{
    // A text without a key gives 0, and a negative key is raised to 0, so the stored size cannot
    // be negative.
    m_aToBSize = std::max(0, ProfileSettingsInfo::aToBTableSizeNames().key(text, 0));
    m_model->setAtoBTableSize(m_aToBSize);
    switchTableTypeToCustom();
}

void PrinterProfileSettingsView::on__bToATableSizeComboBox_activated(const QString& text)
{
    m_bToASize = std::max(0, ProfileSettingsInfo::bToATableSizeNames().key(text, 0));
    m_model->setBtoATableSize(m_bToASize);
    switchTableTypeToCustom();
}

void PrinterProfileSettingsView::on__bitDepthComboBox_activated(int index)
{
    const int depth = index == 1 ? 8 : 16;
    // Choosing the same depth again must not turn a preset into custom.
    if (depth == m_model->profileSettings().getBitDepth())
        return;
    m_model->setBitDepth(depth);
    switchTableTypeToCustom();
}

void PrinterProfileSettingsView::on__versionComboBox_currentIndexChanged(int index)
{
    if (!m_model)
        return;
    m_model->setProfileVersion(index == 1 ? 4 : 2);
    leaveAdvancedDefaults();
}

void PrinterProfileSettingsView::on__chromeAdaptComboBox_currentIndexChanged(int index)
{
    // Clearing the combo reports row -1, which has no item data to store.
    if (index < 0 || !m_model)
        return;
    m_model->setChromaticAdaptation(m_form->_chromeAdaptComboBox->itemData(index).toInt());
    leaveAdvancedDefaults();
    emit sgUpdateWhitePointValues();
}

void PrinterProfileSettingsView::onSwitch2CustomMode()
{
    // Editing is possible for black alone, and a curve that is already custom is not set again.
    if (editsBlackCurve() && m_model->getBlackCurveType() != kCustomCurve)
        m_model->setBlackCurveType(kCustomCurve);
}

void PrinterProfileSettingsView::onAddPoint(int newXvalue, int newYvalue)
{
    // The plot passes x first, but the model takes the y value first: a point at x 40 and y 70
    // goes in as (70, 40).
    if (editsBlackCurve())
        m_model->addCurvePoint(newYvalue, newXvalue);
}

void PrinterProfileSettingsView::onRemovePoint(int index)
{
    if (!editsBlackCurve())
        return;
    // Counted before the call, because the model may keep the point. The selection is dropped only
    // if the list really became shorter.
    const int count = m_model->profileSettings().getBlackCoordinates().size();
    m_model->removeCurvePoint(index);
    // The removed point was the selected one: a second Delete must not take its neighbour.
    if (m_model->profileSettings().getBlackCoordinates().size() < count)
        m_curvePicker->onSelectKLPoint(-1);
}

void PrinterProfileSettingsView::onPointsChanged(const QList<BlackCurveRules::PointChange>& changes)
{
    if (editsBlackCurve())
        m_model->setCurvePoints(changes);
}
