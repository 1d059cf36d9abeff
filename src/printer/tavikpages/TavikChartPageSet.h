#pragma once

#include <QObject>

#include <memory>

class ChartCheckView;
class TavikPrinterProfileWorkflowModel;
class ModelFactory;
class QWidget;
class TavikPatchSetModel;
class TestChartModel;

// The two chart pages of the two-chart printer workflows and the models they
// share, one set per program: one chart page model and one Tavik patch-set
// model over the factory's chart definition.
class TavikChartPageSet : public QObject
{
    Q_OBJECT

public:
    // Registers the chart definition, the chart page model and the Tavik
    // patch-set model with the factory; before the factory is made.
    static void registerModels();

    // The models are made by the factory, which needs its chart definition.
    explicit TavikChartPageSet(ModelFactory* models);
    ~TavikChartPageSet() override;

    // The program's one set, while it exists; null otherwise.
    static TavikChartPageSet* instance();

    TestChartModel* chartModel() const { return m_chartModel; }
    TavikPatchSetModel* patchSetModel() const { return m_patchSetModel; }
    // The first-chart page (step 5) or the second-chart page (step 42); null
    // without the shared models.
    QWidget* makePage(bool secondChart, QWidget* parent);
    // The files of the sessions of "Data Save Workflow", over the program's chart and measurement
    // model, for the workflow model; owned by parent. Null without the chart definition.
    TavikPrinterProfileWorkflowModel* makeSessionModel(QObject* parent);

private:
    ModelFactory* m_models;
    std::unique_ptr<ChartCheckView> m_sessionChart;
    TestChartModel* m_chartModel = nullptr;
    TavikPatchSetModel* m_patchSetModel = nullptr;
};
