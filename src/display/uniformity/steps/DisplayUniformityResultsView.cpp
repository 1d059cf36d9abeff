/*
 * Shows saved uniformity sets against three tolerances. onUpdateView runs on each showing and on
 * the model's sgUpdateView: it lists the files for the display, loads the last one into the
 * model's record and rebuilds the grid from the model's cells. The slider and combo box slots
 * store the new choice in a member and rebuild the grid; the 3D view takes some changes at once
 * and catches up on the others when it is switched to. The tolerances are read from the settings
 * in the constructor and written back in the destructor.
 */
#include "display/uniformity/steps/DisplayUniformityResultsView.h"

#include "devices/DisplaySelector.h"
#include "display/uniformity/core/DisplayUniformityResult3DView.h"
#include "display/uniformity/core/DisplayUniformityResultsModel.h"
#include "display/uniformity/core/GridWidget.h"
#include "display/uniformity/steps/UniformityFileList.h"
#include "ui_DisplayUniformityResultsForm.h"

#include "assets/WorkspaceUtilities.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"

#include <QFileInfo>
#include <QLabel>
#include <QSettings>

#include <algorithm>

namespace {

// One slider's settings key, the value used when that key is not stored, its limits and its
// decimals. kUV, for example, falls back to 0.01 within 0.0001 to 1 and has four decimals; 0
// decimals leaves the slider's own setting alone.
struct Tolerance
{
    const char* key;
    double fallback;
    float lower;
    float upper;
    int decimals;
};

const Tolerance kLuminance{"UniformityThresholdDeltaL", 75.0, 1.0f, 500.0f, 0};
const Tolerance kWhitePoint{"UniformityThresholdDeltaT", 250.0, 1.0f, 1000.0f, 0};
const Tolerance kUV{"UniformityThresholdDeltaUV", 0.01, 0.0001f, 1.0f, 4};

// QSettings cannot be copied. Returning it unnamed builds it straight in the caller's variable;
// returning a named local would not compile.
QSettings platformSettings()
{
    const Customization* customization = Customization::instance();
    return QSettings(customization->organizationName(), customization->applicationName());
}

double readTolerance(const Tolerance& tolerance, GlintStyleSliderWidget* slider)
{
    if (tolerance.decimals)
        slider->setNumDecimal(tolerance.decimals);
    // The limits go in before the value, so the slider receives the value with its final range in
    // place.
    slider->setLowerLimit(tolerance.lower);
    slider->setUpperLimit(tolerance.upper);
    const double value =
        platformSettings().value(QLatin1String(tolerance.key), tolerance.fallback).toDouble();
    // The slider gets a float, but the caller keeps the double, so an untouched 0.01 is written
    // back as 0.01 and not as about 0.0099999998.
    slider->setData(float(value));
    return value;
}

// The codes are the item data of _cbResultsType: 4, for example, gives u'v' and its delta. A code
// not listed gives an empty set of kinds.
UniformityValueKinds kindsOf(int resultType)
{
    switch (resultType) {
    case 0:
        return {UniformityLuminance, UniformityLuminanceDelta};
    case 1:
        return {UniformityColorTemperature, UniformityColorTemperatureDelta};
    case 4:
        return {UniformityUV, UniformityUVDelta};
    default:
        return {};
    }
}

} // namespace

