#pragma once

#include "analysis/DeltaEType.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CriteriaSelectorForm;
}

// The "Analysis Criteria" panel of the data compare page: the colour-difference formula, the observer
// angle and the illuminant of the comparison. It only announces the choices; the formula again each
// time it is shown.
class CriteriaSelectorWidget : public QWidget
{
    Q_OBJECT

public:
    // The illuminants offered, as the data model numbers them.
    enum eCIEIlluminant
    {
        kD50 = 0,
        kD65 = 2
    };

    explicit CriteriaSelectorWidget(QWidget* parent = nullptr);
    ~CriteriaSelectorWidget() override;

    eDeltaEType deltaEType() const { return m_deltaEType; }

signals:
    void sgSetDeltaEType(eDeltaEType deType);
    void sgSetObserverAngle(int angle);
    void sgSetIlluminant(int illuminant);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on__observerComboBox_currentIndexChanged(int index);
    void on__illuminantComboBox_currentIndexChanged(int index);
    void on__deltaECbx_currentIndexChanged(int index);
    void on__dataAnalysisButton_clicked(bool checked);

private:
    void loadDeltaETypes();

    std::unique_ptr<Ui::CriteriaSelectorForm> m_form;
    eDeltaEType m_deltaEType = kDeltaE2000;
};
