// The display page-model factory: nothing registered gives null models; registered makers see the
// records the factory was given; cached models are made once and deleted with the factory.
#include "display/measurement/DisplayMeasurementInfo.h"
#include "display/qa/DisplayQAReferenceInfo.h"
#include "display/qa/DisplayUniformityInfo.h"
#include "display/workflow/DisplayModelFactory.h"

#include <QPointer>
#include <QtTest>

class TestDisplayModelFactory : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DisplayModelFactory::clearRegistrations(); }
    void unregisteredModelsAreNull();
    void makersSeeTheSharedRecords();
    void cachedModelsAreMadeOnceAndOwned();
};

void TestDisplayModelFactory::unregisteredModelsAreNull()
{
    DisplayModelFactory factory(nullptr, nullptr, nullptr, nullptr);
    QVERIFY(!factory.createDisplayProfileOptionsModel());
    QVERIFY(!factory.createDisplayUniformityResultsModel());
    QVERIFY(!factory.createDisplayWorkflowModel(nullptr));
    QVERIFY(!factory.getDisplayQAMeasurementModel());
}

void TestDisplayModelFactory::makersSeeTheSharedRecords()
{
    DisplayMeasurementInfo measurement;
    DisplayQAReferenceInfo qaReference;
    DisplayUniformityInfo uniformity;
    DisplayModelFactory factory(nullptr, &measurement, &qaReference, &uniformity);
    const DisplayQAReferenceInfo* seen = nullptr;
    DisplayModelFactory::registerModel(DisplayModelFactory::PageModel::QAReference,
                                       [&seen](DisplayModelFactory& f) {
                                           seen = f.qaReferenceInfo();
                                           return new QObject;
                                       });
    QObject* filed = nullptr;
    DisplayModelFactory::registerWorkflowModel([&filed](DisplayModelFactory&, QObject* measurementModel) {
        filed = measurementModel;
        return new QObject;
    });
    std::unique_ptr<QObject> model(factory.createDisplayQAReferenceModel());
    QVERIFY(model);
    QCOMPARE(seen, &qaReference);
    // Made models belong to the caller: two calls give two models.
    std::unique_ptr<QObject> second(factory.createDisplayQAReferenceModel());
    QVERIFY(second.get() != model.get());
    QObject measurementModel;
    std::unique_ptr<QObject> workflow(factory.createDisplayWorkflowModel(&measurementModel));
    QCOMPARE(filed, &measurementModel);
    QVERIFY(!factory.createDisplayQATrendsModel());
}

void TestDisplayModelFactory::cachedModelsAreMadeOnceAndOwned()
{
    int made = 0;
    DisplayModelFactory::registerCachedModel(DisplayModelFactory::CachedModel::TestPatches,
                                             [&made](DisplayModelFactory&) {
                                                 ++made;
                                                 return new QObject;
                                             });
    QPointer<QObject> cached;
    {
        DisplayModelFactory factory(nullptr, nullptr, nullptr, nullptr);
        cached = factory.getDisplayMeasureTestPatchesModel();
        QVERIFY(cached);
        QCOMPARE(factory.getDisplayMeasureTestPatchesModel(), cached.data());
        QCOMPARE(made, 1);
        QVERIFY(!factory.getDisplayMeasureQAPatchesModel());
    }
    QVERIFY(cached.isNull());
}

QTEST_MAIN(TestDisplayModelFactory)
#include "tst_display_model_factory.moc"