DisplayUniformityResultsView::DisplayUniformityResultsView(DisplayUniformityResultsModel* model,
                                                           QWidget* parent)
    : QWidget(parent), m_model(model), m_ui(std::make_unique<Ui::DisplayUniformityResultsForm>())
{
    // Slots are also connected by name here. The double underscore in on__cbGreyLevels_activated
    // is needed because the widget's own name starts with one.
    m_ui->setupUi(this);
    m_ui->lblDataAnalysisIcon->setPixmap(
        QPixmap(Customization::instance()->workflowButtonImageFolder() + QStringLiteral("IconQAReport.png")));
    // Without the 3D view the grid is the only one, and its button would stand empty alone.
    for (QWidget* hidden :
         {static_cast<QWidget*>(m_ui->_selectMeasurementLine),
          static_cast<QWidget*>(m_ui->_selectMeasurementWidget),
          static_cast<QWidget*>(m_ui->_selectMeasurementButton), static_cast<QWidget*>(m_ui->_dateTimeLabel),
          static_cast<QWidget*>(m_ui->_trendViewButton), static_cast<QWidget*>(m_ui->_dataGrid3DButton),
          static_cast<QWidget*>(m_ui->_dataGridButton)})
        hidden->hide();
    // Read before the dataChanged connections are made, so filling the sliders does not run the
    // threshold slots and replace these doubles with floats.
    m_luminanceTolerance = readTolerance(kLuminance, m_ui->_deltaLThresholdSlider);
    m_whitePointTolerance = readTolerance(kWhitePoint, m_ui->_deltaTThresholdSlider);
    m_uvTolerance = readTolerance(kUV, m_ui->_deltaUVThresholdSlider);
    // Only the plain style offers a u'v' tolerance of its own; otherwise the kept value still rates u'v'.
    const bool plainStyle = Customization::instance()->isPlainStyleEdition();
    m_ui->label_3->setVisible(plainStyle);
    m_ui->_deltaUVThresholdSlider->setVisible(plainStyle);
    // The standard image page holds a blank picture; this page never shows it.
    auto* blank = new QLabel;
    blank->setAlignment(Qt::AlignCenter);
    m_ui->_reflectionContainerWidgetImage->setWidget(blank);
    setObjectName(QStringLiteral("_displayUniformityResultsView"));
    connect(m_model, &DisplayUniformityResultsModel::sgUpdateView, this,
            &DisplayUniformityResultsView::onUpdateView);
    connect(m_ui->_deltaLThresholdSlider, &GlintStyleSliderWidget::dataChanged, this,
            &DisplayUniformityResultsView::onDeltaLThresholdChanged);
    connect(m_ui->_deltaTThresholdSlider, &GlintStyleSliderWidget::dataChanged, this,
            &DisplayUniformityResultsView::onDeltaTThresholdChanged);
    connect(m_ui->_deltaUVThresholdSlider, &GlintStyleSliderWidget::dataChanged, this,
            &DisplayUniformityResultsView::onDeltaUVThresholdChanged);
    m_ui->_stackedWidget->setCurrentWidget(m_ui->_dataGridPage);
    m_ui->_imageStackedWidget->setCurrentWidget(m_ui->_customImagePage);
    const QMap<int, QString> levels = DisplaySelector::uniformityGreyLevelNames();
    for (auto level = levels.constBegin(); level != levels.constEnd(); ++level)
        m_ui->_cbGreyLevels->addItem(level.value(), level.key());
    // kindsOf and the 3D view receive the data value, not the position: the third item stands at
    // index 2 but carries 4.
    m_ui->_cbResultsType->addItem(tr("Luminance"), 0);
    m_ui->_cbResultsType->addItem(tr("White Point (K)"), 1);
    m_ui->_cbResultsType->addItem(tr("White Point (u'v')"), 4);
    m_ui->_dataGrid3DView->setResultsModel(m_model);
    // Pointers are handed over, not values, so the threshold slots just change the member and call
    // update() without passing the number on.
    m_ui->_dataGrid3DView->setTolerances(&m_luminanceTolerance, &m_whitePointTolerance, &m_uvTolerance);
}

// The tolerances are kept for the next run of the program.
DisplayUniformityResultsView::~DisplayUniformityResultsView()
{
    // The members are written, not the slider positions. QSettings writes out pending changes when
    // it is destroyed at the end of this body.
    QSettings settings = platformSettings();
    settings.setValue(QLatin1String(kLuminance.key), m_luminanceTolerance);
    settings.setValue(QLatin1String(kWhitePoint.key), m_whitePointTolerance);
    settings.setValue(QLatin1String(kUV.key), m_uvTolerance);
}

void DisplayUniformityResultsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Listing the files again on each showing picks up a set saved since the page was last seen.
    onUpdateView();
}

void DisplayUniformityResultsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTrendCurve();
}

// The trend curve is square: as wide as its content is high, within the results area.
void DisplayUniformityResultsView::fitTrendCurve()
{
    ReflectionContainerWidget* curve = m_ui->_reflectionContainerWidgetCurve;
    // With content 400 high, an area 900 wide gives 400 and an area 300 wide gives 270. An area
    // narrower than 30 would give a negative width, which becomes 0.
    curve->setFixedWidth(
        std::max(0, std::min(curve->contentSize().height(), m_ui->_stackedWidget->width() - 30)));
}

// The grid dimension selects the place, so sets of another size are not listed.
// onLoadFileDataChanged puts the file name straight behind this string and adds no separator.
QString DisplayUniformityResultsView::folder() const
{
    return WorkspaceUtilities::uniformityMeasurementFileName(m_model->gridDimension());
}

void DisplayUniformityResultsView::onUpdateView()
{
    m_ui->_displayNameLabel->setText(m_model->shownName());
    m_files = UniformityFileList::files(folder(), m_model->displayName());
    if (!m_files.isEmpty()) {
        m_ui->_loadFileGss->setLowerLimit(1);
        m_ui->_loadFileGss->setUpperLimit(m_files.size());
        // The slider counts from 1 and the list from 0: with 4 files it runs from 1 to 4 and
        // stands at 4, and index 3 is loaded.
        m_ui->_loadFileGss->setData(m_files.size());
        onLoadFileDataChanged(m_files.size() - 1);
    } else {
        m_ui->_loadFileGss->setLowerLimit(0);
        m_ui->_loadFileGss->setUpperLimit(0);
    }
    m_ui->_dataGrid3DView->setGridDimension(m_model->gridDimension());
    // onLoadFileDataChanged rebuilds the grid only after a successful load, so this call draws the
    // cells already held when there is no file or loading failed.
    rebuildGrid();
    fitTrendCurve();
    m_ui->_dataGrid3DView->recompute();
}

