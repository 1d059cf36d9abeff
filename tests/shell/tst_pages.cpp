// Every step page of every workflow the product's selector offers, as the running program shows it:
// its own start-up with the application style sheet, the window at its minimum and its default size.
// A page fits the window without a scroll bar, no widget is cut off by its parent, no two texts lie
// over each other, every label, button and check box can be read (WCAG 2 contrast of 4.5 : 1, measured
// on the rendered pixels) and holds its whole text, and every help topic and What's This key has its
// page.
// Started with "--product base", it walks every step of every workflow the base product's selectors
// reach, at that product's window sizes, and the help pages of those steps.
#include "HelpPaneCheck.h"
#include "InstrumentPanel.h"
#include "KcMap.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "PageWalkTestSupport.h"
#include "ProgramTestRun.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/XYZColorValue.h"
#include "cxf/Cxf3UniformityFile.h"
#include "cxf/CxfVersions.h"
#include "devices/CalibrationStandardNames.h"
#include "display/calibration/LutsPlot.h"
#include "display/pages/DisplayInstructionPageModel.h"
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/DisplayMeasureTestPatchesView.h"
#include "display/pages/LumettoDisplayInstructionPageView.h"
#include "display/pages/LumettoDisplayMeasureTestPatchesView.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/OculanDisplayInstructionPageView.h"
#include "display/pages/TavikDisplayInstructionPageView.h"
#include "display/precal/DisplayWhitePointModel.h"
#include "display/precal/DisplayWhitePointView.h"
#include "display/precal/PreCalWhitePointModel.h"
#include "display/uniformity/core/GridWidget.h"
#include "display/uniformity/steps/DisplayUniformityResultsView.h"
#include "engine/EngineString.h"
#include "engine/Profile.h"
#include "engine/QuarzelSDKWrapper.h"
#include "printer/measurepages/IlluminationConditionWidget.h"
#include "printer/measurepages/MeasurementConditionWidget.h"
#include "printer/profilesettings/PrinterProfileSettingsModel.h"
#include "profilepages/ChromaticityWidget.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "scanner/pages/ScannerLoadTargetView.h"
#include "services/Customization.h"
#include "services/HelpView.h"
#include "shell/LandingsView.h"
#include "shell/MainFrame.h"
#include "support/PatientWait.h"
#include "widgets/MiddleElidedComboBox.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QHash>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Step pages of a workflow that its step bar does not lead to, shown by their step alone and checked
// like the pages of the walk; a page over the printer settings is checked in each colour space
// (0 RGB, 1 CMYK, 3 CMYK+2) given, since the inks change its sections and its right-hand view.
struct OffTheWalk
{
    const char* workflow;
    eWorkflowStep step;
    int colorSpace;
};
const OffTheWalk kPagesOffTheWalk[] = {
    {"_TintorraColorPrinterCalibrationButton", eWorkflowStep::ProfileSettings, 0},
    {"_TintorraColorPrinterCalibrationButton", eWorkflowStep::ProfileSettings, 1},
    {"_TintorraColorPrinterCalibrationButton", eWorkflowStep::ProfileSettings, 3},
};
// Pages whose "Data Save Workflow" box brings in the session buttons, checked with it ticked as well.
struct WithDataSave
{
    const char* workflow;
    eWorkflowStep step;
};
const WithDataSave kPagesWithDataSave[] = {
    {"_TintorraColorPrinterCalibrationButton", eWorkflowStep::EasyModePrinterSelect},
    {"_TintorraBWPrinterCalibrationButton", eWorkflowStep::EasyModePrinterSelect},
    {"_TintorraOptimizePrinterCalibrationButton", eWorkflowStep::PatchSet},
};
// Pages checked once more with a scan loaded, where the scan's view takes the place of the drop hint.
const char* const kPagesWithAScan[] = {"_TintorraScannerCalibrationButton"};
// The workflows whose every step the help walk opens, each in the device its selector entry gives it:
// for the edition, the display side behind its two selector entries (profiling with every step of its
// step bar, the quality checks and the uniformity check the measuring step leads to); for the base
// product, every workflow its basic and advanced selectors reach, each in the product area a run
// started with "--area NAME" takes alone, so that a part of the long walk ends well within its limit
// on a busy machine.
struct HelpWalk
{
    eWorkflowType type;
    TestChartColorSpace device;
    const char* area = "";
};
const std::vector<HelpWalk> kEditionHelpWalks = {
    {eWorkflowType::DisplayProfile, ColorSpaceNone},    {eWorkflowType::ProjectorProfile, ColorSpaceNone},
    {eWorkflowType::DisplayQA, ColorSpaceNone},         {eWorkflowType::ProjectorQA, ColorSpaceNone},
    {eWorkflowType::DisplayUniformity, ColorSpaceNone},
};
const std::vector<HelpWalk> kBaseHelpWalks = {
    {eWorkflowType::DisplayProfileEasy, ColorSpaceNone, "display"},
    {eWorkflowType::ProjectorProfileEasy, ColorSpaceNone, "display"},
    {eWorkflowType::PrinterProfileEasy, ColorSpaceCMYK, "printer_profiles"},
    {eWorkflowType::ScannerProfileEasy, ColorSpaceRGB, "tools"},
    {eWorkflowType::DisplayProfile, ColorSpaceNone, "display"},
    {eWorkflowType::ProjectorProfile, ColorSpaceNone, "display"},
    {eWorkflowType::DisplayQA, ColorSpaceNone, "display"},
    {eWorkflowType::ProjectorQA, ColorSpaceNone, "display"},
    {eWorkflowType::DisplayUniformity, ColorSpaceNone, "display"},
    {eWorkflowType::PrinterProfileLinearization, ColorSpaceCMYK, "printer_profiles"},
    {eWorkflowType::PrinterProfilePro, ColorSpaceCMYK, "printer_profiles"},
    {eWorkflowType::PrinterProfileOBC, ColorSpaceRGB, "printer_profiles"},
    {eWorkflowType::PrinterProfileOptimization, ColorSpaceCMYK, "printer_checks"},
    {eWorkflowType::PrinterQA, ColorSpaceCMYK, "printer_checks"},
    {eWorkflowType::MeasureChart, ColorSpaceCMYK, "printer_checks"},
    {eWorkflowType::MeasureReferenceChart, ColorSpaceCMYK, "printer_checks"},
    {eWorkflowType::DeviceLinkProfile, ColorSpaceRGB, "tools"},
    {eWorkflowType::ReferixProof, ColorSpaceCMYK, "tools"},
    {eWorkflowType::DataAnalysis, ColorSpaceNone, "tools"},
    {eWorkflowType::PatchSetEditor, ColorSpaceCMYK, "tools"},
    {eWorkflowType::SpotColorEditor, ColorSpaceCMYK, "tools"},
};
// The product area of "--area NAME"; empty, every area.
QString s_area;

// The walks of the product this run shows: the edition's, or the base product's of the area chosen.
std::vector<HelpWalk> helpWalks()
{
    if (Customization::chosenProduct() != Customization::Product::Base)
        return kEditionHelpWalks;
    std::vector<HelpWalk> walks;
    std::copy_if(kBaseHelpWalks.begin(), kBaseHelpWalks.end(), std::back_inserter(walks),
                 [](const HelpWalk& walk) { return s_area.isEmpty() || s_area == QLatin1String(walk.area); });
    return walks;
}

const QSize kMinimumWindow(1024, 640);
// The base product's pages are walked from its smallest window up to a full-HD screen.
const QSize kBaseWindows[] = {kMinimumWindow, {1280, 800}, {1920, 1080}};
// Pages walked at the program's own first window size as well, where their sections meet the page
// area's edge elsewhere than at the walk's sizes.
struct PageOfWorkflow
{
    eWorkflowType type;
    eWorkflowStep step;
};
const PageOfWorkflow kPagesAtTheFirstWindow[] = {
    {eWorkflowType::PrinterQA, eWorkflowStep::Measurement},
    {eWorkflowType::PrinterProfileEasy, eWorkflowStep::IccProfile},
    {eWorkflowType::DisplayProfile, eWorkflowStep::IccDisplayProfile},
    {eWorkflowType::DisplayQA, eWorkflowStep::DisplayQAReference},
    {eWorkflowType::ProjectorQA, eWorkflowStep::DisplayQAReference},
    {eWorkflowType::PrinterQA, eWorkflowStep::PrinterQAReference},
};
// Pages read as their workflow opens on them, entered afresh at the smallest and the first window: the
// window styles its pages again as a workflow opens, after the page has shown.
const PageOfWorkflow kPagesAsTheirWorkflowOpens[] = {
    {eWorkflowType::DisplayQA, eWorkflowStep::DisplayQAReference},
    {eWorkflowType::ProjectorQA, eWorkflowStep::DisplayQAReference},
    {eWorkflowType::PrinterQA, eWorkflowStep::PrinterQAReference},
};

bool listed(const PageOfWorkflow* begin, const PageOfWorkflow* end, eWorkflowType type, eWorkflowStep step)
{
    return std::any_of(begin, end,
                       [&](const PageOfWorkflow& page) { return page.type == type && page.step == step; });
}

double relativeLuminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb first, QRgb second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// The contrast of a label's text with its ground: the ground is the most frequent colour of its
// rectangle, the text the pixel that stands out most from it (the core of a glyph, not its edge).
double textContrast(const QImage& picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000];
    }
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(ground, it.key()));
    return best;
}

// Whether the widget lies in scrolling content of the page (a list, a table, a scrolled panel), where
// being partly out of view is what scrolling is for.
bool insideScrolledContent(const QWidget* widget, const QWidget* page)
{
    for (const QWidget* w = widget->parentWidget(); w && w != page; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w))
            return true;
        if (const auto* area = qobject_cast<const QScrollArea*>(w->parentWidget()))
            return area->viewport() == w;
    }
    return false;
}

