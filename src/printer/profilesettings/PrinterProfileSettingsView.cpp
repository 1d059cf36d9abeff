/*
 * Builds the page where a printer profile's separation, rendering, table and white-point settings
 * are edited, and keeps its controls, ink swatches, curve plot and preview in step with one
 * PrinterProfileSettingsModel. The constructor fills the form, then connects model signals to
 * slots that refresh the controls, and slider and curve signals to slots that take the user's
 * edits. Much of the layout depends on the model's chart colour space, so showEvent and
 * onColorSpaceChanged read it again to decide which pages, buttons and swatches appear. Settings
 * files and ICC profiles go through separate loaders that both end in finishLoad. Without a model
 * the form is never set up, so its widgets must not be touched.
 */
#include "printer/profilesettings/PrinterProfileSettingsView.h"

#include "ui_ProfileSettingsForm.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/ColorValue.h"
#include "colour/RgbColorValue.h"
#include "engine/QuarzelSDKWrapper.h"
#include "printer/blackcurve/BlackCurvePicker.h"
#include "printer/blackcurve/BlackCurvePlot.h"
#include "printer/measurepages/IlluminationConditionWidget.h"
#include "printer/profilesettings/PrinterProfileSettingsModel.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/WorkflowSettings.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QUrl>

namespace {

constexpr int kSectionGlideMilliseconds = 180;
// The three places take red, green and blue in that order through chained arg() calls, so cyan
// ends up as rgb( 0, 213, 213).
const QString kSwatchStyle = QStringLiteral("background-color: rgb( %1, %2, %3); border-radius: 3px;");
const QString kBlackSwatch = QStringLiteral("background-color: rgb(0,0,0); border-radius: 3px;");

// The 14 by 14 size matches the icon size the constructor gives the ink buttons and the loops that
// paint the combined icon, so these have to change together.
QImage filledIcon(const QColor& colour)
{
    QImage image(14, 14, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// White doubles as the answer for an ink whose L*a*b* value cannot be converted, so callers get a
// paintable colour without checking for failure.
QColor PrinterProfileSettingsView::inkScreenColour(const PlusNColor& ink)
{
    KcCT::LabColorValue lab = ink.lab();
    KcCT::RgbColorValue rgb;
    if (!lab.convertToSrgb(rgb))
        return Qt::white;
    return rgb.toQColor();
}

PrinterProfileSettingsView::PrinterProfileSettingsView(PrinterProfileSettingsModel* model, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::ProfileSettingsForm>()), m_model(model),
      m_titleString(tr("Default Settings"))
{
    setObjectName(QStringLiteral("PrinterProfileSettingsView"));
    // Returning here leaves the form allocated but its widget pointers unset. This is why event
    // handlers such as showEvent and resizeEvent test m_model before they use m_form.
    if (!m_model)
        return;
    // Besides creating the widgets, Qt's generated setupUi connects slots by name:
    // on__tablesButton_clicked is called because a widget is named _tablesButton. Renaming either
    // side breaks that link without a compile error.
    m_form->setupUi(this);
    m_curvePlot = new BlackCurvePlot(this);
    m_curvePlot->setStyleSheet(QString());
    m_form->curveContainerLayout->addWidget(m_curvePlot);
    m_previewLabel = new QLabel(this);
    m_previewLabel->setObjectName(QStringLiteral("previewLabel"));
    m_previewLabel->setAlignment(Qt::AlignCenter);
    // The picture is scaled to the space the page gives it and never asks for more.
    m_previewLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_previewLabel->setMinimumSize(1, 1);
    m_form->imageContainerLayout->addWidget(m_previewLabel);
    for (auto* slider : {m_form->_LSlider, m_form->_ASlider, m_form->_BSlider})
        slider->setNumDecimal(1);
    // The sliders start at L* 100, a* 0 and b* 0, the reference white of L*a*b*. Lightness may go
    // down to 20, and the two colour axes reach 40 to either side of neutral.
    m_form->_LSlider->setLowerLimit(20);
    m_form->_LSlider->setUpperLimit(100);
    m_form->_LSlider->setData(100);
    for (auto* slider : {m_form->_ASlider, m_form->_BSlider}) {
        slider->setLowerLimit(-40);
        slider->setUpperLimit(40);
        slider->setData(0);
    }
    // The picker works on the plot, so the plot has to exist first. Both must exist before
    // connectCurveEditor runs, because connect on a null sender only prints a warning and makes no
    // connection.
    m_curvePicker = new BlackCurvePicker(m_curvePlot);
    m_curvePlot->setupPlot();
    connectModel();
    connectCurveEditor();
    for (QPushButton* button : {m_form->_cmyk0Button, m_form->_cmyk1Button, m_form->_cmyk2Button,
                                m_form->_cmyk3Button, m_form->_cmyk4Button})
        button->setIconSize(QSize(14, 14));
    decorateMiniButtons();
    m_form->label_7->setPixmap(QIcon(QStringLiteral(":/Profile-settings-icon-16x16.png")).pixmap(16, 16));
    for (QPushButton* button : {m_form->_separationSettingsButton, m_form->_perceptualRenderingButton,
                                m_form->_tablesButton, m_form->_advancedSettingsButton})
        showSectionIcon(button);
    // This method is virtual, but a call from the constructor runs this class's version: the part
    // of a derived object that overrides it does not exist yet.
    resetBlackGenerationControls();
    makeButtonGroups();
    fillCombos();
    initPreviewImage();
    setAcceptDrops(true);
}

// Defined here and not in the header because unique_ptr needs the complete Ui::ProfileSettingsForm
// to delete it, and the header only forward-declares that type.
PrinterProfileSettingsView::~PrinterProfileSettingsView() = default;

// Links the model's announcements to the refreshing slots and the sliders to the editing slots.
// The sliders' widget names do not match their slot names, so setupUi cannot connect them by name
// and they are listed by hand.
void PrinterProfileSettingsView::connectModel()
{
    connect(m_model, &PrinterProfileSettingsModel::sgRefreshPreviewImage, this,
            &PrinterProfileSettingsView::onRefreshPreviewImage);
    connect(m_model, &PrinterProfileSettingsModel::sgColorSpaceChanged, this,
            &PrinterProfileSettingsView::onColorSpaceChanged);
    connect(m_model, &PrinterProfileSettingsModel::sgProfileSettingsUpdated, this,
            &PrinterProfileSettingsView::onProfileSettingsUpdated);
    connect(m_model, &PrinterProfileSettingsModel::sgUpdateCurve, this,
            &PrinterProfileSettingsView::onUpdateCurve);
    connect(m_model, &PrinterProfileSettingsModel::sgShowBlackgenerationControls, this,
            &PrinterProfileSettingsView::onShowBlackgenerationControls);
    // Spelling out the slot's type as a member function taking a float makes the compiler reject a
    // slot with another signature.
    const auto slider = [this](GlintStyleSliderWidget* widget,
                               void (PrinterProfileSettingsView::*slot)(float)) {
        connect(widget, &GlintStyleSliderWidget::dataChanged, this, slot);
    };
    slider(m_form->_inkLimitGss, &PrinterProfileSettingsView::onInkLimitDataChanged);
    slider(m_form->_smoothnessGss, &PrinterProfileSettingsView::onSmoothnessDataChanged);
    slider(m_form->_contrastGss, &PrinterProfileSettingsView::onContrastDataChanged);
    slider(m_form->_saturationGss, &PrinterProfileSettingsView::onSaturationDataChanged);
    slider(m_form->_neutralizeGrayGss, &PrinterProfileSettingsView::onNeutralizeGrayDataChanged);
    slider(m_form->_blackStartHueLikenessGss,
           &PrinterProfileSettingsView::onBlackStartHueLikenessDataChanged);
    slider(m_form->_separationRangeGss, &PrinterProfileSettingsView::onSeparationsRangeDataChanged);
    slider(m_form->_maxBlackNeutralAmountGss,
           &PrinterProfileSettingsView::onMaxBlackNeutralAmountDataChanged);
    slider(m_form->_blackWidthGss, &PrinterProfileSettingsView::onBlackWidthDataChanged);
    // The slot has two overloads, so qOverload<>() is needed to pick the one without arguments.
    // The view listens to its own signal here, so emitting it also refreshes the white point on
    // this page.
    connect(this, &PrinterProfileSettingsView::sgUpdateWhitePointValues, this,
            qOverload<>(&PrinterProfileSettingsView::onUpdateWhitePointValues));
    // The signal carries a KcCT::eIlluminationMode while the slot takes an int, so a lambda does
    // the explicit cast and thereby selects the int overload.
    connect(m_form->_illuminationWidget, &IlluminationConditionWidget::sgActiveIllumination, this,
            [this](KcCT::eIlluminationMode mode) { onUpdateWhitePointValues(int(mode)); });
}

// A press on the curve picks or adds a point, a drag moves it, Delete or a right click takes it away; the
// model answers each change with the curve the plot then holds, and names the point an add selects.
void PrinterProfileSettingsView::connectCurveEditor()
{
    connect(m_curvePicker, &BlackCurvePicker::sgPointsChanged, this,
            &PrinterProfileSettingsView::onPointsChanged);
    connect(m_curvePicker, &BlackCurvePicker::sgAddPoint, this, &PrinterProfileSettingsView::onAddPoint);
    connect(m_curvePicker, &BlackCurvePicker::sgSwitch2CustomMode, this,
            &PrinterProfileSettingsView::onSwitch2CustomMode);
    // Removal can come from the plot as well as from the picker, and both signals lead to the same
    // slot.
    connect(m_curvePlot, &BlackCurvePlot::sgRemovePoint, this, &PrinterProfileSettingsView::onRemovePoint);
    connect(m_curvePicker, &BlackCurvePicker::sgRemovePoint, this,
            &PrinterProfileSettingsView::onRemovePoint);
    connect(m_model, &PrinterProfileSettingsModel::sgSelectKLPoint, m_curvePicker,
            &BlackCurvePicker::onSelectKLPoint);
}

// The channel buttons show their inks; the view buttons say what they show.
void PrinterProfileSettingsView::decorateMiniButtons()
{
    for (QPushButton* button : {m_form->_curveButton, m_form->_curveButton2})
        button->setText(tr("Curve"));
    for (QPushButton* button : {m_form->_previewButton, m_form->_previewButton2})
        button->setText(tr("Image"));
    // The title bars' small buttons sit close round their text or icon, so the bar fits beside the controls.
    const QString compact = QStringLiteral("padding-left: 6px; padding-right: 6px;");
    for (QPushButton* button :
         {m_form->_curveButton, m_form->_curveButton2, m_form->_previewButton, m_form->_previewButton2}) {
        button->setStyleSheet(compact);
        // Of the 20 extra pixels, 12 are the left and right padding from the compact style and 8
        // are spare. The width is measured from the text, so the captions must be set before this
        // loop.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 20);
    }
    for (QPushButton* button : {m_form->_combinedButton, m_form->_cyanButton, m_form->_magentaButton,
                                m_form->_yellowButton, m_form->_blackButton}) {
        button->setStyleSheet(compact);
        button->setFixedWidth(30);
    }
    // The order matters beyond this list: the combined icon below picks its quarters by index, so
    // moving an entry also moves its colour in that icon.
    const std::pair<QPushButton*, QColor> channels[] = {{m_form->_cyanButton, QColor(0, 213, 213)},
                                                        {m_form->_magentaButton, QColor(255, 0, 128)},
                                                        {m_form->_yellowButton, QColor(234, 234, 0)},
                                                        {m_form->_blackButton, Qt::black}};
    for (const auto& channel : channels)
        channel.first->setIcon(QIcon(QPixmap::fromImage(filledIcon(channel.second))));
    // Splits the icon into four 7 by 7 quarters. Integer division turns a pixel into a channel
    // index: x = 3, y = 8 gives (8 / 7) * 2 + 3 / 7 = 2, which is yellow at the bottom left. Cyan
    // is top left, magenta top right and black bottom right.
    QImage combined = filledIcon(Qt::black);
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 14; ++x)
            combined.setPixelColor(x, y, channels[(y / 7) * 2 + x / 7].second);
    }
    m_form->_combinedButton->setIcon(QIcon(QPixmap::fromImage(combined)));
}

// In an exclusive group, checking one button unchecks the one checked before, so a single change
// reaches the toggled slots twice, once with false and once with true. The groups belong to the
// view and are deleted with it.
void PrinterProfileSettingsView::makeButtonGroups()
{
    const auto group = [this](std::initializer_list<QAbstractButton*> buttons) {
        auto* buttonGroup = new QButtonGroup(this);
        buttonGroup->setExclusive(true);
        for (QAbstractButton* button : buttons)
            buttonGroup->addButton(button);
    };
    group({m_form->_combinedButton, m_form->_cyanButton, m_form->_magentaButton, m_form->_yellowButton,
           m_form->_blackButton});
    group({m_form->_curveButton, m_form->_previewButton});
    group({m_form->_curveButton2, m_form->_previewButton2});
    group({m_form->_cmyk0Button, m_form->_cmyk1Button, m_form->_cmyk2Button, m_form->_cmyk3Button,
           m_form->_cmyk4Button});
}

// Requires a model. showEvent and onColorSpaceChanged return before calling it when there is none.
int PrinterProfileSettingsView::chartColorSpace() const
{
    return m_model->chartColorSpace();
}

void PrinterProfileSettingsView::showPage(QWidget* page)
{
    m_form->_stackedWidget->setCurrentWidget(page);
}

// Brings the page back to a known starting state whenever it is shown: record refreshed, black ink
// selected, separation section on top. The record is updated first because the steps after it
// depend on the chart colour space and the ink colours.
void PrinterProfileSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_model)
        return;
    m_model->onUpdateProfileSettings();
    // Colour space 0 has no black curve, so curve 0, the black one, is requested only above that.
    if (chartColorSpace() > 0)
        m_model->updateCurve(0);
    m_form->_cmyk0Button->setChecked(true);
    setInkColours();
    m_form->_separationSettingsButton->setChecked(true);
    // The section slots listen to clicked, which setChecked does not emit, so the arrow and the
    // section's visibility have to be set by hand here.
    showSectionIcon(m_form->_separationSettingsButton);
    m_form->_separationSettingsWidget->setVisible(chartColorSpace() >= 1);
    if (chartColorSpace() == 1) {
        m_form->_previewButton->setChecked(true);
        m_form->_combinedButton->setChecked(true);
    }
    m_form->_separationSettingsButton->setFocus();
}

