#pragma once

#include <QDialog>

class QPushButton;

// Asks the user to measure a white patch: Measure asks the owner to take the
// reading, Cancel closes the dialog rejected.
class MeasureWhitePatch : public QDialog
{
    Q_OBJECT

public:
    explicit MeasureWhitePatch(QWidget* parent = nullptr);

    QPushButton* measureButton() const { return m_measure; }

signals:
    void sgMeasure();

private slots:
    void on_cancelButton_clicked();

private:
    QPushButton* m_measure;
};
