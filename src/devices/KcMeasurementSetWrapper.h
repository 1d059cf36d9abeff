/*
 * Puts a library measurement set behind the plain-value interface and adds two readers the
 * interface lacks, yxyValues() and intAttribute(), which are reachable only through this type.
 */
#pragma once

#include "CorvaneDevice.h"
#include "devices/IKcMeasurementSetWrapper.h"

// Owns one measurement set: takes over a handle the caller copied, releases it once.
class KcMeasurementSetWrapper : public IKcMeasurementSetWrapper
{
public:
    explicit KcMeasurementSetWrapper(KcMeasurementSetRef set);
    ~KcMeasurementSetWrapper() override;
    // A copy would hold the same handle and release it a second time.
    KcMeasurementSetWrapper(const KcMeasurementSetWrapper&) = delete;
    KcMeasurementSetWrapper& operator=(const KcMeasurementSetWrapper&) = delete;

    int count() override;
    QList<double> labValues(int index) override;
    QList<double> xyzValues(int index) override;
    QList<double> spectralValues(int index) override;
    double luxValue(int index) override;
    double upperLuxValue(int index) override;
    int row(int index) override;
    int column(int index) override;
    virtual QList<double> yxyValues(int index);
    virtual int intAttribute(int index, KcStringRef name);

private:
    QList<double> values(int index, KcStringRef colorSpace) const;
    // The first entry of what values() returns, or -1 when that list is empty.
    double firstValue(int index, KcStringRef colorSpace) const;

    KcMeasurementSetRef m_set;
};