// The widgets in the content of a scroll area under `page` that run past the area's visible width: the
// content scrolls up and down, but what lies beyond its right edge is cut, as the area never scrolls
// sideways. Content narrower than it needs (its children squeezed) counts too.
QStringList sidewaysOverflow(QWidget* page)
{
    QStringList faults;
    for (QScrollArea* area : page->findChildren<QScrollArea*>()) {
        QWidget* content = area->widget();
        if (!area->isVisible() || !content || area->horizontalScrollBar()->isVisible())
            continue;
        const int visible = area->viewport()->width();
        if (content->minimumSizeHint().width() > visible)
            faults << describe(content) +
                          QStringLiteral(" needs %1 of the %2 its scroll area shows ")
                              .arg(content->minimumSizeHint().width())
                              .arg(visible) +
                          describe(area);
        for (QWidget* widget : content->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->isWindow() || insideScrolledContent(widget, content))
                continue;
            const int right = widget->mapTo(area->viewport(), QPoint(widget->width(), 0)).x();
            if (right > visible)
                faults << describe(widget) +
                              QStringLiteral(" runs %1 past the visible width of ").arg(right - visible) +
                              describe(area);
        }
    }
    return faults;
}

// The text a label, push button or check box shows: plain text without mnemonics; empty for a widget
// that shows a picture instead, or that is no such widget.
QString shownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap() || label->movie() ? QString() : plainText(label).trimmed();
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QCheckBox*>(widget))
        return static_cast<const QAbstractButton*>(widget)->text().remove(QLatin1Char('&')).trimmed();
    return QString();
}

// How a push button is drawn in the state it is in.
QStyleOptionButton buttonOption(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    else
        option.state |= QStyle::State_Raised;
    if (button->isChecked())
        option.state |= QStyle::State_On;
    return option;
}

// Where a widget draws its text, in its own coordinates: a label's contents, a push button's inside
// its border and padding, a check box's whole rectangle.
QRect textArea(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->contentsRect();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const QStyleOptionButton option = buttonOption(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return widget->rect();
}

// Whether a widget holds its whole text: on one line, or a wrapping label in the height its lines need
// at its width.
bool textFits(const QWidget* widget)
{
    const QString text = shownText(widget);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        // A text broken into lines by hand needs the height of its lines as well.
        const QSize needed = label->fontMetrics().size(0, text);
        const QRect area = textArea(label);
        return needed.width() <= area.width() &&
               (!text.contains(QLatin1Char('\n')) || needed.height() <= area.height());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().horizontalAdvance(text) + icon <= textArea(button).width();
    }
    return widget->sizeHint().width() <= widget->width();
}

// Where the text alone may lie: a push button draws its icon and text together in the middle of its
// contents, or at its left edge where a style sheet aligns it so (the folding sections' headings); a
// bright icon beside an unreadable text must not count for the text.
QList<QRect> textOnlyAreas(const QWidget* widget)
{
    const QRect area = textArea(widget);
    const auto* button = qobject_cast<const QPushButton*>(widget);
    if (!button || button->icon().isNull())
        return {area};
    const int text = button->fontMetrics().horizontalAdvance(shownText(button));
    const int icon = button->iconSize().width() + 4;
    const bool iconFirst = button->layoutDirection() == Qt::LeftToRight;
    QList<QRect> areas;
    for (const int left : {area.center().x() - (text + icon) / 2, area.left()})
        areas << QRect(iconFirst ? left + icon : left, area.top(), text, area.height()).intersected(area);
    return areas;
}

// Whether an area of a widget lies within every one of its ancestors up to its window, so the window's
// picture shows it whole: text scrolled out of a page's view is not on it.
bool shownWhole(const QWidget* widget, const QRect& area)
{
    const QWidget* window = widget->window();
    const QRect wanted(widget->mapTo(window, area.topLeft()), area.size());
    QRect shown = wanted;
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return shown == wanted;
}

// The contrast of a widget's text on the rendered picture `shot` of `origin`, an ancestor of the widget:
// the best of the places its text may lie.
double widgetContrast(const QWidget* widget, const QImage& shot, const QWidget* origin)
{
    const qreal scale = shot.devicePixelRatio();
    double best = 1.0;
    for (const QRect& inner : textOnlyAreas(widget)) {
        const QRect area(widget->mapTo(origin, inner.topLeft()), inner.size());
        best = qMax(best, textContrast(shot.copy(QRect(area.topLeft() * scale, area.size() * scale))));
    }
    return best;
}

// What a widget paints of its own ground over `area` (in its coordinates), as Qt paints a widget's
// background before its contents: a window's fill, the fill of its background role where it fills its
// background, the ground its style sheet gives it, and a push button's face. Where it paints nothing,
// the picture stays transparent.
QImage ownGround(QWidget* widget, const QRect& area)
{
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.translate(-area.topLeft());
    if (widget->isWindow())
        painter.fillRect(widget->rect(), widget->palette().brush(QPalette::Window));
    if (widget->autoFillBackground())
        painter.fillRect(widget->rect(), widget->palette().brush(widget->backgroundRole()));
    if (widget->testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(widget);
        widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const QStyleOptionButton face = buttonOption(button);
        button->style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, button);
    }
    return layer;
}

bool opaque(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) < 255)
                return false;
        }
    }
    return true;
}

// The ground a widget's text stands on: what lies under `area` of it (in its coordinates).
struct Ground
{
    QImage picture;
    // The widget whose painting closed the ground: the nearest that fills its background there.
    const QWidget* filledBy = nullptr;
};

// The ground under `area` of a widget: its own ground; where that lets what lies beneath show, what
// the widgets before it in its parent paint there (a picture under a status text), then its parent's
// own ground, and so on up to the nearest that fills its background there.
Ground groundUnder(QWidget* widget, const QRect& area)
{
    Ground ground{QImage(area.size(), QImage::Format_ARGB32_Premultiplied)};
    ground.picture.fill(Qt::transparent);
    QPainter painter(&ground.picture);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    // Lays a picture under what is there; true once nothing shows through.
    const auto layUnder = [&](const QImage& layer, const QWidget* by) {
        painter.drawImage(0, 0, layer);
        ground.filledBy = by;
        return opaque(ground.picture);
    };
    QRect inW = area;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (layUnder(ownGround(w, inW), w) || w->isWindow())
            break;
        // Text scrolled out of its parent's view stands on the ground the parent shows where it is
        // scrolled into view.
        QRect inParent = inW.translated(w->pos());
        const QSize room = w->parentWidget()->size() - inParent.size();
        inParent.moveTo(qBound(0, inParent.x(), qMax(0, room.width())),
                        qBound(0, inParent.y(), qMax(0, room.height())));
        const QObjectList& siblings = w->parentWidget()->children();
        for (int i = siblings.indexOf(w) - 1; i >= 0; --i) {
            auto* beneath = qobject_cast<QWidget*>(siblings.at(i));
            const QRect covered = beneath ? inParent & beneath->geometry() : QRect();
            if (covered.isEmpty() || beneath->isWindow() || !beneath->isVisible())
                continue;
            QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            QPainter layerPainter(&layer);
            beneath->render(&layerPainter, covered.topLeft() - inParent.topLeft(),
                            QRegion(covered.translated(-beneath->pos())), QWidget::DrawChildren);
            layerPainter.end();
            if (layUnder(layer, beneath))
                return ground;
        }
        inW = inParent;
    }
    return ground;
}

// The colour a widget writes its text in: the palette role its class draws its text with.
QColor textColour(const QWidget* widget)
{
    QPalette::ColorRole role = widget->foregroundRole();
    if (qobject_cast<const QPushButton*>(widget))
        role = QPalette::ButtonText;
    else if (qobject_cast<const QCheckBox*>(widget))
        role = QPalette::WindowText;
    return widget->palette().color(role);
}

// The contrast of a widget's text colour with the ground its text stands on: the text, laid over the
// ground's mean colour as a painter lays a translucent colour, against that colour.
double groundContrast(QWidget* widget)
{
    const QImage ground = groundUnder(widget, textArea(widget)).picture;
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < ground.height(); ++y) {
        for (int x = 0; x < ground.width(); ++x) {
            const QRgb pixel = ground.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const double pixels = qMax(1, ground.width() * ground.height());
    const QColor mean(qRound(red / pixels), qRound(green / pixels), qRound(blue / pixels));
    const QColor text = textColour(widget);
    const double a = text.alphaF();
    const QColor laid(qRound(text.red() * a + mean.red() * (1 - a)),
                      qRound(text.green() * a + mean.green() * (1 - a)),
                      qRound(text.blue() * a + mean.blue() * (1 - a)));
    return contrast(laid.rgb(), mean.rgb());
}

// The labels, push buttons and check boxes under `root` that can be used and whose text colour stands
// too close to the ground it is painted on, in view or scrolled out of it: below 3 : 1 a text is hard
// to tell from its ground at all.
QStringList groundFaults(QWidget* root)
{
    QStringList faults;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || shownText(widget).isEmpty())
            continue;
        const double ratio = groundContrast(widget);
        if (ratio < 3.0)
            faults << describe(widget) + QStringLiteral(" writes in %1 on the ground of %2, at %3 : 1")
                                             .arg(textColour(widget).name(QColor::HexArgb),
                                                  describe(groundUnder(widget, textArea(widget)).filledBy))
                                             .arg(ratio, 0, 'f', 2);
    }
    return faults;
}

// Where a list box draws its current entry under the application's style: inside its padding, left
// of its arrow (a list box's size hint asks a few pixels more than that, so it is no measure of a cut).
int editFieldWidth(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.currentText = box->currentText();
    option.subControls = QStyle::SC_All;
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
}

// The width the longest entry of a list box takes when it is the current one: its text and its icon.
int longestEntryWidth(const QComboBox* box)
{
    int longest = 0;
    for (int i = 0; i < box->count(); ++i) {
        const int icon = box->itemIcon(i).isNull() ? 0 : box->iconSize().width() + 4;
        longest = qMax(longest, box->fontMetrics().horizontalAdvance(box->itemText(i)) + icon);
    }
    return longest;
}

// Whether a line edit holds a text wider than its field and shows its end: a name whose start is
// hidden ("_printer CMYK…") cannot be read. Nobody types on the walk, so a field the page focuses for
// typing counts as well: its view follows its cursor, which the page left where it is.
bool scrolledFromItsStart(const QLineEdit* edit)
{
    if (edit->cursorPosition() == 0 || edit->echoMode() != QLineEdit::Normal)
        return false;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect field = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    const int room = field.width() - margins.left() - margins.right() - 4;
    return edit->fontMetrics().horizontalAdvance(edit->text()) > room;
}