// Index 0 is black and 1 to 4 are the extra inks, so both arrays must keep the same order. All
// five are painted whether or not they are visible, and an ink without a convertible colour
// becomes white.
void PrinterProfileSettingsView::setInkColours()
{
    QPushButton* buttons[] = {m_form->_cmyk0Button, m_form->_cmyk1Button, m_form->_cmyk2Button,
                              m_form->_cmyk3Button, m_form->_cmyk4Button};
    QLabel* swatches[] = {m_form->_KLabel, m_form->_5Label, m_form->_6Label, m_form->_7Label,
                          m_form->_8Label};
    for (int ink = 0; ink <= 4; ++ink) {
        const QColor colour = inkScreenColour(m_model->getExtraInkColor(ink));
        buttons[ink]->setIcon(QIcon(QPixmap::fromImage(filledIcon(colour))));
        const QString style = kSwatchStyle.arg(colour.red()).arg(colour.green()).arg(colour.blue());
        swatches[ink]->setStyleSheet(style);
        // The swatch beside the ink curve follows black here, matching showEvent, which has just
        // checked the black ink's button.
        if (ink == 0)
            m_form->_inkCurveImageLabel->setStyleSheet(style);
    }
}

// Gives onColorSpaceChanged a common starting point: the view buttons, the black and extra-ink
// swatches and the ink buttons are hidden, and the first three swatches are painted cyan, magenta
// and yellow. The caller then shows or repaints only what its colour space needs.
void PrinterProfileSettingsView::resetSwatches()
{
    for (QPushButton* button :
         {m_form->_curveButton, m_form->_previewButton, m_form->_curveButton2, m_form->_previewButton2})
        button->hide();
    for (QLabel* swatch : {m_form->_CLabel, m_form->_MLabel, m_form->_YLabel, m_form->_KLabel,
                           m_form->_5Label, m_form->_6Label, m_form->_7Label, m_form->_8Label}) {
        // Repeated calls do not pile up shadows, because setGraphicsEffect deletes the effect the
        // widget already had. A widget can hold just one effect, hence a new object for each
        // swatch.
        auto* shadow = new QGraphicsDropShadowEffect(swatch);
        shadow->setOffset(3);
        swatch->setGraphicsEffect(shadow);
    }
    m_form->_CLabel->setStyleSheet(QStringLiteral("background-color: rgb(0, 213, 213); border-radius: 3px;"));
    m_form->_MLabel->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 128); border-radius: 3px;"));
    m_form->_YLabel->setStyleSheet(QStringLiteral("background-color: rgb(234, 234, 0); border-radius: 3px;"));
    m_form->_KLabel->setStyleSheet(kBlackSwatch);
    // The list type is written out because it mixes labels and push buttons, from which the
    // compiler cannot deduce a common element type.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_form->_KLabel, m_form->_5Label, m_form->_6Label, m_form->_7Label,
                                         m_form->_8Label, m_form->_cmyk0Button, m_form->_cmyk1Button,
                                         m_form->_cmyk2Button, m_form->_cmyk3Button, m_form->_cmyk4Button})
        widget->hide();
}

