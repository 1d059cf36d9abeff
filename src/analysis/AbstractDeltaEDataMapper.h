#pragma once

#include "analysis/DetailDataMapper.h"

#include <QVector>

class LabDataMapper;

// One stored colour difference of a row, with the viewing conditions of both sides it was computed
// for: a result is served again only for the same conditions.
struct ResultCacheEntry
{
    bool computed = false;
    double value = 0.0;
    quint64 conditions = 0;
};

// A colour-difference column: the difference between the patch of data set A (column 0) and of data
// set B (column 1), both turned into L*a*b* by their set's Lab converter. Each row is computed once
// per set of viewing conditions and then answered from memory. A row with a side that has no L*a*b*,
// or whose difference cannot be computed, stores the missing value.
class AbstractDeltaEDataMapper : public DetailDataMapper
{
public:
    AbstractDeltaEDataMapper(bool visible, const QString& label, QAbstractItemModel* model);

    void setSize(int n);
    void clearResults();
    double result(int row, QAbstractItemModel* model) override;
    // Reads both patches of the row and their L*a*b*; false when the row or the data-analysis model is
    // missing. Whether both sides have a L*a*b* shows in labsValid.
    virtual bool getLabs(int row, QAbstractItemModel* model);
    static bool getLabData(const KcCT::Patch& patch, const LabDataMapper& converter, QVector<double>& lab);

    bool labsValid() const { return m_labsValid; }
    const QVector<double>& labA() const { return m_labA; }
    const QVector<double>& labB() const { return m_labB; }
    // How many differences this group has computed since it was made.
    int computations() const { return m_computations; }
    // The measurement conditions, illuminants and observers of both converters, as one key.
    quint64 conditionsKey() const;

protected:
    virtual bool difference(const QVector<double>& a, const QVector<double>& b, double& out) = 0;
    virtual QString logPrefix() const = 0;
    // The CIE 1976 group sizes its results itself on first use; the others ask for setSize.
    virtual bool sizesItself() const { return false; }

private:
    QVector<ResultCacheEntry> m_results;
    QVector<double> m_labA{0.0, 0.0, 0.0};
    QVector<double> m_labB{0.0, 0.0, 0.0};
    bool m_labsValid = false;
    int m_computations = 0;
};
