#include "widgets/GlintStyleSliderWidget.h"

#include "ui_GlintStyleSliderWidget.h"

#include <QAbstractSlider>
#include <QKeyEvent>
#include <QLocale>
#include <QtMath>

#include <cmath>

namespace {

// The slider and buttons compare values relatively, so that a value reached through float steps still
// counts as standing on a limit.
bool nearlyEqual(float a, float b)
{
    return qAbs(a - b) * 100000.f <= qMin(qAbs(a), qAbs(b));
}

} // namespace

GlintStyleSliderWidget::GlintStyleSliderWidget(QWidget* parent)
    : QWidget(parent), m_form(new Ui::GlintStyleSliderWidget)
{
    m_form->setupUi(this);
    updateControls();
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_form->lineEdit);
}

GlintStyleSliderWidget::~GlintStyleSliderWidget()
{
    delete m_form;
}

float GlintStyleSliderWidget::value() const
{
    return showsZero() ? 0.0f : m_data;
}

void GlintStyleSliderWidget::setData(float data)
{
    m_data = data;
    updateControls();
}

void GlintStyleSliderWidget::setUpperLimit(float limit)
{
    m_upperLimit = limit;
    updateControls();
}

void GlintStyleSliderWidget::setLowerLimit(float limit)
{
    m_lowerLimit = limit;
    updateControls();
}

void GlintStyleSliderWidget::setNumDecimal(int decimals)
{
    m_numDecimal = decimals;
    updateControls();
}

void GlintStyleSliderWidget::setUseZeroValueAsFirstValue(bool use)
{
    m_useZeroValueAsFirstValue = use;
    updateControls();
}

void GlintStyleSliderWidget::setUseText(bool use)
{
    m_useText = use;
    m_form->lineEdit->setReadOnly(use);
}

void GlintStyleSliderWidget::setTextList(const QStringList& texts)
{
    m_texts = texts;
}

void GlintStyleSliderWidget::showValue(float value)
{
    if (m_useText) {
        const int index = int(value);
        m_form->lineEdit->setText(index >= 0 && index < m_texts.size() ? m_texts.at(index) : tr("invalid"));
        return;
    }
    m_form->lineEdit->setText(QString::number(double(value), 'f', m_numDecimal)
                                  .replace(QLatin1Char('.'), QLocale().decimalPoint()));
}

void GlintStyleSliderWidget::setFocus()
{
    m_form->lineEdit->setFocus();
    m_form->lineEdit->selectAll();
}

void GlintStyleSliderWidget::keyPressEvent(QKeyEvent* event)
{
    const int whole = int(value());
    if (event->key() == Qt::Key_Up && m_upperLimit > whole)
        m_form->btnUp->click();
    else if (event->key() == Qt::Key_Down && whole > m_lowerLimit)
        m_form->btnDown->click();
    event->accept();
}

void GlintStyleSliderWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}

void GlintStyleSliderWidget::on_btnUp_clicked()
{
    step(+1.0);
}

void GlintStyleSliderWidget::on_btnDown_clicked()
{
    step(-1.0);
}

void GlintStyleSliderWidget::on_horizontalSlider_actionTriggered(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderPageStepSub:
        m_sliderActionPending = true;
        break;
    default:
        break;
    }
}

// Every position change updates the field, so the field follows the handle during a drag; the value itself
// changes only for step and page actions here, and for a drag when the handle is released.
void GlintStyleSliderWidget::on_horizontalSlider_valueChanged(int value)
{
    showValue(float(value / scale()));
    if (!m_sliderActionPending)
        return;
    setData(m_useText ? float(value) : textAsNumber());
    emit dataChanged(m_data);
    m_sliderActionPending = false;
}

void GlintStyleSliderWidget::on_horizontalSlider_sliderReleased()
{
    setData(m_useText ? float(m_texts.indexOf(m_form->lineEdit->text())) : textAsNumber());
    emit dataChanged(m_data);
}

void GlintStyleSliderWidget::on_lineEdit_editingFinished()
{
    if (!m_form->lineEdit->isModified())
        return;
    m_form->lineEdit->setModified(false);
    if (!m_useText) {
        const float typed = textAsNumber();
        setData(typed);
        m_typed = typed;
    }
    emit dataChanged(m_data);
}

double GlintStyleSliderWidget::scale() const
{
    return qPow(10.0, m_numDecimal);
}

bool GlintStyleSliderWidget::showsZero() const
{
    return m_useZeroValueAsFirstValue && m_data == m_lowerLimit;
}

// Reads the field in the user's locale, so that a decimal comma is understood where it is the custom.
float GlintStyleSliderWidget::textAsNumber() const
{
    bool ok = false;
    const float number = QLocale().toFloat(m_form->lineEdit->text(), &ok);
    return ok ? number : 0.0f;
}

// A step lands on the decimal grid when it comes within float drift of it:
// drift just past a limit of 0 would leave the down button enabled on the
// limit, or with the zero value first, jump to the value after it.
void GlintStyleSliderWidget::step(double direction)
{
    const double s = scale();
    const double position = double(m_data) * s + direction;
    const double gridPosition = std::round(position);
    m_data = float((std::fabs(position - gridPosition) < 1e-3 ? gridPosition : position) / s);
    updateControls();
    emit dataChanged(m_data);
}

void GlintStyleSliderWidget::updateControls()
{
    if (m_data >= m_upperLimit)
        m_data = m_upperLimit;
    if (m_data < m_lowerLimit)
        m_data = (m_useZeroValueAsFirstValue && m_data != 0.0f) ? m_lowerLimit + 1 : m_lowerLimit;
    m_typed = m_data;

    m_form->btnUp->setEnabled(!nearlyEqual(m_data, m_upperLimit));
    m_form->btnDown->setEnabled(!nearlyEqual(m_data, m_lowerLimit));

    const double s = scale();
    QSlider* slider = m_form->horizontalSlider;
    slider->setTickInterval(m_numDecimal < 1 ? 1 : qRound(10 / s));
    if (m_numDecimal == 0)
        slider->setPageStep(1);
    // The slider reports its own position changes; the value set here is the widget's, not the user's.
    const bool pending = m_sliderActionPending;
    m_sliderActionPending = false;
    slider->setRange(qRound(m_lowerLimit * s), qRound(m_upperLimit * s));
    slider->setValue(qRound(m_data * s));
    m_sliderActionPending = pending;

    showValue(showsZero() ? 0.0f : m_data);
}