// Rebuilds the page for the current colour space: 0 shows red, green and blue swatches and an
// empty page, 1 adds black and opens the preview, and 2 to 5 add one to four extra inks and open
// the curve page.
void PrinterProfileSettingsView::onColorSpaceChanged()
{
    if (!m_model)
        return;
    const int cs = chartColorSpace();
    // Has to come before the branches, since it hides the widgets they show and would paint over
    // the red, green and blue swatches set for colour space 0.
    resetSwatches();
    QLabel* swatches[] = {m_form->_5Label, m_form->_6Label, m_form->_7Label, m_form->_8Label};
    QPushButton* buttons[] = {m_form->_cmyk0Button, m_form->_cmyk1Button, m_form->_cmyk2Button,
                              m_form->_cmyk3Button, m_form->_cmyk4Button};
    int extraInks = 0;
    if (cs == 0) {
        showPage(m_form->_emptyWidgetPage);
        m_form->_CLabel->setStyleSheet(QStringLiteral("background-color: rgb(180,0,0); border-radius: 3px;"));
        m_form->_MLabel->setStyleSheet(QStringLiteral("background-color: rgb(0,180,0); border-radius: 3px;"));
        m_form->_YLabel->setStyleSheet(QStringLiteral("background-color: rgb(0,0,180); border-radius: 3px;"));
    } else if (cs == 1) {
        for (QPushButton* button :
             {m_form->_curveButton, m_form->_previewButton, m_form->_curveButton2, m_form->_previewButton2})
            button->show();
        showPage(m_form->_previewWidgetPage);
        m_form->_inkCurveImageLabel->setStyleSheet(kBlackSwatch);
        m_form->_KLabel->show();
        m_form->_previewButton->setChecked(true);
    } else if (cs >= 2 && cs <= 5) {
        // Colour space 3, for example, gives two extra inks: the swatches _5Label and _6Label
        // appear, and so do three ink buttons, because button 0 stands for black. That is why the
        // button loop runs to extraInks inclusive and the swatch loop stops before it.
        extraInks = cs - 1;
        showPage(m_form->_curveWidgetPage);
        m_form->_KLabel->show();
        for (int i = 0; i < extraInks; ++i)
            swatches[i]->show();
        for (int i = 0; i <= extraInks; ++i)
            buttons[i]->show();
    }
    m_form->_cmyk0Button->setIcon(QIcon(QPixmap::fromImage(filledIcon(Qt::black))));
    for (int ink = 1; ink <= extraInks; ++ink) {
        const QColor colour = inkScreenColour(m_model->getExtraInkColor(ink));
        buttons[ink]->setIcon(QIcon(QPixmap::fromImage(filledIcon(colour))));
        // This swatch array starts at the first extra ink while the button array starts at black,
        // hence the offset of one: ink 1 uses buttons[1] and swatches[0].
        swatches[ink - 1]->setStyleSheet(
            kSwatchStyle.arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    }
    onShowBlackgenerationControls(cs >= 1);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_form->_maxBlackCheckBox, m_form->_separationSettingsWidget, m_form->_separationSettingsButton,
             m_form->_defaultSeparationsCheckBox, m_form->line_15})
        widget->setVisible(cs >= 1);
    if (cs == 1) {
        m_form->_previewButton->setChecked(true);
    } else if (cs > 1) {
        m_form->_curveButton->setChecked(true);
        m_form->_curveButton2->setChecked(true);
        // A button already checked sends no toggle: the black ink is shown either way.
        if (m_form->_cmyk0Button->isChecked())
            showInk(0, true);
        else
            m_form->_cmyk0Button->setChecked(true);
    }
}

