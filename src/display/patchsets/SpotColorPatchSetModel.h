#pragma once

#include "display/patchsets/BasePatchSetModel.h"

#include "KcColor.h"

#include <QVector>

#include <memory>

class CxfWrapper;
class TestChartInfo;

// Single colours the user brings in, dropped as engine colours or read from a CxF3 file; they
// accumulate in a chart definition of the group's own and each shows through the display's profile.
class SpotColorPatchSetModel : public BasePatchSetModel
{
public:
    explicit SpotColorPatchSetModel(CxfWrapper* cxf);
    ~SpotColorPatchSetModel() override;

    void setTargetColorProfilePath(const QString& path) override;
    KcCT::PatchList_t& patches() override;
    void setPatches(const KcCT::PatchList_t& list, const QString& name) override;
    void clearPatches(bool notify) override;

    bool loadSpotColors(QVector<KcColorRef>& colors);
    bool loadSpotFile(const QString& path);

private:
    void appendLoaded(const KcCT::PatchList_t& patches, const QString& name);

    std::unique_ptr<TestChartInfo> m_chartInfo;
    CxfWrapper* m_cxf;
};
