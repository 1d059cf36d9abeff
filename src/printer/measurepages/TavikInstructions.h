#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
namespace Ui {
class TavikInstructionWidget;
}

// The instructions of the dial instrument's measuring page: a picture of the measuring set-up with
// its reflection, and how to scan the chart.
class TavikInstructions : public QWidget
{
    Q_OBJECT

public:
    explicit TavikInstructions(QWidget* parent = nullptr);
    ~TavikInstructions() override;

    // The picture as now shown.
    QPixmap shownPicture() const { return m_shown; }
    // The size the picture is scaled into for a content area: at least 350 x 200.
    static QSize pictureBox(const QSize& content);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::TavikInstructionWidget* m_form;
    QPixmap m_source;
    QPixmap m_shown;
    QLabel* m_picture;
};