// Whether a shown text is a stand-in the form holds until the page fills it: a text in angle brackets
// ("<Calibration reason>") or the name a form editor gives a new widget ("TextLabel", "labelA").
bool isFormDefault(const QString& text)
{
    static const QRegularExpression angled(QStringLiteral("<[^<>]+>"));
    static const QRegularExpression defaults(
        QStringLiteral("\\b(TextLabel|PushButton|CheckBox|RadioButton|GroupBox|ToolButton)\\d*\\b|"
                       "\\b(label|value|Label|Value)[A-Z]\\b"));
    return angled.match(text).hasMatch() || defaults.match(text).hasMatch();
}

// Whether a widget shows a text of its own: a label, button or check box with text, a list box or a
// line edit.
bool bearsText(const QWidget* widget)
{
    return !shownText(widget).isEmpty() || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget);
}

// The part of a widget its window shows, in the window's coordinates: what every ancestor leaves of it.
QRect shownArea(const QWidget* widget)
{
    const QWidget* window = widget->window();
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return shown;
}

// Neighbouring widgets under `root` that lie over each other where the window shows them, each with a
// text: a layout squeezed below what its rows need, or a widget placed by hand over another.
// The pages of a stack and the parts of a scroll area are laid over each other by design.
QStringList overlaps(QWidget* root)
{
    QStringList faults;
    QList<QWidget*> parents = root->findChildren<QWidget*>();
    parents.prepend(root);
    for (QWidget* parent : parents) {
        if (!parent->isVisible() || qobject_cast<QStackedWidget*>(parent) ||
            qobject_cast<QAbstractScrollArea*>(parent))
            continue;
        QList<QWidget*> shown;
        for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->isWindow() && !shownArea(child).isEmpty())
                shown << child;
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                const QRect common = shownArea(shown[i]) & shownArea(shown[j]);
                if (!common.isEmpty() && bearsText(shown[i]) && bearsText(shown[j]))
                    faults << describe(shown[i]) + QStringLiteral(" lies over ") + describe(shown[j]) +
                                  QStringLiteral(" (%1x%2)").arg(common.width()).arg(common.height());
            }
        }
    }
    return faults;
}

// The labels, push buttons, check boxes and list boxes under `root`: each label, button and check box
// that can be used reads at 4.5 : 1 on the rendered pixels of its window and holds its whole text,
// none shows a form's stand-in text, and each list box shows its longest entry whole. `skip` leaves
// out what another rule covers.
QStringList textFaults(QWidget* root, const std::function<bool(const QWidget*)>& skip)
{
    QStringList faults;
    QHash<QWidget*, QImage> shots;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || skip(widget))
            continue;
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            const int needed = longestEntryWidth(box);
            // A box that leaves out the middle of a long name shows it whole in its open list.
            if (qobject_cast<const MiddleElidedComboBox*>(box)) {
                if (box->view()->minimumWidth() < needed)
                    faults << describe(widget) +
                                  QStringLiteral(" opens a list %1 wide, its longest entry needs %2")
                                      .arg(box->view()->minimumWidth())
                                      .arg(needed);
                continue;
            }
            const int field = editFieldWidth(box);
            if (field < needed)
                faults << describe(widget) + QStringLiteral(" shows its entries in %1, its longest needs %2")
                                                 .arg(field)
                                                 .arg(needed);
            continue;
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            if (scrolledFromItsStart(edit))
                faults << describe(widget) +
                              QStringLiteral(" shows the end of \"%1\", not its start").arg(edit->text());
            continue;
        }
        if (shownText(widget).isEmpty())
            continue;
        if (isFormDefault(shownText(widget)))
            faults << describe(widget) + QStringLiteral(" shows the form's stand-in text");
        // A disabled control may read faintly, but it still shows its whole text. Text scrolled out of
        // the page's view is not on the picture; it is measured where the window shows it whole.
        const bool inView = shownWhole(widget, textArea(widget));
        if (widget->isEnabled() && inView) {
            QWidget* window = widget->window();
            if (!shots.contains(window))
                shots.insert(window, window->grab().toImage());
            const double ratio = widgetContrast(widget, shots.value(window), window);
            if (ratio < 4.5)
                faults << describe(widget) + QStringLiteral(" reads at %1 : 1").arg(ratio, 0, 'f', 2);
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!textFits(widget) && label && label->wordWrap())
            faults << describe(widget) + QStringLiteral(" is %1 high, its text needs %2")
                                             .arg(label->height())
                                             .arg(label->heightForWidth(label->width()));
        else if (!textFits(widget))
            faults << describe(widget) + QStringLiteral(" is too narrow for its text");
    }
    return faults;
}

// The labels and buttons under `root` that do not show their whole text.
QStringList cutTexts(QWidget* root)
{
    QStringList faults;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isVisible() && !shownText(widget).isEmpty() && !textFits(widget))
            faults << describe(widget) + QStringLiteral(" is too narrow for its text");
    }
    return faults;
}

// A window of its own keeps the rules of the pages' texts.
QStringList windowFaults(QWidget* window)
{
    return textFaults(window,
                      [](const QWidget* widget) {
                          return qobject_cast<const QAbstractScrollArea*>(widget->parentWidget()) != nullptr;
                      })
           << groundFaults(window);
}

// A printer profile of the product's own in the workspace, under the long name it gives by default:
// printer, paper, date and time. The lists that offer it must show it whole.
bool addLongNamedProfile()
{
    const QString to = Profile::systemColorDirectory() +
                       QStringLiteral("Tavik Printer CMYK_Default Paper_20261228_1200.icc");
    QFile::remove(to);
    if (!QFile::copy(KcCT::ReferenceProfiles::cmykProfilePath(), to))
        return false;
    QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    QuarzelSDKWrapper::instance()->setCreatorApp(map, &status);
    KcUniStringRef path = EngineString(to).createUniString();
    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(path, &status);
    KcEditableICCProfileSetMetaDataMap(editable, map, &status);
    KcEditableICCProfileSaveToPath(editable, path, &status);
    KcEditableICCProfileRelease(editable);
    KcUniStringRelease(path);
    KcNameValueMapRelease(map);
    return status == 0 && QuarzelSDKWrapper::instance()->isCreatedByProduct(to);
}

// A measured 3 x 3 uniformity set of the display saved in the workspace, as a run leaves it: every
// cell's grey levels read with its own luminance, white point and colour temperature.
bool saveMeasuredUniformitySet(const QString& display)
{
    DisplayUniformityInfo record;
    record.setDisplayName(display);
    record.setGridType(1);
    record.initGrid(1);
    for (int cell = 0; cell < record.cells().size(); ++cell) {
        for (auto level = record.cells()[cell].begin(); level != record.cells()[cell].end(); ++level) {
            const double grey = level.key() == 0 ? 1.0 : level.key() == 1 ? 0.2 : 0.05;
            const double luminance = (120.0 + 7.3 * cell) * grey;
            const double x = 0.3127 + 0.001 * cell;
            const double y = 0.3290;
            auto* reading = new KcCT::MeasuredColorValue;
            reading->setMeasurementCondition(KcCT::kIlluminationEmissive);
            reading->addColorValue(
                new KcCT::XYZColorValue(x * luminance / y, luminance, (1 - x - y) * luminance / y));
            reading->setColorTemperature(6504.123 - 37.77 * cell);
            level->addMeasuredColor(reading);
        }
    }
    std::unique_ptr<Cxf3UniformityFile> file(createUniformityFile(3));
    return file && file->saveAssetFile(record, WorkspaceUtilities::uniformityMeasurementFileName(3));
}

} // namespace

class TestPages : public PageWalk
{
    Q_OBJECT
public:
    using PageWalk::PageWalk;

private slots:
    void initTestCase();
    void landingShowsTheVersionItsFilesCarry();
    void landingIconButtonsShowTheirIcons_data();
    void landingIconButtonsShowTheirIcons();
    void inkChannelsShowTheirInks_data();
    void inkChannelsShowTheirInks();
    void pageFitsAndReads_data();
    void pageFitsAndReads();
    void everyStepHasItsPage_data();
    void everyStepHasItsPage();
    void stepBarShowsWhole_data();
    void stepBarShowsWhole();
    void windowsBesideThePagesRead_data();
    void windowsBesideThePagesRead();
    void everyTopicHasItsPageInTheLanguage();
    void everyStepHasItsHelpPage_data();
    void everyStepHasItsHelpPage();
    void landingReads_data();
    void landingReads();
    void measurementConditionsReadWhole_data();
    void measurementConditionsReadWhole();
    void uniformityResultsFit_data();
    void uniformityResultsFit();
    void profileCurvesStayInTheirFrame_data();
    void profileCurvesStayInTheirFrame();
    void profileTitleBarFitsItsFrame_data();
    void profileTitleBarFitsItsFrame();
    void profileResultsReadWhole_data();
    void profileResultsReadWhole();
    void profileInProgressReads_data();
    void profileInProgressReads();

private:
    void addBaseRows();
    // A blank uncompressed scan at the resolution the reflective target asks for.
    QString blankScan();
    void checkNoScrollBars(QWidget* page, QStringList& faults) const;
    // `withinPage`: nothing lies outside the page area either, as on a page that must not scroll.
    void checkNothingCutOff(QWidget* page, QStringList& faults, bool withinPage) const;
    void checkTextsRead(QWidget* page, QStringList& faults) const;
    // `whole`: the edition's page, which must not scroll: with the instrument calibrated it also fits
    // and shows its texts whole, and its instrument panel's calibration button is checked too.
    void checkCalibrateInView(QWidget* page, QStringList& faults, bool whole) const;
    // `whole`: as for the instrument's calibration, a page that must not scroll.
    void checkMeasuredLuminanceReads(QWidget* page, QStringList& faults, bool whole) const;
    void checkPicturesWhole(QWidget* page, QStringList& faults) const;
    void checkHelpPages(QWidget* page, QStringList& faults) const;
    void checkStepBarReads(QStringList& faults) const;
    QWidget* openProfilePage(eWorkflowType type, const QSize& size);

    QString m_helpFolder;
    QTemporaryDir m_scans;
    // The left column's width as the window opened, before any page narrowed it.
    int m_leftColumn = 0;
};

