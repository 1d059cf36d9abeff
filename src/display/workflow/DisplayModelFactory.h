#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>

class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;
class DisplayQAReferenceInfo;
class DisplayUniformityInfo;

// Hands out the display page models over the display records the program shares: the profile
// options, the measurement, the QA reference and the uniformity records, none of them owned. The
// model classes belong to the display subsystems, which register how to make them; the factory makes
// what is registered and answers null for the rest. Made models belong to the caller, except the
// cached ones, which are made once and owned here. The three pre-calibration models the pre-calibration
// pages share (contrast, brightness, white point) are made with the factory and owned by it too; they
// are plain objects, so the factory holds them without knowing their class.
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
        UniformityPage,
        DDCPage,
        MaxContrastPage,
        ContrastClipTest,
        WhitePoint,
        MeasurePreCalBrightness,
        MeasurePreCalContrast
    };
    enum class PreCalModel
    {
        Contrast,
        Brightness,
        WhitePoint
    };
    using ModelMaker = std::function<QObject*(DisplayModelFactory&)>;
    // Gives the made object with the deleter of its own class.
    using PreCalMaker = std::function<std::shared_ptr<void>(DisplayModelFactory&)>;
    // The display workflow model also takes the display measurement model it files.
    using WorkflowModelMaker = std::function<QObject*(DisplayModelFactory&, QObject* measurementModel)>;

    static void registerModel(PageModel model, ModelMaker maker);
    static void registerCachedModel(CachedModel model, ModelMaker maker);
    static void registerWorkflowModel(WorkflowModelMaker maker);
    // Takes effect for factories made after it.
    static void registerPreCalModel(PreCalModel model, PreCalMaker maker);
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
    QObject* getDisplayDDCPageModel() { return cached(CachedModel::DDCPage); }
    QObject* getDisplayMaxContrastPageModel() { return cached(CachedModel::MaxContrastPage); }
    QObject* getDisplayContrastClipTestModel() { return cached(CachedModel::ContrastClipTest); }
    QObject* getDisplayWhitePointModel() { return cached(CachedModel::WhitePoint); }
    QObject* getDisplayMeasurePreCalBrightnessModel() { return cached(CachedModel::MeasurePreCalBrightness); }
    QObject* getDisplayMeasurePreCalContrastModel() { return cached(CachedModel::MeasurePreCalContrast); }

    // The pre-calibration model of that kind, as the class its maker made; null when none is registered.
    template <class Model> Model* preCalModel(PreCalModel model) const
    {
        return static_cast<Model*>(m_preCal[static_cast<size_t>(model)].get());
    }
    template <class Model> Model* getPreCalBrightnessModel() const
    {
        return preCalModel<Model>(PreCalModel::Brightness);
    }

private:
    QObject* create(PageModel model);
    QObject* cached(CachedModel model);
    void createPreCalModels();

    DisplayProfileOptionsInfo* m_options;
    DisplayMeasurementInfo* m_measurement;
    DisplayQAReferenceInfo* m_qaReference;
    DisplayUniformityInfo* m_uniformity;
    std::array<QObject*, 14> m_cached{};
    std::array<std::shared_ptr<void>, 3> m_preCal;
};
