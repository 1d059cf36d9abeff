#pragma once

#include "analysis/PatchMetaType.h"
#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"

#include <QObject>
#include <QStringList>

class DataAnalysisModel;
class QAbstractItemModel;

// One column group of the measurement detail table: it computes the cells of its columns on demand
// from the patch of a row (value) or from the whole row (result, for the colour differences).
class DetailDataMapper : public QObject
{
public:
    // A cell that has no value: no measurement, a failed conversion, a coordinate out of range.
    static constexpr double kMissingValue = -9999.999;
    static bool isMissing(double value) { return value <= kMissingValue + 0.0005; }

    DetailDataMapper(bool visible, int columnCount);
    DetailDataMapper(bool visible, int columnCount, const QStringList& labels);
    DetailDataMapper(bool visible, int columnCount, QAbstractItemModel* model);

    virtual int colorSpace() const { return m_colorSpace; }
    virtual bool isResultMapper() const { return m_resultMapper; }
    virtual double value(int coordinate, const KcCT::Patch& patch);
    virtual double result(int row, QAbstractItemModel* model);
    virtual double statistic(QAbstractItemModel* model, int column, void* unused);
    virtual bool preparePatch(const KcCT::Patch& patch);
    virtual void setMeasurementCondition(KcCT::eIlluminationMode condition) { m_condition = condition; }
    virtual KcCT::eIlluminationMode measurementCondition() const { return m_condition; }
    virtual bool setIlluminant(int illuminant);
    virtual int illuminant() const { return m_illuminant; }
    virtual bool setObserver(int observer);
    virtual int observer() const { return m_observer; }
    virtual void setDataAnalysisModel(DataAnalysisModel* model) { m_dataAnalysisModel = model; }
    virtual DataAnalysisModel* dataAnalysisModel() const { return m_dataAnalysisModel; }
    virtual void setResultMapper(bool on) { m_resultMapper = on; }

    bool getPatchInfo(int row, int column, KcCT::Patch& out) const;
    QString label(int i) const;
    int columnCount() const { return m_columnCount; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    void setLabels(const QStringList& labels);

protected:
    void setColorSpace(int colorSpace) { m_colorSpace = colorSpace; }
    // The measurement of the mapper's condition, or null.
    KcCT::MeasuredColorValue* measurement(const KcCT::Patch& patch) const;
    QAbstractItemModel* model() const { return m_model; }

private:
    bool m_resultMapper = false;
    bool m_visible;
    int m_columnCount;
    QStringList m_labels;
    QAbstractItemModel* m_model = nullptr;
    KcCT::eIlluminationMode m_condition = KcCT::kIlluminationM2;
    int m_colorSpace = 29;
    // The detail table's own groups convert spectra for D50 and the 2-degree observer.
    int m_observer = 0;
    int m_illuminant = 1;
    DataAnalysisModel* m_dataAnalysisModel = nullptr;
};