void TestPages::initTestCase()
{
    auto* help = m_window->findChild<HelpView*>();
    QVERIFY(help);
    // The first folder that holds the topics is the one the pane reads them from.
    for (const QString& folder : help->_textEdit->searchPaths()) {
        if (m_helpFolder.isEmpty() && QFile::exists(folder + QStringLiteral("/DisplayMeasurement.htm")))
            m_helpFolder = folder;
    }
    QVERIFY2(!m_helpFolder.isEmpty(), qPrintable(help->_textEdit->searchPaths().join(',')));
    QVERIFY(addLongNamedProfile());
    auto* splitter = m_window->findChild<QSplitter*>(QStringLiteral("splitter"));
    QVERIFY(splitter);
    m_leftColumn = splitter->sizes().value(0);
    QVERIFY2(!helpWalks().empty(), qPrintable(QStringLiteral("no walk of the area ") + s_area));
}

// The user reads the program's version on the landing page and in the files it saved.
void TestPages::landingShowsTheVersionItsFilesCarry()
{
    const QString line = m_window->landingsView()->informationLine();
    const QRegularExpression version(
        QStringLiteral("^v%1(?![.\\d])").arg(QRegularExpression::escape(CxfVersions::kCurrentVersion)));
    QVERIFY2(version.match(line).hasMatch(), qPrintable(line));
}

void TestPages::landingIconButtonsShowTheirIcons_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("online") << "_onlineInfoBtn";
    QTest::newRow("training video") << "_trainingVideoBtn";
}

// The buttons above the online and video captions are icons alone: each icon has room and stands out
// from the button's face (3 : 1, the contrast a control's graphics need).
void TestPages::landingIconButtonsShowTheirIcons()
{
    QFETCH(QString, button);
    auto* shown = m_window->landingsView()->findChild<QPushButton*>(button);
    QVERIFY(shown);
    if (!shown->isVisible())
        QSKIP("this product's landing page does not show the button");
    const QRect inside = textArea(shown);
    QVERIFY2(inside.width() >= shown->iconSize().width(), qPrintable(QString::number(inside.width())));
    const QImage face = shown->grab().toImage().copy(inside);
    QVERIFY2(textContrast(face) >= 3.0, qPrintable(QString::number(textContrast(face))));
}

void TestPages::inkChannelsShowTheirInks_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("red") << "lblR" << QColor(Qt::red);
    QTest::newRow("green") << "lblG" << QColor(Qt::green);
    QTest::newRow("blue") << "lblB" << QColor(Qt::blue);
    QTest::newRow("cyan") << "lblC" << QColor(Qt::cyan);
    QTest::newRow("magenta") << "lblM" << QColor(Qt::magenta);
    QTest::newRow("yellow") << "lblY" << QColor(Qt::yellow);
    QTest::newRow("black") << "lblK" << QColor(Qt::black);
}

// The printer's colour set-up names its channels on labels the application's style gives their ink's
// colour; without it the page shows bare letters.
void TestPages::inkChannelsShowTheirInks()
{
    QFETCH(QString, channel);
    QFETCH(QColor, ink);
    QWidget window;
    auto* label = new QLabel(channel.right(1), &window);
    label->setObjectName(channel);
    label->setProperty("styleSheet", QStringLiteral("n_color_flat"));
    label->setFixedSize(45, 45);
    window.ensurePolished();
    label->ensurePolished();
    const QImage shot = label->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    const QColor shown(ground);
    const QString name = shown.name();
    if (ink == Qt::black) {
        QVERIFY2(shown.valueF() < 0.15, qPrintable(name));
        return;
    }
    QVERIFY2(shown.hsvSaturationF() > 0.5, qPrintable(name));
    const int turn = qAbs(shown.hsvHue() - ink.hsvHue());
    QVERIFY2(qMin(turn, 360 - turn) < 30, qPrintable(name));
}

void TestPages::pageFitsAndReads_data()
{
    QTest::addColumn<QString>("workflow");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("device");
    QTest::addColumn<eWorkflowStep>("step");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<bool>("dataSave");
    QTest::addColumn<bool>("scan");
    QTest::addColumn<bool>("opening");
    if (Customization::chosenProduct() == Customization::Product::Base) {
        addBaseRows();
        return;
    }
    const auto addRows = [](const char* workflow, eWorkflowStep step, int colorSpace, bool dataSave = false,
                            bool scan = false) {
        for (const QSize& size : {kMinimumWindow, kDefaultWindow}) {
            QString name = QStringLiteral("%1 %2 %3x%4")
                               .arg(QLatin1String(workflow).mid(9), WorkflowModel::stepName(step))
                               .arg(size.width())
                               .arg(size.height());
            if (colorSpace >= 0)
                name += QStringLiteral(" colour space %1").arg(colorSpace);
            if (dataSave)
                name += QStringLiteral(" Data Save Workflow");
            if (scan)
                name += QStringLiteral(" scan loaded");
            QTest::newRow(qPrintable(name)) << QString::fromLatin1(workflow) << -1 << -1 << step << size
                                            << colorSpace << dataSave << scan << false;
        }
    };
    for (const char* workflow : kWorkflows) {
        m_workflow.clear();
        openWorkflow(QLatin1String(workflow));
        for (eWorkflowStep step : steps())
            addRows(workflow, step, -1);
    }
    for (const OffTheWalk& page : kPagesOffTheWalk)
        addRows(page.workflow, page.step, page.colorSpace);
    for (const WithDataSave& page : kPagesWithDataSave)
        addRows(page.workflow, page.step, -1, true);
    for (const char* workflow : kPagesWithAScan)
        addRows(workflow, eWorkflowStep::ScannerLoadTarget, -1, false, true);
}

// Every step of every workflow the base product's two selectors reach, at each of its window sizes.
void TestPages::addBaseRows()
{
    for (const HelpWalk& walk : helpWalks()) {
        m_workflow.clear();
        openWorkflowType(walk.type, walk.device);
        const QString typeName = WorkflowModel::typeName(walk.type);
        const QString kind = typeName.isEmpty() ? QString::number(int(walk.type)) : typeName;
        const eWorkflowStep opening = m_window->currentPageStep();
        for (eWorkflowStep step : steps()) {
            std::vector<QSize> sizes(std::begin(kBaseWindows), std::end(kBaseWindows));
            if (listed(std::begin(kPagesAtTheFirstWindow), std::end(kPagesAtTheFirstWindow), walk.type, step))
                sizes.push_back(kDefaultWindow);
            const bool asItOpens =
                step == opening && listed(std::begin(kPagesAsTheirWorkflowOpens),
                                          std::end(kPagesAsTheirWorkflowOpens), walk.type, step);
            for (const QSize& size : sizes) {
                const QString name = QStringLiteral("%1 %2 %3x%4")
                                         .arg(kind, WorkflowModel::stepName(step))
                                         .arg(size.width())
                                         .arg(size.height());
                QTest::newRow(qPrintable(name))
                    << QString() << int(walk.type) << int(walk.device) << step << size << -1 << false << false
                    << (asItOpens && (size == kMinimumWindow || size == kDefaultWindow));
            }
        }
    }
    m_workflow.clear();
}

void TestPages::pageFitsAndReads()
{
    QFETCH(QString, workflow);
    QFETCH(int, type);
    QFETCH(int, device);
    QFETCH(eWorkflowStep, step);
    QFETCH(QSize, size);
    QFETCH(int, colorSpace);
    QFETCH(bool, dataSave);
    QFETCH(bool, scan);
    QFETCH(bool, opening);
    // The page a workflow opens on is read as the user meets it there, at the window's size.
    if (opening) {
        m_workflow.clear();
        m_window->resize(size);
    }
    if (type >= 0)
        openWorkflowType(eWorkflowType(type), TestChartColorSpace(device));
    else
        openWorkflow(workflow);
    m_window->resize(size);
    // The left column keeps the width it opened with until a page needs its room, as for a user who
    // goes from one workflow to another; a page walked after a wide one still meets it that wide.
    m_window->findChild<QSplitter*>(QStringLiteral("splitter"))->setSizes({m_leftColumn, size.width()});
    if (!opening)
        openStep(step);
    QWidget* page = m_window->currentPage();
    QVERIFY(page);
    auto* dataSaveBox = page->findChild<QCheckBox*>(QStringLiteral("_chkRemotePrintingWorkflow"));
    if (dataSave) {
        QVERIFY(dataSaveBox && dataSaveBox->isVisible());
        dataSaveBox->setChecked(true);
    }
    auto* loadPage = qobject_cast<ScannerLoadTargetView*>(page);
    if (scan) {
        QVERIFY(loadPage);
        loadPage->loadScannedImage(blankScan());
        // The page fits the scan into its view half a second after a load; that fit is made now.
        QVERIFY(QMetaObject::invokeMethod(loadPage, "onResizeImage"));
    }
    if (colorSpace >= 0) {
        auto* settings = page->findChild<PrinterProfileSettingsModel*>();
        QVERIFY(settings);
        settings->setWorkflowColorSpace(WorkflowModel::workflowType(), colorSpace);
        settings->onTestChartInfoUpdated();
    }
    // Layouts settle through posted events; the sliding panels and the folding sections end their
    // animations, which take longer on a busy machine.
    QVERIFY(settle());
    // The display's measuring page checks its display's connection a moment after it shows; until then
    // a calibration would show the connection notice. The page is judged as it stands once it has checked.
    if (page->inherits("DisplayMeasurementView")) {
        bool connected = false;
        QVERIFY(QMetaObject::invokeMethod(page, "checkUSBConnection", Q_RETURN_ARG(bool, connected)));
        QVERIFY(connected);
    }
    QCOMPARE(m_window->currentPageStep(), step);
    QStringList faults;
    // The base product's smaller window scrolls its taller pages, and its help is walked on its own;
    // what shows of a page follows the same rules.
    const bool base = type >= 0;
    if (!base)
        checkNoScrollBars(page, faults);
    checkNothingCutOff(page, faults, !base);
    faults << sidewaysOverflow(page);
    const QStringList overlapping = overlaps(page);
    checkTextsRead(page, faults);
    checkCalibrateInView(page, faults, !base);
    checkMeasuredLuminanceReads(page, faults, !base);
    checkPicturesWhole(page, faults);
    if (!base)
        checkHelpPages(page, faults);
    checkStepBarReads(faults);
    if (dataSave)
        dataSaveBox->setChecked(false);
    if (scan)
        loadPage->resetPage();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("\n  "))));
}

QString TestPages::blankScan()
{
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const int dotsPerMeter = qRound(200 / 0.0254);
    blank.setDotsPerMeterX(dotsPerMeter);
    blank.setDotsPerMeterY(dotsPerMeter);
    const QString path = m_scans.filePath(QStringLiteral("blank.tif"));
    QImageWriter writer(path, "tiff");
    writer.setCompression(0);
    return writer.write(blank) ? path : QString();
}

