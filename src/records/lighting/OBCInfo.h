#pragma once

#include "colour/Patch.h"
#include "records/charts/OBCGrayChartType.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

// The optical-brightener compensation of one paper: the grey chart computed
// from the measured chart, the letters chosen against the four physical grey
// standards and the paper's gloss class, with the standards' reference patches.
class OBCInfo : public QObject
{
    Q_OBJECT

public:
    enum GlossLevel
    {
        UnknownGloss = -1,
        HighGloss = 0,
        Matte = 1
    };
    // Letters per column of the grey chart (A to S).
    static constexpr int PatchesPerColumn = 19;

    OBCInfo();
    ~OBCInfo() override;

    void clear();

    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    KcCT::PatchList_t getGrayPatches() const { return m_grayPatches; }
    void setGrayPatches(const KcCT::PatchList_t& patches);
    KcCT::PatchList_t& grayPatchList() { return m_grayPatches; }
    bool hasGrayPatches() const { return !m_grayPatches.isEmpty(); }
    int glossLevel() const { return m_glossLevel; }
    void setGlossLevel(int level) { m_glossLevel = level; }
    int grayChartType() const { return m_grayChartType; }
    void setGrayChartType(int type) { m_grayChartType = type != 0 ? 1 : 0; }
    // The grey standards of the current gloss level; empty for an unknown level.
    const KcCT::PatchList_t& referenceGrayPatches() const;
    const KcCT::PatchList_t& grayReferencePatches() const { return referenceGrayPatches(); }

    int n8Index() const { return m_n8Index; }
    void setN8Index(int index) { m_n8Index = index; }
    int n65Index() const { return m_n65Index; }
    void setN65Index(int index) { m_n65Index = index; }
    int n5Index() const { return m_n5Index; }
    void setN5Index(int index) { m_n5Index = index; }
    int n35Index() const { return m_n35Index; }
    void setN35Index(int index) { m_n35Index = index; }
    bool hasN8Index() const { return m_n8Index >= 0; }
    QVector<int> getGrayPatchIndices() const;

    QMap<QString, QString> toAttributeMap() const;
    // Changes only the members whose keys the map holds; callers clear first.
    bool fromAttributeMap(const QMap<QString, QString>& map);

    static QMap<int, QString> glossLevelNames();

public slots:
    void onTestChartUpdated();
    void onGrayChartUpdated(OBCGrayChartType type);

private:
    QString m_title;
    KcCT::PatchList_t m_grayPatches;
    KcCT::PatchList_t m_referenceHighGloss;
    KcCT::PatchList_t m_referenceMatte;
    int m_glossLevel = HighGloss;
    int m_grayChartType = StandardGrayChart;
    int m_n8Index = -1;
    int m_n65Index = -1;
    int m_n5Index = -1;
    int m_n35Index = -1;
};
