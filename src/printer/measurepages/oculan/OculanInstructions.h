#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
namespace Ui {
class OculanInstructionWidget;
}

// How to read a chart row with the spectrophotometer: a picture of the instrument on a chart with
// its reflection, and the instruction text.
class OculanInstructions : public QWidget
{
    Q_OBJECT

public:
    explicit OculanInstructions(QWidget* parent = nullptr);
    ~OculanInstructions() override;

    QPixmap shownPicture() const { return m_shown; }
    void updateImage();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::OculanInstructionWidget* m_form;
    QPixmap m_source;
    QPixmap m_shown;
    QLabel* m_picture;
};
