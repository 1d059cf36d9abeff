#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
namespace Ui {
class TablixInstructionWidget;
}

// How to start the chart table: a picture of the table with its reflection and one instruction.
class TablixInstructions : public QWidget
{
    Q_OBJECT

public:
    explicit TablixInstructions(QWidget* parent = nullptr);
    ~TablixInstructions() override;

    QPixmap shownPicture() const { return m_shown; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::TablixInstructionWidget* m_form;
    QPixmap m_source;
    QPixmap m_shown;
    QLabel* m_picture;
};
