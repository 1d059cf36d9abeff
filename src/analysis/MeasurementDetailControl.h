#pragma once

#include "analysis/DeltaEType.h"
#include "colour/Patch.h"

#include <QList>
#include <QTreeView>

class DataAnalysisModel;
class MeasurementDetailDelegate;
class MeasurementDetailModel;
class QSortFilterProxyModel;

// The measurement detail table: a flat tree view over a detail model built from the data sets,
// optionally through a chain of sort/filter proxies.
class MeasurementDetailControl : public QTreeView
{
public:
    explicit MeasurementDetailControl(QWidget* parent = nullptr);
    ~MeasurementDetailControl() override;

    // One list per data set, all of one length; false, with the table unchanged, otherwise.
    bool setMeasurements(const QList<KcCT::PatchList_t>& dataSets);
    MeasurementDetailModel* detailModel() const { return m_model; }

    void setDeviceColorMode(int kind);
    void showDeviceColor(bool show);
    void showXYZ(bool show);
    void showYxy(bool show);
    void showLab(bool show);
    void showSpectral(bool show);
    void showDeltaE(eDeltaEType type, bool show, DataAnalysisModel* model);
    void showDeltaH(bool show, DataAnalysisModel* model);
    int addProxyModel(QSortFilterProxyModel* proxy);

protected:
    bool event(QEvent* event) override;

private:
    void installModel(bool throughProxies);
    void updateHeaderHeight();
    void keepCurrentIndex();
    template <class Change> void change(Change&& body);

    MeasurementDetailModel* m_model = nullptr;
    MeasurementDetailDelegate* m_delegate;
    QList<QSortFilterProxyModel*> m_proxies;
};
