#pragma once

#include <QStringList>
#include <QWidget>

namespace Ui {
class GlintStyleSliderWidget;
}

// Numeric input of the page settings: a slider, a down button, a small value field and an up button, bound to
// one value between two limits with a fixed number of decimals. It can instead step through a list of texts,
// and it can let the slider's first position stand for the value 0. Only user actions emit `dataChanged`.
class GlintStyleSliderWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float data READ value WRITE setData DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(
        float upperLimit READ upperLimit WRITE setUpperLimit DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(
        float lowerLimit READ lowerLimit WRITE setLowerLimit DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int numDecimal READ numDecimal WRITE setNumDecimal DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool useZeroValueAsFirstValue READ useZeroValueAsFirstValue WRITE setUseZeroValueAsFirstValue
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool useText READ useText WRITE setUseText DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit GlintStyleSliderWidget(QWidget* parent = nullptr);
    ~GlintStyleSliderWidget() override;

    // The value; 0 while the slider stands on its first position in zero-first mode.
    float value() const;
    float upperLimit() const { return m_upperLimit; }
    float lowerLimit() const { return m_lowerLimit; }
    int numDecimal() const { return m_numDecimal; }
    bool useZeroValueAsFirstValue() const { return m_useZeroValueAsFirstValue; }
    bool useText() const { return m_useText; }
    // The number last typed into the field, before the limits held it; the value itself after a button or
    // slider change.
    float typedValue() const { return m_typed; }

    void setData(float data);
    void setUpperLimit(float limit);
    void setLowerLimit(float limit);
    void setNumDecimal(int decimals);
    void setUseZeroValueAsFirstValue(bool use);
    void setUseText(bool use);
    void setTextList(const QStringList& texts);

    virtual void showValue(float value);

    using QWidget::setFocus;

signals:
    void dataChanged(float data);

public slots:
    // Gives the value field the focus with its whole text selected, ready to be typed over.
    void setFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_horizontalSlider_actionTriggered(int action);
    void on_horizontalSlider_valueChanged(int value);
    void on_horizontalSlider_sliderReleased();
    void on_lineEdit_editingFinished();

private:
    double scale() const;
    bool showsZero() const;
    float textAsNumber() const;
    void step(double direction);
    void updateControls();

    float m_data = 50.0f;
    float m_typed = 50.0f;
    float m_upperLimit = 100.0f;
    float m_lowerLimit = 0.0f;
    int m_numDecimal = 0;
    bool m_useText = false;
    QStringList m_texts;
    Ui::GlintStyleSliderWidget* m_form = nullptr;
    bool m_sliderActionPending = false;
    bool m_useZeroValueAsFirstValue = false;
};
