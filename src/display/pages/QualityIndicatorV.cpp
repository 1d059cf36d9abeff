/*
 * Shows a single level bar with arrows, a check mark and two optional pictures. Its setters emit
 * the widget's own signals, which the constructor connects to the labels, so sign and picture
 * changes take that one path. The bar itself is set directly, and the isShown queries read the
 * labels' hidden flags.
 */
#include "display/pages/QualityIndicatorV.h"

#include "display/pages/QualityIndicator_IndicatorV.h"
#include "display/pages/QualityLevel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

QualityIndicatorV::QualityIndicatorV(QWidget* parent)
    : QWidget(parent), m_bar(new QualityIndicator_IndicatorV),
      m_up(QualityLevel::signLabel(QStringLiteral(":/Arrow1_UP.png"))),
      m_down(QualityLevel::signLabel(QStringLiteral(":/Arrow1_Down.png"))),
      m_ok(QualityLevel::signLabel(QStringLiteral(":/OK2.png")))
{
    auto* title = new QLabel(tr("Quality Indicator"));
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Qt::gray);
    title->setPalette(palette);
    auto* upper = new QLabel;
    auto* lower = new QLabel;
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    m_ok->setMargin(3);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->addWidget(title, 0, 1, 1, 3, Qt::AlignHCenter);
    // This label and the lower one stay empty until setIndicatorImages supplies their pictures.
    grid->addWidget(upper, 1, 0);
    grid->addWidget(m_down, 1, 1);
    grid->addWidget(m_bar, 1, 2, 3, 1);
    grid->addWidget(line, 2, 0, 1, 2);
    // Shares its cell with the line but is added later, which stacks the mark above it.
    grid->addWidget(m_ok, 2, 1);
    grid->addWidget(lower, 3, 0);
    grid->addWidget(m_up, 3, 1);
    // Keeps the layout from squeezing the bar below the height it asks for.
    setMinimumHeight(m_bar->minimumHeight());
    setFixedWidth(280);
    connect(this, &QualityIndicatorV::okVisible, m_ok, &QLabel::setVisible);
    connect(this, &QualityIndicatorV::upVisible, m_up, &QLabel::setVisible);
    connect(this, &QualityIndicatorV::downVisible, m_down, &QLabel::setVisible);
    connect(this, &QualityIndicatorV::setUpperPixmap, upper, &QLabel::setPixmap);
    connect(this, &QualityIndicatorV::setLowerPixmap, lower, &QLabel::setPixmap);
    connect(this, &QualityIndicatorV::clearIndicator, m_bar, &QualityIndicator_IndicatorV::clearIndicator);
    // Sent after the connections above, so all signs start explicitly hidden and do not appear
    // when the widget is first shown.
    emit upVisible(false);
    emit downVisible(false);
    emit okVisible(false);
}

void QualityIndicatorV::setQualityLevel(double xLevel)
{
    m_bar->setQualityLevel(xLevel);
    // The single bar has its own dead band constant, apart from the one for the RGB bars. One sign
    // results, so showing it hides the other two.
    const QualityLevel::Sign sign = QualityLevel::signFor(xLevel, QualityLevel::kSingleBarDeadBand);
    emit upVisible(sign == QualityLevel::Sign::TurnUp);
    emit downVisible(sign == QualityLevel::Sign::TurnDown);
    emit okVisible(sign == QualityLevel::Sign::Ok);
}

void QualityIndicatorV::setIndicatorImages(const QString& xUpper, const QString& xLower)
{
    // A path that cannot be loaded gives a null pixmap, which leaves the label blank.
    emit setUpperPixmap(QPixmap(xUpper));
    emit setLowerPixmap(QPixmap(xLower));
}

void QualityIndicatorV::hide()
{
    // The bar is cleared first, so the old level is gone when the indicator is shown again.
    emit clearIndicator();
    QWidget::hide();
}

bool QualityIndicatorV::isUpShown() const
{
    // Tests the label's own flag, so the result does not depend on whether the parent window is on
    // screen.
    return !m_up->isHidden();
}

bool QualityIndicatorV::isDownShown() const
{
    return !m_down->isHidden();
}

bool QualityIndicatorV::isOkShown() const
{
    return !m_ok->isHidden();
}