void TestPages::checkNoScrollBars(QWidget* page, QStringList& faults) const
{
    auto* area = m_window->findChild<QScrollArea*>(QStringLiteral("_scrollArea"));
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        if (bar->isVisible())
            faults << QStringLiteral("the page area (%1x%2) shows a %6 scroll bar: the page needs %3x%4 "
                                     "(%5 high at that width)")
                          .arg(area->width())
                          .arg(area->height())
                          .arg(page->minimumSizeHint().width())
                          .arg(page->minimumSizeHint().height())
                          .arg(page->heightForWidth(area->width()))
                          .arg(bar->orientation() == Qt::Horizontal ? QStringLiteral("horizontal")
                                                                    : QStringLiteral("vertical"));
    }
    for (QScrollArea* inner : page->findChildren<QScrollArea*>()) {
        if (!inner->isVisible())
            continue;
        for (QScrollBar* bar : {inner->horizontalScrollBar(), inner->verticalScrollBar()}) {
            if (bar->isVisible())
                faults << QStringLiteral("scroll bar in ") + describe(inner);
        }
    }
}

void TestPages::checkNothingCutOff(QWidget* page, QStringList& faults, bool withinPage) const
{
    const QRect pageArea(page->mapTo(m_window, QPoint(0, 0)), page->parentWidget()->size());
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow() || insideScrolledContent(widget, page))
            continue;
        if (qobject_cast<QScrollBar*>(widget))
            continue;
        const QRect inParent = widget->geometry();
        if (!widget->parentWidget()->rect().contains(inParent))
            faults << describe(widget) +
                          QStringLiteral(" (%1x%2 at %3,%4) is cut off by its parent (%5x%6) ")
                              .arg(inParent.width())
                              .arg(inParent.height())
                              .arg(inParent.x())
                              .arg(inParent.y())
                              .arg(widget->parentWidget()->width())
                              .arg(widget->parentWidget()->height()) +
                          describe(widget->parentWidget());
        else if (withinPage &&
                 !pageArea.contains(QRect(widget->mapTo(m_window, QPoint(0, 0)), widget->size())))
            faults << describe(widget) + QStringLiteral(" lies outside the page area");
    }
}

// The display measuring page scrolls in the base product's smaller window, but the button that starts
// the instrument's calibration shows without scrolling, and so does the one that starts the run once
// the instrument is calibrated, as the user meets them.
void TestPages::checkCalibrateInView(QWidget* page, QStringList& faults, bool whole) const
{
    if (!page->inherits("DisplayMeasurementView"))
        return;
    auto* start = page->findChild<QPushButton*>(QStringLiteral("btnStartMeasurement"));
    if (!start)
        return;
    const QScrollArea* area = m_window->findChild<QScrollArea*>(QStringLiteral("_scrollArea"));
    const QWidget* view = area->viewport();
    const auto checkInView = [&](const QPushButton* button, const QString& state) {
        if (!view->rect().contains(QRect(button->mapTo(view, QPoint(0, 0)), button->size())))
            faults << describe(button) + QStringLiteral(" is out of the page area's view ") + state;
    };
    // The easy workflows' page, which calibrates the instrument in place, fits the base product's smallest
    // window as well. The area brings its bar as soon as the page needs more than it shows: the page's
    // height for the area's width is what the area weighs, whatever height limit the page holds now.
    const eWorkflowType kind = WorkflowModel::workflowType();
    const bool easy =
        kind == eWorkflowType::DisplayProfileEasy || kind == eWorkflowType::ProjectorProfileEasy;
    const auto checkFits = [&](const QString& state) {
        const int needed = std::max(page->minimumSizeHint().height(),
                                    page->hasHeightForWidth() ? page->heightForWidth(view->width()) : 0);
        if (easy && (area->verticalScrollBar()->isVisible() || needed > view->height()))
            faults << QStringLiteral(
                          "the page needs %1 high at the page area's width of %2, where %3 show %4")
                          .arg(needed)
                          .arg(view->width())
                          .arg(view->height())
                          .arg(state);
    };
    // The page's own button, and where the page calibrates in place the one of the instrument's panel
    // on it, as the page opens and once the instrument has come online.
    const auto checkCalibrates = [&](const QString& state) {
        checkFits(state);
        int shown = 0;
        for (const QString& name : {QStringLiteral("btnCalibrate"), QStringLiteral("calibrateButton")}) {
            auto* calibrate = page->findChild<QPushButton*>(name);
            if (calibrate && calibrate->isVisible()) {
                checkInView(calibrate, state);
                ++shown;
            }
        }
        return shown;
    };
    if (checkCalibrates(QStringLiteral("before the calibration")) == 0)
        return;
    QVERIFY(QMetaObject::invokeMethod(page, "onDeviceOnline", Q_ARG(bool, true)));
    QVERIFY(settle());
    checkCalibrates(QStringLiteral("with the instrument online, before the calibration"));
    QVERIFY(QMetaObject::invokeMethod(page, "onDeviceCalibrationChanged", Q_ARG(bool, true)));
    QVERIFY(settle());
    const QString calibrated = QStringLiteral("with the instrument calibrated");
    if (start->isVisible())
        checkInView(start, calibrated);
    else
        faults << describe(start) + QStringLiteral(" does not show ") + calibrated;
    checkFits(calibrated);
    if (whole) {
        QStringList found;
        checkNoScrollBars(page, found);
        checkNothingCutOff(page, found, true);
        checkTextsRead(page, found);
        for (const QString& fault : found)
            faults << fault + QLatin1Char(' ') + calibrated;
    }
    faults << overlaps(page);
    QVERIFY(QMetaObject::invokeMethod(page, "onDeviceCalibrationChanged", Q_ARG(bool, false)));
    QCoreApplication::processEvents();
}

// A widget named with the two widgets that hold it, for one that has no name of its own.
static QString describeWithHolders(QWidget* widget)
{
    QString text = describe(widget);
    QWidget* holder = widget->parentWidget();
    for (int level = 0; holder && level < 2; ++level, holder = holder->parentWidget())
        text += QStringLiteral(" in ") + describe(holder);
    return text;
}

// Every picture a label of the page shows lies whole within the label, as the page fits it to the room
// its layout leaves, which differs with the language's texts around it.
void TestPages::checkPicturesWhole(QWidget* page, QStringList& faults) const
{
    for (QLabel* label : page->findChildren<QLabel*>()) {
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        if (picture.isNull() || label->hasScaledContents() || !label->isVisibleTo(page))
            continue;
        const QSize shown = picture.size() / picture.devicePixelRatio();
        const QRect room = label->contentsRect();
        if (shown.width() > room.width() || shown.height() > room.height())
            faults << QStringLiteral("%1 shows a picture %2 × %3 in %4 × %5")
                          .arg(describeWithHolders(label))
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(room.width())
                          .arg(room.height());
    }
}

// The display settings page's diagram with the luminance line a luminance measured with its
// illuminance gives it (a bright display's white, 400 cd/m², gives π times that in lux): the longest
// text the line takes. The page follows the walk's rules with it as well. The diagram is given the line
// itself: a target changed on the page would change the measuring page the walk reads next. The page
// then draws its diagram from its targets again.
void TestPages::checkMeasuredLuminanceReads(QWidget* page, QStringList& faults, bool whole) const
{
    if (!page->inherits("DisplayProfileOptionsView"))
        return;
    auto* diagram = page->findChild<ChromaticityWidget*>(QStringLiteral("chromaticityWidget"));
    auto* line = page->findChild<QLabel*>(QStringLiteral("lblLuminance"));
    QVERIFY(diagram && line);
    diagram->setLuminance(1256.637, 400.0);
    QVERIFY(settle());
    QVERIFY2(line->isVisible() && line->text().contains(QLatin1String("1256.637 lx")),
             qPrintable(line->text()));
    QStringList found;
    if (whole)
        checkNoScrollBars(page, found);
    checkNothingCutOff(page, found, whole);
    checkTextsRead(page, found);
    found << overlaps(page);
    for (const QString& fault : found)
        faults << fault + QStringLiteral(" with the luminance line of a luminance measured at 1256.637 lx");
    QVERIFY(QMetaObject::invokeMethod(page, "onUpdateView"));
    QVERIFY(settle());
}

void TestPages::checkTextsRead(QWidget* page, QStringList& faults) const
{
    faults << textFaults(page, [page](const QWidget* widget) { return insideScrolledContent(widget, page); });
    faults << groundFaults(page);
}

void TestPages::checkHelpPages(QWidget* page, QStringList& faults) const
{
    QStringList topics{HelpPaneCheck::shownTopic(m_window->findChild<HelpView*>())};
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (widget->isVisible() && !widget->whatsThis().isEmpty())
            topics << widget->whatsThis();
    }
    topics.removeDuplicates();
    // The patch viewer's key names its own panel; the window shows no topic for it in this product.
    topics.removeAll(QStringLiteral("patchviewer"));
    for (const QString& topic : topics) {
        if (!QFile::exists(m_helpFolder + QLatin1Char('/') + topic + QStringLiteral(".htm")))
            faults << QStringLiteral("no help page for '%1'").arg(topic);
    }
}

// The step bar beside the page: its captions and buttons show their texts whole.
void TestPages::checkStepBarReads(QStringList& faults) const
{
    faults << cutTexts(m_window->workflowView());
}

void TestPages::everyStepHasItsPage_data()
{
    QTest::addColumn<QString>("workflow");
    QTest::addColumn<eWorkflowStep>("step");
    for (const char* workflow : kWorkflows) {
        m_workflow.clear();
        openWorkflow(QLatin1String(workflow));
        for (eWorkflowStep step : steps()) {
            const QString name =
                QStringLiteral("%1 %2").arg(QLatin1String(workflow).mid(9), WorkflowModel::stepName(step));
            QTest::newRow(qPrintable(name)) << QString::fromLatin1(workflow) << step;
        }
    }
}

// Every step the product's workflows reach shows its real page, never the stand-in that says the
// page is not in this build.
void TestPages::everyStepHasItsPage()
{
    QFETCH(QString, workflow);
    QFETCH(eWorkflowStep, step);
    openWorkflow(workflow);
    openStep(step);
    QWidget* page = m_window->currentPage();
    QVERIFY(page);
    QVERIFY2(!page->inherits("UnavailablePage"), page->metaObject()->className());
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        QVERIFY2(!label->text().contains(QLatin1String("not available in this build")),
                 qPrintable(label->text()));
    }
}