void PrinterProfileSettingsView::on__separationSettingsButton_clicked(bool checked)
{
    toggleSection(m_form->_separationSettingsButton, m_form->_separationSettingsWidget, checked);
}

void PrinterProfileSettingsView::on__perceptualRenderingButton_clicked(bool checked)
{
    toggleSection(m_form->_perceptualRenderingButton, m_form->_perceptualRenderingWidget, checked);
    // The open or folded state is stored on a real click only, and restoreSectionStates reads it
    // back. The separation section stores nothing, as showEvent checks its button anew each time.
    WorkflowSettings::instance()->setPerceptualNodeExpanded(checked);
}

void PrinterProfileSettingsView::on__tablesButton_clicked(bool checked)
{
    toggleSection(m_form->_tablesButton, m_form->_tablesWidget, checked);
    WorkflowSettings::instance()->setTablesNodeExpanded(checked);
}

void PrinterProfileSettingsView::on__advancedSettingsButton_clicked(bool checked)
{
    toggleSection(m_form->_advancedSettingsButton, m_form->_advancedSettingsWidget, checked);
    WorkflowSettings::instance()->setAdvancedNodeExpanded(checked);
}

// An open section shows the downward arrow and a folded one the arrow to the right, as the profile
// page's sections do; the picture names say what the section is, not what a click would do.
void PrinterProfileSettingsView::showSectionIcon(QPushButton* button)
{
    button->setIcon(QIcon(button->isChecked() ? QStringLiteral(":/Expert open.png")
                                              : QStringLiteral(":/Expert close.png")));
}

