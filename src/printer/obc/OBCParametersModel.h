#pragma once

#include "colour/Patch.h"
#include "workflow/WorkflowTypes.h"

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

class CreateOBCGreyChartThread;
class Cxf3OBCParametersFile;
class CxfWrapper;
class OBCInfo;
class TestChartInfo;
class TestChartWrapper;

// The model of the optical-brightener step: loads the measured chart with
// its brightener data from a parameters file or a profile, computes the grey
// chart on a worker thread, lays it out for printing and saving, and keeps
// whether a grey chart exists (1), is being computed (0) or is missing (-1).
// The page's choices (gloss, grey chart type, the four letters) go into the
// shared brightener record.
class OBCParametersModel : public QObject
{
    Q_OBJECT

public:
    OBCParametersModel(CxfWrapper* cxfWrapper, TestChartWrapper* testChartWrapper,
                       TestChartInfo* testChartInfo, OBCInfo* obcInfo);
    ~OBCParametersModel() override;

    bool loadMeasurementFileWithOBC(Cxf3OBCParametersFile* file);
    bool loadFromProfile(Cxf3OBCParametersFile* file);
    // The window hands dropped OBC profiles over by path.
    Q_INVOKABLE bool loadFromProfilePath(const QString& profilePath);
    Q_INVOKABLE bool loadFromProfile(const QString& profilePath) { return loadFromProfilePath(profilePath); }
    bool onOBCDataLoaded();
    // The chart, its brightener data and the page's choices as a parameters file at that path,
    // the record titled after the file.
    bool saveOBCFile(const QString& fileName);
    int saveChartImages(const QString& fileName, int imageFormat);

    bool generateGrayChart();
    QPixmap renderGrayChart(int width, int height);
    QSize chartSceneSize(int maximumWidth, int maximumHeight);
    int chartPageCount();

    int grayChartState() const { return m_grayChartState; }
    Q_INVOKABLE void resetGrayChartState() { m_grayChartState = -1; }
    Q_INVOKABLE void clear() { resetGrayChartState(); }
    Q_INVOKABLE void updateAfterWorkflowLoad();
    Q_INVOKABLE void refreshAfterWorkflowLoad() { updateAfterWorkflowLoad(); }
    bool canGenerateGrayChart() const;
    bool hasGrayPatches() const;
    bool isN8Selected() const;
    // Why the last computation failed where the user must be told; empty otherwise.
    QString failureReason() const { return m_failureReason; }

    OBCInfo* obcInfo() const { return m_obcInfo; }
    TestChartInfo* testChartInfo() const { return m_testChartInfo; }
    KcCT::PatchList_t grayPatches() const;
    int glossLevel() const;
    void setGlossLevel(int level);
    int grayChartType() const;
    bool setGrayChartType(int type);
    QString chartTitle() const;
    QString printerName() const;
    void paperAndPrinterNames(QString& paper, QString& printer) const;

    // The letters as the page's boxes count them: 0 none, 1 "A" to 19 "S".
    int n8ComboIndex() const;
    int n65ComboIndex() const;
    int n5ComboIndex() const;
    int n35ComboIndex() const;
    void setN8ComboIndex(int index);
    void setN65ComboIndex(int index);
    void setN5ComboIndex(int index);
    void setN35ComboIndex(int index);

signals:
    void sgOBCGreyChartThreadFinished(bool result);
    void sgRunProgressTimer(bool run);
    void sgUpdateProgressValue(int value);
    void sgUpdateMetaInfo(QString text);
    void sgTestChartInfoUpdated();
    void sgAnimateUpdate(eWorkflowStep step);
    void sgUpdateView();

public slots:
    void onTestChartInfoUpdated();

private slots:
    void onOBCGreyChartThreadFinished(bool ok);

private:
    void applyStateRule();

    CreateOBCGreyChartThread* greyChartThread = nullptr;
    CxfWrapper* cxfWrapper;
    TestChartWrapper* testChartWrapper;
    TestChartInfo* m_testChartInfo;
    OBCInfo* m_obcInfo;
    int m_grayChartState = -1;
    QString m_failureReason;
};