void TestPages::stepBarShowsWhole_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("device");
    for (const HelpWalk& walk : helpWalks())
        QTest::newRow(qPrintable(WorkflowModel::typeName(walk.type))) << int(walk.type) << int(walk.device);
}

// At the program's first window every workflow's step bar shows whole: its steps, arrows and links
// stand in view, none behind the bar's sideways scrolling.
void TestPages::stepBarShowsWhole()
{
    QFETCH(int, type);
    QFETCH(int, device);
    m_workflow.clear();
    m_window->resize(kDefaultWindow);
    openWorkflowType(eWorkflowType(type), TestChartColorSpace(device));
    m_window->resize(kDefaultWindow);
    QTRY_VERIFY_WITH_TIMEOUT(!animating(), kPatientWaitMs);
    QCoreApplication::processEvents();
    auto* scroller = m_window->findChild<QScrollArea*>(QStringLiteral("_workflowFrameScroller"));
    QVERIFY(scroller);
    const QWidget* bar = m_window->workflowView();
    QStringList hidden;
    for (const QWidget* part : bar->findChildren<QWidget*>()) {
        if (!part->isVisible() || !(qobject_cast<const QAbstractButton*>(part) || qobject_cast<const QLabel*>(part)))
            continue;
        const int left = part->mapTo(scroller->viewport(), QPoint(0, 0)).x();
        if (left < 0 || left + part->width() > scroller->viewport()->width())
            hidden << QStringLiteral("%1 at %2..%3").arg(part->objectName()).arg(left).arg(left + part->width());
    }
    QVERIFY2(hidden.isEmpty() && !scroller->horizontalScrollBar()->isVisible(),
             qPrintable(QStringLiteral("the step bar needs %1 of the %2 shown: %3")
                            .arg(bar->minimumSizeHint().width())
                            .arg(scroller->viewport()->width())
                            .arg(hidden.join(QStringLiteral(", ")))));
}

void TestPages::windowsBesideThePagesRead_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("instrument");
    // The full-screen pages of a measuring run in the variant of each simulated instrument family:
    // the instruction page with its panel, and the patch page.
    for (const char* instrument : {"ColorTavik", "Tintorra", "Oculan", "Vistrel3"}) {
        QTest::addRow("instruction page, %s", instrument) << QStringLiteral("instruction") << instrument;
        QTest::addRow("patch page, %s", instrument) << QStringLiteral("patches") << instrument;
    }
    QTest::newRow("white point page") << QStringLiteral("white point") << QStringLiteral("Tintorra");
    QTest::newRow("Simulated instruments") << QStringLiteral("panel") << QString();
}

// The windows that open beside or over the main window keep the page walk's rules under the program's
// style.
void TestPages::windowsBesideThePagesRead()
{
    QFETCH(QString, window);
    QFETCH(QString, instrument);
    const std::string name = instrument.toStdString();
    const bool colorimeter = instrument == QLatin1String("Vistrel3");
    DisplayQAReferenceInfo qaReference;
    DisplayMeasurementInfo measurements;
    DisplayInstructionPageModel instructionModel(DisplayProfileOptionsInfo::getInstance(), &qaReference);
    DisplayMeasureTestPatchesModel patchesModel(DisplayProfileOptionsInfo::getInstance(), &measurements);
    // The white point page shows when the display is adjusted by hand through its gain controls.
    DisplayProfileOptionsInfo whitePointOptions;
    whitePointOptions.setUsePreCalibration(true);
    whitePointOptions.setWhitePointType(WhitePointXy);
    whitePointOptions.setRgbGainControl(true);
    PreCalWhitePointModel whitePointArithmetic(&whitePointOptions);
    DisplayWhitePointModel whitePointModel(&whitePointOptions, &whitePointArithmetic);
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("panel")) {
        shown = std::make_unique<InstrumentPanel>();
        shown->show();
    } else if (window == QLatin1String("white point")) {
        auto page = std::make_unique<DisplayWhitePointView>(&whitePointModel, name);
        page->startPage();
        QVERIFY(QTest::qWaitForWindowExposed(page->indicatorWindow()));
        shown = std::move(page);
    } else if (window == QLatin1String("instruction")) {
        std::unique_ptr<DisplayInstructionPageView> page;
        if (colorimeter)
            page = std::make_unique<LumettoDisplayInstructionPageView>(&instructionModel, name);
        else if (instrument == QLatin1String("Oculan"))
            page = std::make_unique<OculanDisplayInstructionPageView>(&instructionModel, name);
        else
            page = std::make_unique<TavikDisplayInstructionPageView>(&instructionModel, name);
        page->startPage();
        QVERIFY(QTest::qWaitForWindowExposed(page->indicatorWindow()));
        shown = std::move(page);
    } else {
        std::unique_ptr<DisplayMeasureTestPatchesView> page;
        if (colorimeter)
            page = std::make_unique<LumettoDisplayMeasureTestPatchesView>(&patchesModel, nullptr, name);
        else
            page = std::make_unique<DisplayMeasureTestPatchesView>(&patchesModel, nullptr, name);
        page->showFullScreen();
        page->showPageOnly();
        shown = std::move(page);
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QCoreApplication::processEvents();
    const QStringList faults = windowFaults(shown.get());
    shown->hide();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

// On a German system the pane reads the German topics, and every English topic has its German page.
void TestPages::everyTopicHasItsPageInTheLanguage()
{
    const QDir language(m_helpFolder);
    if (QLocale().language() == QLocale::German)
        QCOMPARE(language.dirName(), QStringLiteral("de"));
    QDir english(language);
    QVERIFY(english.cdUp() && english.cd(QStringLiteral("en")));
    const QStringList topics = english.entryList({QStringLiteral("*.htm")}, QDir::Files);
    QVERIFY(!topics.isEmpty());
    QStringList missing;
    for (const QString& topic : topics) {
        if (!language.exists(topic))
            missing << topic;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestPages::everyStepHasItsHelpPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("device");
    QTest::addColumn<eWorkflowStep>("step");
    for (const HelpWalk& walk : helpWalks()) {
        m_window->selectWorkflowType(walk.type, walk.device);
        QCoreApplication::processEvents();
        // The basic selector's kinds have no name of their own; their number tells their rows apart.
        const QString typeName = WorkflowModel::typeName(walk.type);
        const QString kind = typeName.isEmpty() ? QString::number(int(walk.type)) : typeName;
        for (WorkflowButton* button : m_window->workflowView()->stepList()) {
            const QString name =
                QStringLiteral("%1 %2").arg(kind, WorkflowModel::stepName(button->workflowStep()));
            QTest::newRow(qPrintable(name)) << int(walk.type) << int(walk.device) << button->workflowStep();
        }
    }
    m_workflow.clear();
}

void TestPages::everyStepHasItsHelpPage()
{
    QFETCH(int, type);
    QFETCH(int, device);
    QFETCH(eWorkflowStep, step);
    // A panel still sliding takes no other slide: the walk waits for it as a user's next click would.
    QTRY_VERIFY_WITH_TIMEOUT(!animating(), 10000);
    if (WorkflowModel::workflowType() != eWorkflowType(type)) {
        m_window->selectWorkflowType(eWorkflowType(type), TestChartColorSpace(device));
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!animating(), 10000);
    }
    // The smallest window the program is used in leaves the help pane least room.
    m_window->resize(kMinimumWindow);
    openStep(step);
    QTRY_VERIFY_WITH_TIMEOUT(!animating(), 10000);
    auto* help = m_window->findChild<HelpView*>();
    // The advanced mode shows the assets beside the page until the user presses Help, once.
    if (!help->isVisible())
        m_window->onHelpButtonClicked();
    QTRY_VERIFY_WITH_TIMEOUT(help->isVisible() && !animating(), 10000);
    const QString topic = HelpPaneCheck::shownTopic(help);
    QVERIFY(!topic.isEmpty());
    const QString file = m_helpFolder + QLatin1Char('/') + topic + QStringLiteral(".htm");
    QVERIFY2(QFile::exists(file), qPrintable(topic));
    help->showTopic(topic);
    const QString heading = HelpPaneCheck::heading(file);
    QVERIFY2(!heading.isEmpty() && help->_textEdit->toPlainText().contains(heading), qPrintable(file));
    // The pane is read once its layout has settled after the resize and the new topic.
    QStringList faults;
    QTRY_VERIFY2_WITH_TIMEOUT((faults = HelpPaneCheck(help).faults()).isEmpty(),
                              qPrintable(topic + QStringLiteral(": ") + faults.join(QStringLiteral("; "))),
                              10000);
    // The pane names the product the user runs; the dial instrument's video keeps its own name.
    const bool base = Customization::chosenProduct() == Customization::Product::Base;
    const QString shown =
        help->_textEdit->toPlainText().remove(HelpView::tr("How to Calibrate Tintorra Device"));
    const QString otherProduct = base ? QStringLiteral("Tintorra") : QStringLiteral("Palvix");
    QVERIFY2(!shown.contains(otherProduct), qPrintable(topic + QStringLiteral(": ") + shown));
    m_workflow.clear();
}

// The landing page at the walk's window sizes: its buttons and labels show their texts whole. The
// last row shrinks the window from the default size, as a user drags it smaller.
void TestPages::landingReads_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QSize>("before");
    for (const QSize& size : {kMinimumWindow, kDefaultWindow}) {
        QTest::addRow("%dx%d", size.width(), size.height()) << size << false << size;
        QTest::addRow("%dx%d, sections open", size.width(), size.height()) << size << true << size;
    }
    QTest::addRow("%dx%d, sections open, shrunk from %dx%d", kMinimumWindow.width(), kMinimumWindow.height(),
                  kDefaultWindow.width(), kDefaultWindow.height())
        << kMinimumWindow << true << kDefaultWindow;
}

