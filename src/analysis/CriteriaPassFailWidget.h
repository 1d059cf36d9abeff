#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class CriteriaPassFailForm;
}

// The result bar of a QA analysis: "Result", then PASS or FAIL with its mark, or N/A without one.
class CriteriaPassFailWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CriteriaPassFailWidget(QWidget* parent = nullptr);
    ~CriteriaPassFailWidget() override;

public slots:
    void onSetCriteriaResult(bool pass);
    void onClearCriteriaResult();

private:
    std::unique_ptr<Ui::CriteriaPassFailForm> m_form;
};
