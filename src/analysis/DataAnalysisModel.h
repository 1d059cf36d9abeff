#pragma once

#include "analysis/DataSetType.h"
#include "analysis/LabDataMapper.h"
#include "colour/Patch.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class Cxf3MeasurementFile;
class DisplayQAReferenceInfo;
class QTemporaryDir;
class IDEAllianceOptionsInfo;
class PrinterQAInfo;
class TestChartInfo;

// The two data sets that the compare and QA report tools compare: their patches, the files they came
// from, the measurement condition chosen for each and the ones each offers, the illuminant and
// observer of the comparison and one Lab converter per set. Loads a set from CGATS, a CxF3
// measurement or measurements-only file, or the measurement data embedded in a profile.
class DataAnalysisModel : public QObject
{
    Q_OBJECT

public:
    DataAnalysisModel(TestChartInfo* chart, PrinterQAInfo* printerQA, DisplayQAReferenceInfo* displayQA);
    ~DataAnalysisModel() override;

    QString referenceTitle() const;
    // A title of the model's own, shown in place of the shared chart's, whose title names whatever
    // chart the printer side last laid out rather than the data loaded here.
    void setTitle(const QString& title) { m_title = title; }
    Q_INVOKABLE void clearPrinterQAInfo();
    Q_INVOKABLE void clearDisplayQAReferenceInfo();

    bool loadCgatsFile(const QString& path, DataSetType set);
    bool loadCxfMeasurementFile(const QString& path, DataSetType set);
    bool loadCxfMeasurementOnlyFile(const QString& path, DataSetType set);
    bool loadProfile(const QString& path, DataSetType set);
    // Why the last CGATS load failed, in the reader's words; empty when it loaded or gave no reason.
    QString loadFailureReason() const { return m_loadFailureReason; }

    void setMeasurementCalibration(int standard);
    int measurementCalibration() const;
    void setReferenceCalibration(int standard);
    int referenceCalibration() const;

    // Pairs the patches of the two sets by their CMYK targets; false, with both sets unchanged, when
    // neither set's patches all occur in the other.
    bool matchDataSets(KcCT::PatchList_t& first, KcCT::PatchList_t& second);
    bool writeIDEAllianceReport(const QString& path, const IDEAllianceOptionsInfo& options);

    TestChartInfo* chart() const { return m_chart; }
    PrinterQAInfo* printerQAInfo() const { return m_printerQA; }
    // A data set as it stands, put back when the file taken in its place is refused.
    struct KeptDataSet
    {
        KcCT::PatchList_t patches;
        QString name;
        KcCT::eIlluminationMode condition = KcCT::kIlluminationUnknown;
        bool hasChoices = false;
        IlluminationModeList choices;
    };
    KeptDataSet keepDataSet(DataSetType set) const;
    void restoreDataSet(DataSetType set, const KeptDataSet& kept);

signals:
    void sgUpdateDataSetA();
    void sgUpdateDataSetB();

public slots:
    void setIlluminant(int illuminant) { m_illuminant = illuminant; }
    int getIlluminant() const { return m_illuminant; }
    KcCT::eIlluminationMode getSelectedMeasurementCondition(DataSetType set) const;
    void setSelectedMeasurementCondition(DataSetType set, KcCT::eIlluminationMode mode);
    bool getIlluminationChoices(DataSetType set, IlluminationModeList& out) const;
    void setMeasurementConditionChoices(DataSetType set, const IlluminationModeList& choices);
    LabDataMapper& getLabConverter(DataSetType set);
    void setObserverAngle(int angle) { m_observerAngle = angle; }
    int getObserverAngle() const { return m_observerAngle; }
    // "D50" or "D65" for the comparison's illuminant; empty for any other.
    QString illuminantName() const;
    QString getDataSetAName() const { return m_nameA; }
    QString getDataSetBName() const { return m_nameB; }
    void setDataSetAName(const QString& name) { m_nameA = name; }
    void setDataSetBName(const QString& name) { m_nameB = name; }
    KcCT::PatchList_t& getDataSetA() { return m_setA; }
    KcCT::PatchList_t& getDataSetB() { return m_setB; }
    void clearDataSetA();
    void clearDataSetB();
    DisplayQAReferenceInfo& getDisplayQAReferenceInfo() { return *m_displayQA; }

private:
    KcCT::PatchList_t& setList(DataSetType set) { return set == kDataSetB ? m_setB : m_setA; }
    void setName(DataSetType set, const QString& name);
    void emitUpdate(DataSetType set);
    void recordCalibration(DataSetType set, int standard);
    bool acceptsCgatsColorSetup(const QString& path, int chartColorSpace);
    bool loadMeasurementObject(Cxf3MeasurementFile* file, const QString& path, DataSetType set);

    TestChartInfo* m_chart;
    QString m_title;
    PrinterQAInfo* m_printerQA;
    DisplayQAReferenceInfo* m_displayQA;
    KcCT::PatchList_t m_setA;
    KcCT::PatchList_t m_setB;
    QString m_nameA;
    QString m_nameB;
    int m_illuminant = 0;
    int m_observerAngle = 2;
    KcCT::eIlluminationMode m_conditionA = KcCT::kIlluminationUnknown;
    KcCT::eIlluminationMode m_conditionB = KcCT::kIlluminationUnknown;
    QMap<int, IlluminationModeList> m_choices;
    LabDataMapper m_converterA{false, 3};
    LabDataMapper m_converterB{false, 3};
    // The line-feed copies of CGATS files with carriage returns only.
    std::unique_ptr<QTemporaryDir> m_upgradeFolder;
    bool m_upgrading = false;
    QString m_loadFailureReason;
};