// The landing page shows its texts whole, also with its application information and settings open
// as the user opens them, and needs no scroll bar for them: its least height leaves room to spare,
// so that a font a little taller than the walk's still fits.
void TestPages::landingReads()
{
    QFETCH(QSize, size);
    QFETCH(bool, opened);
    QFETCH(QSize, before);
    const int roomToSpare = 40;
    m_window->resize(before);
    m_window->onHomeButtonClicked();
    m_workflow.clear();
    LandingsView* landing = m_window->landingsView();
    QTRY_VERIFY(landing->isVisible());
    QList<QAbstractButton*> toggled;
    for (const char* name : {"_appInfoButton", "_deviceApplicationSettings"}) {
        auto* section = landing->findChild<QAbstractButton*>(QLatin1String(name));
        if (opened && section && section->isVisible() && !section->isChecked()) {
            section->click();
            toggled << section;
        }
    }
    QCoreApplication::processEvents();
    m_window->resize(size);
    QVERIFY(settle());
    QStringList faults = cutTexts(landing);
    // The workflow list beside the landing page cuts a caption too long for its button with an
    // ellipsis; every caption of it reads whole.
    for (const QPushButton* button : m_window->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->text().endsWith(QChar(0x2026)))
            faults << describe(button) + QStringLiteral(" shows its caption cut");
    }
    auto* area = m_window->findChild<QScrollArea*>(QStringLiteral("_scrollArea"));
    QList<QScrollBar*> bars = landing->findChildren<QScrollBar*>();
    if (area && area->isAncestorOf(landing))
        bars << area->horizontalScrollBar() << area->verticalScrollBar();
    const QSize shown = area ? area->viewport()->size() : QSize();
    const QSize needed = landing->minimumSizeHint();
    for (QScrollBar* bar : bars) {
        if (bar->isVisible())
            faults << QStringLiteral(
                          "a %1 scroll bar shows on the landing page (%2x%3 shown, it needs %4x%5)")
                          .arg(bar->orientation() == Qt::Horizontal ? QStringLiteral("horizontal")
                                                                    : QStringLiteral("vertical"))
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(needed.width())
                          .arg(needed.height());
    }
    if (area && needed.height() + roomToSpare > shown.height())
        faults << QStringLiteral("the landing page needs %1 px of the %2 shown, less than %3 px to spare")
                      .arg(needed.height())
                      .arg(shown.height())
                      .arg(roomToSpare);
    for (QAbstractButton* section : toggled)
        section->click();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

void TestPages::measurementConditionsReadWhole_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<eWorkflowStep>("step");
    QTest::addColumn<QSize>("size");
    if (Customization::chosenProduct() != Customization::Product::Base) {
        QTest::newRow("this edition") << -1 << eWorkflowStep::Measurement << kDefaultWindow;
        return;
    }
    const struct
    {
        eWorkflowType type;
        eWorkflowStep step;
    } pages[] = {{eWorkflowType::PrinterQA, eWorkflowStep::PrinterQAReference},
                 {eWorkflowType::PrinterQA, eWorkflowStep::Measurement},
                 {eWorkflowType::PrinterProfilePro, eWorkflowStep::Measurement}};
    for (const auto& page : pages) {
        for (const QSize& size : kBaseWindows)
            QTest::addRow("%s %s %dx%d", qPrintable(WorkflowModel::typeName(page.type)),
                          qPrintable(WorkflowModel::stepName(page.step)), size.width(), size.height())
                << int(page.type) << page.step << size;
    }
}

// Once a measurement or a reference is in, the pages name its condition and the instrument's
// calibration standard in their measurement conditions; each name reads whole on its line.
void TestPages::measurementConditionsReadWhole()
{
    QFETCH(int, type);
    QFETCH(eWorkflowStep, step);
    QFETCH(QSize, size);
    if (type < 0)
        QSKIP("the printer QA and the advanced measuring page are the base product's");
    openWorkflowType(eWorkflowType(type), ColorSpaceCMYK);
    m_window->resize(size);
    openStep(step);
    QWidget* page = m_window->currentPage();
    QVERIFY(page);
    QList<QWidget*> shown;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if ((qobject_cast<IlluminationConditionWidget*>(widget) ||
             qobject_cast<MeasurementConditionWidget*>(widget)) &&
            widget->isVisible())
            shown << widget;
    }
    QVERIFY(!shown.isEmpty());
    QStringList faults;
    for (KcCT::eIlluminationMode mode :
         {KcCT::kIlluminationM0, KcCT::kIlluminationM1, KcCT::kIlluminationM2}) {
        const int standard = mode == KcCT::kIlluminationM0   ? eCalibrationStandardKcDI
                             : mode == KcCT::kIlluminationM1 ? eCalibrationStandardReference
                                                             : eCalibrationStandardKcGA;
        for (QWidget* widget : shown) {
            if (auto* conditions = qobject_cast<IlluminationConditionWidget*>(widget))
                conditions->setMeasurementConditions({mode});
            else
                qobject_cast<MeasurementConditionWidget*>(widget)->setMeasurementCalibration(standard);
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        for (QWidget* widget : shown)
            faults << textFaults(widget, [](const QWidget*) { return false; });
    }
    // A reference measured in all three conditions offers them in a list, each name whole.
    for (QWidget* widget : shown)
        if (auto* conditions = qobject_cast<IlluminationConditionWidget*>(widget))
            conditions->setMeasurementConditions(
                {KcCT::kIlluminationM0, KcCT::kIlluminationM1, KcCT::kIlluminationM2});
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (QWidget* widget : shown)
        faults << textFaults(widget, [](const QWidget*) { return false; });
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

void TestPages::uniformityResultsFit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("kind");
    const bool base = Customization::chosenProduct() == Customization::Product::Base;
    const std::vector<QSize> sizes =
        base ? std::vector<QSize>(std::begin(kBaseWindows), std::end(kBaseWindows))
             : std::vector<QSize>{kMinimumWindow, kDefaultWindow};
    for (const QSize& size : sizes) {
        for (int kind = 0; kind < 3; ++kind)
            QTest::addRow("%dx%d, result kind %d", size.width(), size.height(), kind) << size << kind;
    }
}

// The uniformity results of a measured set: the grid of tiles, each with its longest lines, stays
// within the page's width beside the tolerances, without a horizontal scroll bar, and reads.
void TestPages::uniformityResultsFit()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    m_window->resize(size);
    m_workflow.clear();
    openWorkflowType(eWorkflowType::DisplayUniformity, ColorSpaceNone);
    openStep(eWorkflowStep::DisplayUniformityResults);
    auto* page = qobject_cast<DisplayUniformityResultsView*>(m_window->currentPage());
    QVERIFY(page);
    if (page->measurementFiles().isEmpty()) {
        // The set is of the display the page names; shown again, the page loads it.
        QVERIFY(
            saveMeasuredUniformitySet(page->findChild<QLabel*>(QStringLiteral("_displayNameLabel"))->text()));
        openStep(eWorkflowStep::DisplayUniformityMeasurement);
        openStep(eWorkflowStep::DisplayUniformityResults);
    }
    QVERIFY(!page->measurementFiles().isEmpty());
    auto* kinds = page->findChild<QComboBox*>(QStringLiteral("_cbResultsType"));
    QVERIFY(kinds && kind < kinds->count());
    kinds->setCurrentIndex(kind);
    QVERIFY(QMetaObject::invokeMethod(kinds, "activated", Q_ARG(int, kind)));
    QVERIFY(page->gridWidget());
    QTRY_VERIFY(page->gridWidget()->isVisible());
    // The new grid's layout settles through posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QStringList faults;
    auto* area = m_window->findChild<QScrollArea*>(QStringLiteral("_scrollArea"));
    if (area->horizontalScrollBar()->isVisible())
        faults << QStringLiteral("the page area (%1 wide) shows a horizontal scroll bar: the page needs %2")
                      .arg(area->viewport()->width())
                      .arg(page->minimumSizeHint().width());
    checkNothingCutOff(page, faults, false);
    checkTextsRead(page, faults);
    faults << overlaps(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

// A profile page's frame showing the profile's views, as it does once a profile is saved; it shows
// again what it showed before when this goes, for the rows that follow.
class ProfileViewsShown
{
public:
    explicit ProfileViewsShown(QWidget* page)
        : m_frame(page->findChild<QStackedWidget*>(QStringLiteral("profileViewStackedWidget"))),
          m_views(page->findChild<QWidget*>(QStringLiteral("optionsPage"))),
          m_before(m_frame ? m_frame->currentWidget() : nullptr)
    {
        if (m_frame && m_views)
            m_frame->setCurrentWidget(m_views);
    }
    ~ProfileViewsShown()
    {
        if (m_frame)
            m_frame->setCurrentWidget(m_before);
    }
    ProfileViewsShown(const ProfileViewsShown&) = delete;
    ProfileViewsShown& operator=(const ProfileViewsShown&) = delete;
    // Null where the page has no such frame.
    QWidget* views() const { return m_frame ? m_views : nullptr; }

private:
    QStackedWidget* m_frame;
    QWidget* m_views;
    QWidget* m_before;
};

// The profile step's page of a new workflow of `type`, in a window of `size`.
QWidget* TestPages::openProfilePage(eWorkflowType type, const QSize& size)
{
    m_workflow.clear();
    openWorkflowType(type, ColorSpaceNone);
    m_window->resize(size);
    openStep(eWorkflowStep::IccDisplayProfile);
    return m_window->currentPage();
}

void TestPages::profileCurvesStayInTheirFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    const bool base = Customization::chosenProduct() == Customization::Product::Base;
    const std::vector<QSize> sizes =
        base ? std::vector<QSize>(std::begin(kBaseWindows), std::end(kBaseWindows))
             : std::vector<QSize>{kMinimumWindow, kDefaultWindow};
    for (const eWorkflowType type : {eWorkflowType::DisplayProfile, eWorkflowType::ProjectorProfile}) {
        for (const QSize& size : sizes)
            QTest::addRow("%s %dx%d", qPrintable(WorkflowModel::typeName(type)), size.width(), size.height())
                << int(type) << size;
    }
}

