#include "display/precal/DisplayMeasurePreCalBrightnessView.h"

#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/QualityIndicatorV.h"
#include "display/precal/DisplayMeasurePreCalBrightnessModel.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>

DisplayMeasurePreCalBrightnessView::DisplayMeasurePreCalBrightnessView(
    DisplayMeasurePreCalBrightnessModel* model, std::string controllerName, QWidget* parent)
    : PreCalPageView(model, tr("Brightness Adjustment"), std::move(controllerName), parent), m_model(model),
      m_panel(makeLuminancePanel(model))
{
    indicatorWindow()->qualityIndicator()->setIndicatorImages(QStringLiteral(":/Brightness1.png"),
                                                              QStringLiteral(":/Brightness2.png"));
    // The indicator shows with the first reading and the panel once the readings allow "Next": their
    // room is kept from the start, so the button does not move away while the user goes to click it.
    for (QWidget* later : {static_cast<QWidget*>(indicatorWindow()->qualityIndicator()), m_panel}) {
        QSizePolicy keepRoom = later->sizePolicy();
        keepRoom.setRetainSizeWhenHidden(true);
        later->setSizePolicy(keepRoom);
    }
    indicatorWindow()->addWidget(m_panel);
    m_panel->hide();
    connect(model, &DisplayMeasurePreCalBrightnessModel::sgUpdateBrightnessIndicator, this,
            &DisplayMeasurePreCalBrightnessView::onUpdateBrightnessIndicator);
    connect(model, &PreCalPageModel::sgEnableNextButton, this,
            &DisplayMeasurePreCalBrightnessView::onBrightnessNextEnabled);
}

QWidget* DisplayMeasurePreCalBrightnessView::makeLuminancePanel(DisplayMeasurePreCalBrightnessModel* model)
{
    auto* panel = new QWidget;
    panel->setStyleSheet(QStringLiteral("color: white;"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto line = [] {
        auto* frame = new QFrame;
        frame->setFrameShape(QFrame::HLine);
        return frame;
    };
    auto* title = new QLabel(tr("Luminance"));
    QFont bold = title->font();
    bold.setWeight(75);
    title->setFont(bold);
    auto* target = new QLabel;
    m_measured = new QLabel(QStringLiteral("---"));
    // Room for four digits from the start, so the captions keep their lines as the readings come in.
    for (QLabel* number : {target, m_measured})
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    // The window's column is narrow: a caption longer than it in some languages wraps, and the number
    // beside it keeps its own width.
    const auto caption = [](const QString& text) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        return label;
    };
    grid->addWidget(line(), 0, 0, 1, 2);
    grid->addWidget(title, 1, 0, Qt::AlignBottom);
    grid->addWidget(caption(tr("Target White Luminance:")), 2, 0);
    grid->addWidget(target, 2, 1);
    grid->addWidget(caption(tr("Measured White Luminance:")), 3, 0);
    grid->addWidget(m_measured, 3, 1);
    grid->addWidget(line(), 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    connect(model, &DisplayMeasurePreCalBrightnessModel::sgUpdateTargetLuminance, target,
            qOverload<int>(&QLabel::setNum));
    // The luminance the panel asks the user to turn the monitor to, where tools that look at the page,
    // as a person does, can read it too; asked only while the panel shows.
    connect(model, &DisplayMeasurePreCalBrightnessModel::sgUpdateTargetLuminance, panel,
            [panel](int luminance) { panel->setProperty(askedLuminanceProperty, QVariant(luminance)); });
    connect(model, &DisplayMeasurePreCalBrightnessModel::sgUpdateCurrentLuminance, m_measured,
            qOverload<int>(&QLabel::setNum));
    return panel;
}

void DisplayMeasurePreCalBrightnessView::onUpdateBrightnessIndicator(double indicatorValue)
{
    indicatorWindow()->setQualityLevel(indicatorValue);
}

void DisplayMeasurePreCalBrightnessView::onBrightnessNextEnabled(bool)
{
    m_panel->show();
}

QString DisplayMeasurePreCalBrightnessView::instructionText() const
{
    QString text;
    if (m_model->needsNativeAdjustment()) {
        text = tr("<html><b>Your target(Native) luminance measured %1 cd/m")
                   .arg(m_model->options()->targetLuminance()) +
               QStringLiteral("²") +
               tr(". After achieving your target white point, the luminance of your display has "
                  "changed.</html>") +
               QStringLiteral("\n\n\n");
    }
    return text +
           tr("Adjust your display's brightness or backlight control until the measured luminance is as "
              "close as possible to the target.  If your display cannot be adjusted low enough, %1 will "
              "automatically match the target luminance when building the profile.  When you are finished "
              "making adjustments (or if your display does not have a brightness control), press \"Next\" "
              "to continue.")
               .arg(Customization::instance()->applicationName());
}

QString DisplayMeasurePreCalBrightnessView::measuredLuminanceText() const
{
    return m_measured->text();
}

void DisplayMeasurePreCalBrightnessView::hidePage()
{
    m_panel->hide();
    PreCalPageView::hidePage();
}
