// The display page-model factory: nothing registered gives null models; registered makers see the
// records the factory was given; cached models are made once and deleted with the factory; the
// pre-calibration pages share the factory's pre-calibration models.
#include "display/precal/DisplayContrastClipTestModel.h"
#include "display/precal/DisplayMeasurePreCalContrastModel.h"
#include "display/precal/PreCalPageSource.h"
#include "display/workflow/DisplayModelFactory.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"

#include <QPointer>
#include <QtTest>

// Each private slot runs as a separate test. Makers are registered through static calls and models
// are then asked for through a factory object, so the tests cover both what is shared between
// factories and what one factory owns.
class TestDisplayModelFactory : public QObject
{
    Q_OBJECT

private slots:
    // Registrations are static and outlast any one factory. QtTest calls cleanup() after every
    // test function, so makers filed by one test cannot answer in the next;
    // unregisteredModelsAreNull() depends on that.
    void cleanup() { DisplayModelFactory::clearRegistrations(); }
    void unregisteredModelsAreNull();
    void makersSeeTheSharedRecords();
    void cachedModelsAreMadeOnceAndOwned();
    void madeModelsOutliveTheFactory();
    void preCalModelsGoAfterThePageModelsOverThem();
    void preCalPagesShareOneContrastModel();
};

void TestDisplayModelFactory::unregisteredModelsAreNull()
{
    // All four records may be null here, since no maker is registered that would read them.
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
    // The factory exists before any maker is registered, so makers have to be looked up when a
    // model is asked for, not when the factory is built.
    DisplayModelFactory factory(nullptr, &measurement, &qaReference, &uniformity);
    const DisplayQAReferenceInfo* seen = nullptr;
    DisplayModelFactory::registerModel(DisplayModelFactory::PageModel::QAReference,
                                       [&seen](DisplayModelFactory& f) {
                                           // The maker keeps the address it was handed, so the
                                           // comparison below proves it saw the very record given
                                           // to the constructor and not a copy.
                                           seen = f.qaReferenceInfo();
                                           return new QObject;
                                       });
    QObject* filed = nullptr;
    // Workflow makers take a second argument: the measurement model passed to
    // createDisplayWorkflowModel(), which must arrive unchanged.
    DisplayModelFactory::registerWorkflowModel([&filed](DisplayModelFactory&, QObject* measurementModel) {
        filed = measurementModel;
        return new QObject;
    });
    std::unique_ptr<QObject> model(factory.createDisplayQAReferenceModel());
    QVERIFY(model);
    QCOMPARE(seen, &qaReference);
    // Made models belong to the caller: two calls give two models.
    std::unique_ptr<QObject> second(factory.createDisplayQAReferenceModel());
    // Both models are alive at this point, so differing addresses cannot be an accident of reused
    // memory.
    QVERIFY(second.get() != model.get());
    QObject measurementModel;
    std::unique_ptr<QObject> workflow(factory.createDisplayWorkflowModel(&measurementModel));
    QCOMPARE(filed, &measurementModel);
    // A maker for one page model must not serve another: nothing was registered for the trends
    // page.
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
    // Declared outside the inner scope because it is read after the factory has gone. QPointer
    // turns null when its object is destroyed.
    QPointer<QObject> cached;
    {
        DisplayModelFactory factory(nullptr, nullptr, nullptr, nullptr);
        cached = factory.getDisplayMeasureTestPatchesModel();
        QVERIFY(cached);
        QCOMPARE(factory.getDisplayMeasureTestPatchesModel(), cached.data());
        // The count catches a maker that is run again and its result dropped, which comparing
        // pointers alone would miss.
        QCOMPARE(made, 1);
        QVERIFY(!factory.getDisplayMeasureQAPatchesModel());
    }
    QVERIFY(cached.isNull());
}

void TestDisplayModelFactory::madeModelsOutliveTheFactory()
{
    DisplayModelFactory::registerModel(DisplayModelFactory::PageModel::QATrends,
                                       [](DisplayModelFactory&) { return new QObject; });
    // Held by pointer so that the factory can be destroyed in the middle of the test while the
    // model is still held.
    auto factory = std::make_unique<DisplayModelFactory>(nullptr, nullptr, nullptr, nullptr);
    std::unique_ptr<QObject> model(factory->createDisplayQATrendsModel());
    // The unique_ptr would keep its address even if the factory deleted the model; the QPointer
    // beside it notices the deletion.
    QPointer<QObject> watched(model.get());
    factory.reset();
    QVERIFY(!watched.isNull());
    model->setObjectName(QStringLiteral("still usable"));
}

void TestDisplayModelFactory::preCalModelsGoAfterThePageModelsOverThem()
{
    using F = DisplayModelFactory;
    QPointer<QObject> page;
    bool pageGoneFirst = false;
    bool deleted = false;
    // The custom deleter runs when the last reference to the pre-calibration model is dropped, and
    // records whether the page model was already destroyed. The locals it captures by reference
    // are declared before the inner scope, so they outlive the factory.
    F::registerPreCalModel(F::PreCalModel::WhitePoint, [&](F&) {
        return std::shared_ptr<void>(new int(0), [&](void* value) {
            pageGoneFirst = page.isNull();
            // Kept apart from pageGoneFirst so that a deleter that never ran can be told from one
            // that ran too early.
            deleted = true;
            delete static_cast<int*>(value);
        });
    });
    F::registerCachedModel(F::CachedModel::WhitePoint, [](F&) { return new QObject; });
    {
        F factory(nullptr, nullptr, nullptr, nullptr);
        // The pre-calibration model is asked for before the page model, yet must still be deleted
        // after it.
        QVERIFY(factory.preCalModel<int>(F::PreCalModel::WhitePoint));
        QVERIFY(!factory.getPreCalBrightnessModel<int>());
        page = factory.getDisplayWhitePointModel();
    }
    QVERIFY(deleted);
    QVERIFY(pageGoneFirst);
}

void TestDisplayModelFactory::preCalPagesShareOneContrastModel()
{
    PreCalPageSource::registerModels();
    DisplayProfileOptionsInfo options;
    DisplayModelFactory factory(&options, nullptr, nullptr, nullptr);
    // qobject_cast gives null for an object of another class, so the check below covers both that
    // the page exists and that it has the expected type.
    auto* clipTest = qobject_cast<DisplayContrastClipTestModel*>(factory.getDisplayContrastClipTestModel());
    auto* contrast =
        qobject_cast<DisplayMeasurePreCalContrastModel*>(factory.getDisplayMeasurePreCalContrastModel());
    QVERIFY(clipTest && contrast);
    QCOMPARE(factory.getDisplayContrastClipTestModel(), clipTest);
    // Checked first, because two null pointers would also compare equal on the next line.
    QVERIFY(clipTest->preCalModel());
    QCOMPARE(clipTest->preCalModel(), contrast->preCalModel());
    QCOMPARE(contrast->preCalModel(),
             factory.preCalModel<PreCalContrastModel>(DisplayModelFactory::PreCalModel::Contrast));
    QVERIFY(factory.getDisplayWhitePointModel());
    QVERIFY(factory.getDisplayMeasurePreCalBrightnessModel());
    QVERIFY(factory.getDisplayMaxContrastPageModel());
}

// The test class is declared in a .cpp file, so its moc output has to be included below the class
// for the meta-object code to be built.
QTEST_MAIN(TestDisplayModelFactory)
#include "tst_display_model_factory.moc"
