#pragma once

#include <QRadioButton>

class WideWrapLabel;

// A radio button whose long text wraps: a plain indicator beside a wrapping label.
class WrapRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit WrapRadioButton(QWidget* parent = nullptr);
    void setText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    WideWrapLabel* label;
    QRadioButton* box;
};