// A section body grows from nothing to its natural height, or shrinks to nothing and then hides, so
// the sections below glide instead of jumping. A click during a glide starts from where it stands.
void PrinterProfileSettingsView::toggleSection(QPushButton* button, QWidget* body, bool open)
{
    showSectionIcon(button);
    // Each glide is a direct child of the body it moves, which is how one still running is found.
    // Stopping it midway does not emit finished, so its closing lambda does not run and the body
    // keeps its present height as the next starting point.
    if (auto* running = body->findChild<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly))
        running->stop();
    const int from = body->isVisible() ? body->height() : 0;
    // With the page itself hidden there is nothing to animate, so the final state is set at once.
    // The height limit is lifted too, because an interrupted glide may have left a small one
    // behind.
    if (!isVisible()) {
        body->setMaximumHeight(QWIDGETSIZE_MAX);
        body->setVisible(open);
        return;
    }
    auto* glide = new QPropertyAnimation(body, "maximumHeight", body);
    glide->setDuration(kSectionGlideMilliseconds);
    glide->setStartValue(from);
    glide->setEndValue(open ? body->sizeHint().height() : 0);
    // The limit is applied before the body becomes visible. Otherwise an opening section could
    // flash at full height before the first animation step.
    body->setMaximumHeight(from);
    body->setVisible(true);
    connect(glide, &QPropertyAnimation::finished, body, [body, open] {
        // Lifting the limit at the end lets an open section grow later with its content. A closing
        // section is hidden only now, after it has shrunk to nothing.
        body->setMaximumHeight(QWIDGETSIZE_MAX);
        body->setVisible(open);
    });
    // DeleteWhenStopped frees the animation both when it ends by itself and when a later click
    // stops it.
    glide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Applies the stored states without animation. setChecked does not emit clicked, so the section
