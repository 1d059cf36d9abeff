#pragma once

#include <QObject>
#include <array>
#include <functional>

class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;
class DisplayQAReferenceInfo;
class DisplayUniformityInfo;

// Hands out the display page models over the display records the program shares: the profile
// options, the measurement, the QA reference and the uniformity records, none of them owned. The
// model classes belong to the display subsystems, which register how to make them; the factory makes
// what is registered and answers null for the rest. Made models belong to the caller, except the
// cached ones, which are made once and owned here.
class DisplayModelFactory : public QObject
{
    Q_OBJECT
public:
    enum class PageModel
    {
        ProfileOptions,
        ProfileSettings,
        PatchSet,
        Measurement,
        IccProfile,
        QAReference,
        QATrends,
        UniformitySelect,
        UniformityMeasurement,
        UniformityResults
    };
    enum class CachedModel
    {
        QAPatches,
        TestPatches,
        QAMeasurement,
        InstructionPage,
        FlarePage,
        AmbientPage,
        ProjectorAngleFinder,
        UniformityPage
    };
    using ModelMaker = std::function<QObject*(DisplayModelFactory&)>;
    // The display workflow model also takes the display measurement model it files.
    using WorkflowModelMaker = std::function<QObject*(DisplayModelFactory&, QObject* measurementModel)>;

    static void registerModel(PageModel model, ModelMaker maker);
    static void registerCachedModel(CachedModel model, ModelMaker maker);
    static void registerWorkflowModel(WorkflowModelMaker maker);
    // Forgets every registration (for tests).
    static void clearRegistrations();

    DisplayModelFactory(DisplayProfileOptionsInfo* options, DisplayMeasurementInfo* measurement,
                        DisplayQAReferenceInfo* qaReference, DisplayUniformityInfo* uniformity);
    ~DisplayModelFactory() override;

    DisplayProfileOptionsInfo* getDisplayProfileOptionsInfo() const { return m_options; }
    DisplayMeasurementInfo* measurementInfo() const { return m_measurement; }
    DisplayQAReferenceInfo* qaReferenceInfo() const { return m_qaReference; }
    DisplayUniformityInfo* uniformityInfo() const { return m_uniformity; }

    QObject* createDisplayProfileOptionsModel() { return create(PageModel::ProfileOptions); }
    QObject* createDisplayProfileSettingsModel() { return create(PageModel::ProfileSettings); }
    QObject* createDisplayPatchSetModel() { return create(PageModel::PatchSet); }
    QObject* createDisplayMeasurementModel() { return create(PageModel::Measurement); }
    QObject* createDisplayIccProfileModel() { return create(PageModel::IccProfile); }
    QObject* createDisplayQAReferenceModel() { return create(PageModel::QAReference); }
    QObject* createDisplayQATrendsModel() { return create(PageModel::QATrends); }
    QObject* createDisplayUniformitySelectModel() { return create(PageModel::UniformitySelect); }
    QObject* createDisplayUniformityMeasurementModel() { return create(PageModel::UniformityMeasurement); }
    QObject* createDisplayUniformityResultsModel() { return create(PageModel::UniformityResults); }
    QObject* createDisplayWorkflowModel(QObject* measurementModel);

    QObject* getDisplayMeasureQAPatchesModel() { return cached(CachedModel::QAPatches); }
    QObject* getDisplayMeasureTestPatchesModel() { return cached(CachedModel::TestPatches); }
    QObject* getDisplayQAMeasurementModel() { return cached(CachedModel::QAMeasurement); }
    QObject* getDisplayInstructionPageModel() { return cached(CachedModel::InstructionPage); }
    QObject* getDisplayFlarePageModel() { return cached(CachedModel::FlarePage); }
    QObject* getDisplayAmbientPageModel() { return cached(CachedModel::AmbientPage); }
    QObject* getDisplayProjectorAngleFinderPageModel() { return cached(CachedModel::ProjectorAngleFinder); }
    QObject* getDisplayUniformityPageModel() { return cached(CachedModel::UniformityPage); }

private:
    QObject* create(PageModel model);
    QObject* cached(CachedModel model);

    DisplayProfileOptionsInfo* m_options;
    DisplayMeasurementInfo* m_measurement;
    DisplayQAReferenceInfo* m_qaReference;
    DisplayUniformityInfo* m_uniformity;
    std::array<QObject*, 8> m_cached{};
};
