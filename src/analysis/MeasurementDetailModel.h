#pragma once

#include "analysis/DeltaEType.h"
#include "colour/Patch.h"

#include <QList>
#include <QStandardItemModel>
#include <QStringList>

class DataAnalysisModel;
class DetailDataMapper;

// The item model of the measurement detail table: one row per patch pair (column 0 data set A,
// column 1 data set B), then the columns of the visible groups. The groups (colour differences, hue
// difference, device colour, XYZ, Yxy, L*a*b*, spectrum) exist as the first patch of set A allows
// and compute their cells on demand. The patch copy and the annotation a cell of column 0 or 1 holds
// belong to the model: they are freed with their row, however the row goes.
class MeasurementDetailModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Group
    {
        kCmykn,
        kRgb,
        kYxy,
        kXyz,
        kLab,
        kSpectral,
        kDeltaE2000Group,
        kDeltaE94Group,
        kDeltaECMCGroup,
        kDeltaE76Group,
        kDeltaH,
        kGroupCount
    };

    MeasurementDetailModel(const QList<KcCT::PatchList_t>& dataSets, QObject* parent);
    ~MeasurementDetailModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void showXYZ(bool show) { setGroupVisible(show, group(kXyz)); }
    void showYxy(bool show) { setGroupVisible(show, group(kYxy)); }
    void showLab(bool show) { setGroupVisible(show, group(kLab)); }
    void showSpectral(bool show) { setGroupVisible(show, group(kSpectral)); }
    void showDeviceColor(bool show);
    void setDeviceColorMode(int kind) { m_deviceKind = kind; }
    int deviceColorMode() const { return m_deviceKind; }
    int deviceChannelCount() const { return m_deviceChannels; }
    void setGroupVisible(bool show, DetailDataMapper* group);
    void setHeaderHeight(int fontHeight) { m_headerHeight = fontHeight + 12; }
    KcCT::Patch* patchForIndex(const QModelIndex& index) const;

    DetailDataMapper* getDeltaE(eDeltaEType type) const;
    void setDeltaESizes();
    void showDeltaE(eDeltaEType type, bool show, DataAnalysisModel* model);
    void showDeltaH(bool show, DataAnalysisModel* model);
    eDeltaEType currentDeltaEType() const { return m_currentDeltaE; }
    // The group of a group kind, or null when the first patch did not allow it.
    DetailDataMapper* group(Group kind) const;

private:
    void setupColumns(const KcCT::Patch* first);
    void append(Group kind, DetailDataMapper* mapper);
    // The group and coordinate of a column at 2 or after; null when no visible group covers it.
    DetailDataMapper* groupOfColumn(int column, int& coordinate) const;
    void computeInAdvance(DetailDataMapper* group);
    void freeCellData(int firstRow, int lastRow);

    QList<DetailDataMapper*> m_groups;
    int m_positions[kGroupCount];
    int m_deviceChannels = 0;
    QStringList m_fixedLabels;
    int m_deviceKind = 0;
    int m_headerHeight = 24;
    eDeltaEType m_currentDeltaE = kDeltaENone;
};