// slots stay out of it: nothing is written back to the settings, and visibility and arrow are set
// explicitly.
void PrinterProfileSettingsView::restoreSectionStates()
{
    const WorkflowSettings* settings = WorkflowSettings::instance();
    const std::pair<QPushButton*, QWidget*> sections[] = {
        {m_form->_perceptualRenderingButton, m_form->_perceptualRenderingWidget},
        {m_form->_tablesButton, m_form->_tablesWidget},
        {m_form->_advancedSettingsButton, m_form->_advancedSettingsWidget}};
    const bool expanded[] = {settings->perceptualNodeExpanded(), settings->tablesNodeExpanded(),
                             settings->advancedNodeExpanded()};
    for (int i = 0; i < 3; ++i) {
        sections[i].first->setChecked(expanded[i]);
        sections[i].second->setVisible(expanded[i]);
        showSectionIcon(sections[i].first);
    }
}

void PrinterProfileSettingsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_model)
        updatePreviewGeometry();
}

void PrinterProfileSettingsView::updatePreviewGeometry()
{
    const QRect stack = m_form->_stackedWidget->geometry();
    QWidget* image = m_form->_reflectionContainerWidgetImage;
    // A bound, not a fixed width: a fixed one would keep the page as wide as it has ever been.
    m_form->_inkCurveLabel->setMaximumWidth(std::max(270, image->width()) - 16);
    if (!m_previewPixmap.isNull()) {
        // Scaling starts from the kept original and not from the pixmap on display, so repeated
        // resizing does not blur the picture further.
        m_previewLabel->setPixmap(m_previewPixmap.scaled(image->contentsRect().size(), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
    }
    QWidget* curve = m_form->_reflectionContainerWidgetCurve;
    // Keeps the curve area no wider than its content is high, and 30 pixels narrower than the page
    // stack. With a content height of 500 and a stack 460 wide the limit is 430. The lower bound
    // of 1 keeps the limit positive while the layout is still tiny.
    curve->setMaximumWidth(std::max(1, std::min(curve->contentsRect().height(), stack.width() - 30)));
}

void PrinterProfileSettingsView::onImportButtonPressed(eWorkflowStep step)
{
    if (step != eWorkflowStep::ProfileSettings)
        return;
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Select Profile Settings"), WorkspaceUtilities::profileSettingsPath(chartColorSpace()),
        tr("Profile Settings (*.sxf )"));
    // A cancelled dialog returns an empty name. A chosen file takes the same path as a dropped
    // one, including the white-point question.
    if (!file.isEmpty())
        onProfileSettingsDropped(file);
}

void PrinterProfileSettingsView::onSaveButtonPressed(eWorkflowStep step)
{
    if (step != eWorkflowStep::ProfileSettings)
        return;
    QString name = m_form->_printerProfileSettingsLabel->text();
    if (name.isEmpty())
        name = tr("My profile settings");
    // The suffix is added to the label's text, which holds a base name without it; saveSettingsTo
    // strips the suffix again before updating the label.
    name += QStringLiteral(".sxf");
    const QString proposed = QDir(WorkspaceUtilities::profileSettingsPath(chartColorSpace())).filePath(name);
    const QString file = FileChoice::saveFile(this, tr("Save profile settings"), proposed,
                                              tr("Profile setting files (*.sxf)"));
    if (!file.isEmpty())
        saveSettingsTo(file);
}

// The label and the asset view change only after a successful write, so a failed save leaves the
// page showing the earlier name.
bool PrinterProfileSettingsView::saveSettingsTo(const QString& file)
{
    if (!m_model->saveProfileSettings(file)) {
        NativeMessageBox::showNativeWarning(this, tr("Save profile settings"),
                                            tr("Could not save the profile settings to %1.").arg(file),
                                            QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    m_form->_printerProfileSettingsLabel->setText(QFileInfo(file).completeBaseName());
    emit sgRebuildAssetView(WorkflowModel::workflowType());
    return true;
}

void PrinterProfileSettingsView::onProfileSettingsDropped(const QString& fileName)
{
    // Asked before the wait cursor appears, as the user has to answer first. Anything but Yes
    // counts as No, so the file's white point is used only on an explicit choice.
    m_whitePointFromFile =
        NativeMessageBox::showNativeQuestion(
            this, tr("White Point"),
            tr("Would you like to use the white point settings from the file that you selected to load?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    if (WorkspaceUtilities::copyFileToAssets(WorkspaceUtilities::profileSettingsPath(chartColorSpace()),
                                             fileName))
        emit sgRebuildAssetView(WorkflowModel::workflowType());
    bool loaded = false;
    {
        // The inner scope ends the wait cursor before finishLoad, which may open a warning box.
        OverrideCursor wait(Qt::WaitCursor);
        loaded = m_model->loadProfileSettings(fileName, m_whitePointFromFile);
        const KcCT::LabColorValue white = m_model->getWhitePoint();
        const bool valid = white.L() >= 0 && white.L() <= 100 && white.a() >= -120 && white.b() >= -120;
        // The stored patch is replaced only after a successful load with a plausible white;
        // otherwise the earlier measurement stays. The 2 passed to addMeasurement and to
        // showWhitePoint is the same condition, so both must change together.
        if (loaded && valid) {
            m_whitePointPatch.clearMeasurements();
            m_whitePointPatch.addMeasurement(2, new KcCT::LabColorValue(white));
            showWhitePoint(m_whitePointFromFile, 2);
        }
    }
    finishLoad(loaded, fileName);
}

// Takes the settings out of a finished ICC profile. Unlike a settings file, it is first checked
// against the current workflow, and it is neither copied to the assets nor followed by a
// white-point question.
void PrinterProfileSettingsView::onIccProfileDropped(const QString& fileName)
{
    if (!QuarzelSDKWrapper::instance()->checkProfileForWorkflow(fileName, chartColorSpace() != 0,
                                                                int(WorkflowModel::workflowType())))
        return;
    bool loaded = false;
    {
        OverrideCursor wait(Qt::WaitCursor);
        loaded = m_model->loadProfileSettingsFromProfile(fileName);
    }
    finishLoad(loaded, fileName);
}

void PrinterProfileSettingsView::onLoadInProfileSettingsPage(const QString& fullFilePath)
{
    // Lower-casing the suffix lets names such as Paper.ICC through. Files with other suffixes are
    // ignored without a message.
    const QString suffix = QFileInfo(fullFilePath).suffix().toLower();
    if (suffix == QLatin1String("sxf"))
        onProfileSettingsDropped(fullFilePath);
    else if (suffix == QLatin1String("icc") || suffix == QLatin1String("icm"))
        onIccProfileDropped(fullFilePath);
}

void PrinterProfileSettingsView::finishLoad(bool loaded, const QString& fileName)
{
    // After a failure the title and the default-separations state stay as they were. The model's
    // own reason, when it gives one, goes on a second line of the message.
    if (!loaded) {
        const QString failure = tr("Failed to load %1 Profile Settings file.").arg(fileName);
        const QString& refusal = m_model->loadRefusal();
        NativeMessageBox::showNativeWarning(this, QCoreApplication::applicationName(),
                                            refusal.isEmpty() ? failure
                                                              : failure + QLatin1Char('\n') + refusal,
                                            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    m_titleString = QFileInfo(fileName).completeBaseName();
    m_form->_printerProfileSettingsLabel->setText(m_titleString);
    m_form->_defaultSeparationsCheckBox->setChecked(false);
    // Cleared after the box is unchecked, so the flag ends up false whatever the box's own change
    // handler does. Freshly loaded settings no longer count as the defaults.
    m_separationDefaultsActive = false;
}

void PrinterProfileSettingsView::onSetProfileSettingsTitleString(const QString& titleString)
{
    // The title is remembered even without a model, but the label exists only once the form has
    // been set up.
    m_titleString = titleString;
    if (m_model)
        m_form->_printerProfileSettingsLabel->setText(titleString);
}

void PrinterProfileSettingsView::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only if the drag was accepted on entry. What was dragged is examined in
    // dropEvent.
    event->acceptProposedAction();
}

void PrinterProfileSettingsView::dropEvent(QDropEvent* event)
{
    // Drops count only while the custom image page is in front, because they replace the preview
    // picture. Settings files do not arrive through this handler.
    if (!m_model || m_form->_imageStackedWidget->currentWidget() != m_form->_customImagePage)
        return;
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Only the first of several dropped files is used. A URL that is not a local file gives an
    // empty path and so an empty suffix, which ends in the message below.
    const QString path = urls.first().toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("tif") && suffix != QLatin1String("tiff")) {
        NativeMessageBox::showNativeCritical(
            this, tr("Loading image"),
            tr("There was an error loading the specified image. Only tiff images are supported."),
            QMessageBox::Ok);
        return;
    }
    if (!path.isEmpty())
        updateImage(path);
}
