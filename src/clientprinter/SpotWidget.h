#pragma once

#include <QPushButton>

// One flat swatch of a spot colour that reports its number when clicked.
class SpotWidget : public QPushButton
{
    Q_OBJECT

public:
    SpotWidget(int index, const QColor& colour, QWidget* parent = nullptr);

    int index() const { return m_index; }

signals:
    void wasClicked(int index);

private slots:
    void onClicked();

private:
    int m_index;
};