void DisplayUniformityResultsView::onLoadFileDataChanged(int lastIndex)
{
    // The index counts from 0. One outside the list, or a file that has gone since it was listed,
    // changes neither the record nor the step's state.
    if (lastIndex < 0 || lastIndex >= m_files.size())
        return;
    const QString path = folder() + m_files.at(lastIndex);
    if (!QFileInfo::exists(path))
        return;
    const bool loaded = UniformityFileList::load(path, *m_model->record());
    if (!loaded)
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                                tr("Unable to load the measurements."), QMessageBox::Ok,
                                                QMessageBox::Ok);
    // The outcome is reported for the Measurement step, not for this page: a set that cannot be
    // loaded takes that step's green state away.
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayUniformityMeasurement, loaded);
    if (!loaded)
        return;
    rebuildGrid();
    m_ui->_dateTimeLabel->setText(QFileInfo(path).birthTime().toString(Qt::TextDate));
    m_ui->_displayNameLabel->setText(m_model->shownName());
}

void DisplayUniformityResultsView::rebuildGrid()
{
    if (m_model->cells().isEmpty())
        return;
    delete m_grid;
    m_grid = new GridWidget(m_ui->_measurementGridWidget, &m_model->cells());
    m_grid->setValueKinds(m_valueKinds);
    m_grid->setGreyLevel(m_greyLevel);
    // Luminance and Kelvin limits are cut to whole numbers, so 75.9 would act as 75 in the grid.
    // The u'v' limit is passed uncut, since 0.01 would become 0.
    m_grid->setLuminanceThreshold(static_cast<int>(m_ui->_deltaLThresholdSlider->value()));
    m_grid->setKelvinThreshold(static_cast<int>(m_ui->_deltaTThresholdSlider->value()));
    m_grid->setUVThreshold(m_ui->_deltaUVThresholdSlider->value());
    m_grid->build();
    m_ui->_measurementGridWidget->layout()->addWidget(m_grid);
}

void DisplayUniformityResultsView::onDeltaLThresholdChanged(float value)
{
    // Stored before the repaint, because the 3D view holds a pointer to this member. A changed
    // tolerance needs no recompute() call here.
    m_luminanceTolerance = value;
    rebuildGrid();
    m_ui->_dataGrid3DView->update();
}

void DisplayUniformityResultsView::onDeltaTThresholdChanged(float value)
{
    m_whitePointTolerance = value;
    rebuildGrid();
    m_ui->_dataGrid3DView->update();
}

void DisplayUniformityResultsView::onDeltaUVThresholdChanged(float value)
{
    m_uvTolerance = value;
    rebuildGrid();
    m_ui->_dataGrid3DView->update();
}

void DisplayUniformityResultsView::on__cbGreyLevels_activated(int index)
{
    m_greyLevel = m_ui->_cbGreyLevels->itemData(index).toInt();
    rebuildGrid();
    // While the grid is on show the 3D view is not told of the new level;
    // on__dataGrid3DButton_toggled passes it on at the switch.
    if (m_viewMode == 1) {
        m_ui->_dataGrid3DView->setGreyLevel(m_greyLevel);
        m_ui->_dataGrid3DView->recompute();
        m_ui->_dataGrid3DView->update();
    }
}

void DisplayUniformityResultsView::on__cbResultsType_activated(int index)
{
    m_resultType = m_ui->_cbResultsType->itemData(index).toInt();
    m_valueKinds = kindsOf(m_resultType);
    rebuildGrid();
    if (m_viewMode == 1) {
        m_ui->_dataGrid3DView->setResultType(m_resultType);
        m_ui->_dataGrid3DView->update();
    }
}

// The 3-D view's button is hidden in this product, so the page stays on its numeric grid.
void DisplayUniformityResultsView::on__dataGridButton_toggled(bool checked)
{
    showView(checked ? 0 : 1);
    // Setting the other buttons can run their toggled slots in turn. Unchecking this button checks
    // the 3D button, whose slot unchecks this one again; that is no change, so no further signal
    // follows and the chain ends.
    m_ui->_dataGridButton2->setChecked(checked);
    m_ui->_dataGrid3DButton->setChecked(!checked);
}

void DisplayUniformityResultsView::on__dataGrid3DButton_toggled(bool checked)
{
    if (checked) {
        m_ui->_dataGrid3DView->setResultType(m_resultType);
        // The recomputation is done only if the level changed while the 3D view was hidden; the
        // result type is passed each time.
        if (m_ui->_dataGrid3DView->greyLevel() != m_greyLevel) {
            m_ui->_dataGrid3DView->setGreyLevel(m_greyLevel);
            m_ui->_dataGrid3DView->recompute();
        }
        m_ui->_dataGrid3DView->update();
    }
    showView(checked ? 1 : 0);
    m_ui->_dataGridButton->setChecked(!checked);
    m_ui->_dataGridButton2->setChecked(!checked);
}

void DisplayUniformityResultsView::showView(int mode)
{
    // Kept for the combo box slots, which update the 3D view only in mode 1.
    m_viewMode = mode;
    m_ui->_stackedWidget->setCurrentWidget(mode == 0 ? m_ui->_dataGridPage : m_ui->_dataGrid3DPage);
}