// The display profile page's view of the video-card curves, as the user opens it beside the profile:
// every curve drawn lies within the view's frame and the page, at the smallest window as well, in the
// program's language.
void TestPages::profileCurvesStayInTheirFrame()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QWidget* page = openProfilePage(eWorkflowType(type), size);
    QVERIFY(page);
    auto* curvesButton = page->findChild<QPushButton*>(QStringLiteral("lutsButton"));
    auto* plot = page->findChild<LutsPlot*>(QStringLiteral("lutsWidget"));
    const ProfileViewsShown shown(page);
    QWidget* views = shown.views();
    QVERIFY(curvesButton && plot && views);
    QVERIFY(settle());
    QVERIFY2(curvesButton->isVisible(), qPrintable(hiddenAncestor(curvesButton)));
    curvesButton->click();
    // A display's tables as the page draws them: each channel a little below the straight line, as a
    // calibration leaves them.
    const auto table = [](double power) {
        std::vector<double> values(256);
        for (int i = 0; i < 256; ++i)
            values[i] = 255.0 * std::pow(i / 255.0, power);
        return values;
    };
    const std::vector<double> x = table(1.0);
    plot->setRedCurve(x.data(), table(1.05).data(), 256);
    plot->setGreenCurve(x.data(), table(1.1).data(), 256);
    plot->setBlueCurve(x.data(), table(1.15).data(), 256);
    QVERIFY(settle());
    const QwtPlotItemList curves = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(curves.size(), 3);
    QVERIFY(plot->isVisible());
    QStringList faults;
    for (QwtPlotItem* item : curves) {
        const QRectF bounds = static_cast<QwtPlotCurve*>(item)->boundingRect();
        const QwtScaleMap xMap = plot->canvasMap(item->xAxis());
        const QwtScaleMap yMap = plot->canvasMap(item->yAxis());
        const QRect drawn = QRectF(QPointF(xMap.transform(bounds.left()), yMap.transform(bounds.bottom())),
                                   QPointF(xMap.transform(bounds.right()), yMap.transform(bounds.top())))
                                .normalized()
                                .toAlignedRect();
        QWidget* canvas = plot->canvas();
        if (shownWhole(canvas, drawn) && canvas->rect().contains(drawn))
            continue;
        const QRect inWindow(canvas->mapTo(m_window, drawn.topLeft()), drawn.size());
        QString cutBy;
        for (const QWidget* w = canvas; w && w != m_window && cutBy.isEmpty(); w = w->parentWidget()) {
            if (!QRect(w->mapTo(m_window, QPoint(0, 0)), w->size()).contains(inWindow))
                cutBy = describe(w);
        }
        faults << QStringLiteral("%1 drawn at %2,%3 %4x%5 of the window runs past %6")
                      .arg(item->title().text())
                      .arg(inWindow.x())
                      .arg(inWindow.y())
                      .arg(inWindow.width())
                      .arg(inWindow.height())
                      .arg(cutBy);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

void TestPages::profileTitleBarFitsItsFrame_data()
{
    profileCurvesStayInTheirFrame_data();
}

// The display and projector profile page as a made profile leaves it: the title bar above the results,
// the curves and the picture, with the controls it shows for each, lies within the views' frame, and
// none of its controls runs past it or lies over another, at the smallest window as well, in the
// program's language. The page walk meets the page before a profile is made,
// when the frame shows no views.
void TestPages::profileTitleBarFitsItsFrame()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QWidget* page = openProfilePage(eWorkflowType(type), size);
    QVERIFY(page);
    const ProfileViewsShown shown(page);
    QWidget* views = shown.views();
    auto* bar = page->findChild<QWidget*>(QStringLiteral("titleBarWidget"));
    QVERIFY(views && bar);
    QVERIFY(settle());
    QStringList faults;
    for (const char* name : {"resultsButton", "lutsButton", "baButton"}) {
        auto* button = page->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(button);
        QVERIFY2(button->isVisible(), qPrintable(hiddenAncestor(button)));
        button->click();
        QVERIFY(settle());
        const QRect inFrame(bar->mapTo(views, QPoint(0, 0)), bar->size());
        if (!views->rect().contains(inFrame))
            faults << QStringLiteral("with %1 checked, %2 is %3 wide, its frame %4")
                          .arg(QLatin1String(name), describe(bar))
                          .arg(bar->width())
                          .arg(views->width());
        QList<QWidget*> shownParts;
        for (QWidget* part : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!part->isVisible())
                continue;
            if (!bar->rect().contains(part->geometry()))
                faults << QStringLiteral("with %1 checked, %2 runs past the title bar")
                              .arg(QLatin1String(name), describe(part));
            for (QWidget* other : shownParts) {
                if (other->geometry().intersects(part->geometry()))
                    faults << QStringLiteral("with %1 checked, %2 lies over %3")
                                  .arg(QLatin1String(name), describe(part), describe(other));
            }
            shownParts << part;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

void TestPages::profileResultsReadWhole_data()
{
    profileCurvesStayInTheirFrame_data();
}

// The display and projector profile page's results as a made profile leaves them: every caption and
// value of the table shows its whole text, each of its lines, within the table, where the user reaches it
// in the views' frame (scrolling within the frame where it is low), and the chromaticity diagram above
// keeps a height to read, in the program's language; the page area needs no scroll bar for them.
void TestPages::profileResultsReadWhole()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QWidget* page = openProfilePage(eWorkflowType(type), size);
    QVERIFY(page);
    const ProfileViewsShown shown(page);
    QWidget* views = shown.views();
    auto* viewFrame = page->findChild<QStackedWidget*>(QStringLiteral("viewStackedWidget"));
    auto* resultsButton = page->findChild<QPushButton*>(QStringLiteral("resultsButton"));
    auto* table = page->findChild<QWidget*>(QStringLiteral("resultsWidget"));
    auto* diagram = page->findChild<QWidget*>(QStringLiteral("chromaticityWidget"));
    QVERIFY(views && viewFrame && resultsButton && table && diagram);
    QVERIFY(settle());
    QVERIFY2(resultsButton->isVisible(), qPrintable(hiddenAncestor(resultsButton)));
    resultsButton->click();
    QVERIFY(settle());
    QVERIFY2(table->isVisible(), qPrintable(hiddenAncestor(table)));
    // What the user reaches of a widget: its part within the frame, or within the content of a scroll
    // area inside the frame, which the user scrolls to.
    const auto reachable = [viewFrame](const QWidget* widget) {
        for (const QWidget* w = widget->parentWidget(); w && w != viewFrame; w = w->parentWidget()) {
            const auto* area = qobject_cast<const QScrollArea*>(w);
            if (area && area->widget() && area->widget()->isAncestorOf(widget) &&
                viewFrame->rect().contains(QRect(area->mapTo(viewFrame, QPoint(0, 0)), area->size()))) {
                const QWidget* content = area->widget();
                return content->rect().contains(QRect(widget->mapTo(content, QPoint(0, 0)), widget->size()));
            }
        }
        return viewFrame->rect().contains(QRect(widget->mapTo(viewFrame, QPoint(0, 0)), widget->size()));
    };
    QStringList faults;
    for (QLabel* label : table->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QSize needed = label->fontMetrics().size(0, label->text());
        const bool whole = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                             : needed.width() <= label->contentsRect().width() &&
                                                   needed.height() <= label->contentsRect().height();
        if (!whole)
            faults << QStringLiteral("%1 is %2x%3, its text needs %4x%5")
                          .arg(describe(label))
                          .arg(label->width())
                          .arg(label->height())
                          .arg(needed.width())
                          .arg(label->wordWrap() ? label->heightForWidth(label->width()) : needed.height());
        if (!table->rect().contains(QRect(label->mapTo(table, QPoint(0, 0)), label->size())))
            faults << QStringLiteral("%1 runs past the results table (%2x%3)")
                          .arg(describe(label))
                          .arg(table->width())
                          .arg(table->height());
    }
    // The scroll area the results may stand in shows the ground of the page around it.
    faults << groundFaults(table);
    if (!reachable(table))
        faults << QStringLiteral("the results table (%1x%2) lies beyond the views' frame (%3x%4)")
                      .arg(table->width())
                      .arg(table->height())
                      .arg(viewFrame->width())
                      .arg(viewFrame->height());
    // A diagram lower than this shows its points no longer apart.
    constexpr int kLeastDiagramHeight = 60;
    if (diagram->height() < kLeastDiagramHeight || !reachable(diagram))
        faults << QStringLiteral("the chromaticity diagram is %1 high in a frame %2 high")
                      .arg(diagram->height())
                      .arg(viewFrame->height());
    auto* pageArea = m_window->findChild<QScrollArea*>(QStringLiteral("_scrollArea"));
    if (pageArea && pageArea->verticalScrollBar()->isVisible())
        faults << QStringLiteral("the page area shows a vertical scroll bar");
    if (pageArea && pageArea->horizontalScrollBar()->isVisible())
        faults << QStringLiteral("the page area (%1 wide) shows a horizontal scroll bar: the page needs %2")
                      .arg(pageArea->viewport()->width())
                      .arg(pageArea->widget() ? pageArea->widget()->minimumSizeHint().width() : 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

void TestPages::profileInProgressReads_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest window") << kMinimumWindow;
    QTest::newRow("first window") << kDefaultWindow;
}

// While the printer profile builds, its page says so in its view column, whole, in the program's
// language, beside the wide left column as the window opened.
void TestPages::profileInProgressReads()
{
    if (Customization::chosenProduct() == Customization::Product::Base)
        QSKIP("the base product's printer profile pages are walked by their area");
    QFETCH(QSize, size);
    openWorkflow(QStringLiteral("_TintorraColorPrinterCalibrationButton"));
    m_window->resize(size);
    m_window->findChild<QSplitter*>(QStringLiteral("splitter"))->setSizes({m_leftColumn, size.width()});
    openStep(eWorkflowStep::IccProfile);
    QWidget* page = m_window->currentPage();
    QVERIFY(page);
    auto* views = page->findChild<QStackedWidget*>(QStringLiteral("profileViewStackedWidget"));
    auto* building = page->findChild<QWidget*>(QStringLiteral("profileGenPage"));
    QVERIFY(views && building);
    QWidget* before = views->currentWidget();
    views->setCurrentWidget(building);
    QVERIFY(settle());
    const QStringList faults = cutTexts(building);
    views->setCurrentWidget(before);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

int main(int argc, char** argv)
{
    // "--area NAME" is the walk's, not the program's nor the test runner's.
    std::vector<char*> arguments(argv, argv + argc);
    const auto area = std::find_if(arguments.begin(), arguments.end(),
                                   [](const char* argument) { return qstrcmp(argument, "--area") == 0; });
    if (area != arguments.end() && area + 1 != arguments.end()) {
        s_area = QString::fromLocal8Bit(*(area + 1));
        arguments.erase(area, area + 2);
    }
    const int count = int(arguments.size());
    arguments.push_back(nullptr);
    return runTestsInProgram(count, arguments.data(),
                             [](MainFrame* window) { return std::make_unique<TestPages>(window); });
}

#include "tst_pages.moc"
