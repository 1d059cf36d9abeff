#pragma once

#include <QObject>
#include <array>
#include <functional>

class DialWorkflowFileFormat;
class TavikPrinterProfileWorkflowModel;

// Owns the records that the printer pages edit together (one chart
// definition, the extra-ink colours, the profile, device-link, print-QA,
// optical-brightener and lighting settings) and hands out the printer page
// models wired to them. The record and model classes belong to the printer
// subsystems, which register how to make them; the factory makes what is
// registered. The models it creates belong to the caller, the measurement
// model is made once and never deleted here.
class ModelFactory : public QObject
{
    Q_OBJECT
public:
    // In the order the records are built; they are destroyed in reverse.
    enum class Record
    {
        PlusNColors,
        ProfileSettings,
        ChartDefinition,
        LinkProfile,
        PrintQA,
        OBC,
        Lighting
    };
    enum class PageModel
    {
        Assets,
        ReferenceQASettings,
        TestChart,
        PatchSet,
        TavikPatchSet,
        LightingParameters,
        PrinterProfileSettings,
        OBCParameters,
        PrinterIccProfile,
        SpotColorEditor,
        ProfileWorkflow
    };
    using RecordMaker = std::function<QObject*()>;
    using RecordSetUp = std::function<void(ModelFactory&)>;
    using ModelMaker = std::function<QObject*(ModelFactory&)>;

    static void registerRecord(Record record, RecordMaker maker);
    // Runs after all records are built, in registration order: loading the
    // extra-ink colours, sharing them with the chart and profile settings,
    // resetting the records to their defaults.
    static void registerRecordSetUp(RecordSetUp setUp);
    static void registerModel(PageModel model, ModelMaker maker);
    // The dial-instrument measurement model (dial true) or the general one.
    static void registerMeasurementModel(bool dial, ModelMaker maker);
    static void setDialWorkflowFileFormat(DialWorkflowFileFormat* format);
    // Forgets every registration (for tests).
    static void clearRegistrations();

    ModelFactory(QObject* chartWrapper, QObject* cxfWrapper);
    ~ModelFactory() override;

    QObject* chartWrapper() const { return m_chartWrapper; }
    QObject* cxfWrapper() const { return m_cxfWrapper; }
    // The shared record; null when no maker was registered for it.
    QObject* record(Record record) const { return m_records[static_cast<size_t>(record)]; }

    // Made on the first call; the factory hands it out and does not own it.
    QObject* measurementModel();
    // The measurement model made so far, or null: for its user to free it without making one.
    QObject* madeMeasurementModel() const { return m_measurementModel; }
    QObject* createAssetsModel() { return create(PageModel::Assets); }
    QObject* createReferenceQASettingsModel() { return create(PageModel::ReferenceQASettings); }
    QObject* createTestChartModel() { return create(PageModel::TestChart); }
    QObject* createPatchSetModel() { return create(PageModel::PatchSet); }
    QObject* createTavikPatchSetModel() { return create(PageModel::TavikPatchSet); }
    QObject* createLightingParametersModel() { return create(PageModel::LightingParameters); }
    QObject* createPrinterProfileSettingsModel() { return create(PageModel::PrinterProfileSettings); }
    QObject* createOBCParametersModel() { return create(PageModel::OBCParameters); }
    QObject* createPrinterIccProfileModel() { return create(PageModel::PrinterIccProfile); }
    QObject* createSpotColorEditorModel() { return create(PageModel::SpotColorEditor); }
    QObject* createProfileWorkflowModel();
    TavikPrinterProfileWorkflowModel* createTavikPrinterProfileWorkflowModel();

private:
    QObject* create(PageModel model);
    void connectRecords();

    QObject* m_chartWrapper;
    QObject* m_cxfWrapper;
    QObject* m_measurementModel = nullptr;
    std::array<QObject*, 7> m_records{};
};
