#pragma once

#include "cxf/Cxf3MeasurementFile.h"

class DisplayUniformityInfo;

// A display-uniformity asset (".duxf"), version 1.0: the base of the
// version the program writes. Version 1.0 files are checked, not kept.
class Cxf3UniformityFile : public Cxf3MeasurementFile
{
public:
    explicit Cxf3UniformityFile(LogStream* log);

    // The patches' emissive XYZ measurements under the object type.
    virtual bool addMeasurementColors(const QString& objectType, KcCT::PatchList_t& patches,
                                      KcProfileParamsRef params);
    virtual bool addMeasuredColors(KcCT::PatchList_t& patches);
    virtual bool getMeasuredColors(KcCT::PatchList_t& patches);
    // The folder is the workspace's uniformity folder of the record's grid
    // size, which the page names.
    virtual bool saveAssetFile(const DisplayUniformityInfo& record, const QString& folder);
    virtual bool loadAssetFile(const QString& path, DisplayUniformityInfo& record);

    // "<folder>uni_<tag>_<yyyyMMdd>_<hhmmss>.duxf" with the asset tag cleaned
    // of separators, ".." and characters no file name may hold, and a number
    // added when that file exists already.
    bool makeAssetFileName(const DisplayUniformityInfo& record, const QString& folder);
    QString assetFileName() const { return assetFileName_; }

protected:
    bool readEmissive(const QString& objectType, KcCT::PatchList_t& patches);

private:
    QString assetFileName_;
};

// The version 1.1 asset: one object type per grey level
// ("UniformityMeasurement_Gray0" to "_Gray2"), one colour per grid cell.
class Cxf3UniformityFile1_1 : public Cxf3UniformityFile
{
public:
    explicit Cxf3UniformityFile1_1(LogStream* log);

    bool saveAssetFile(const DisplayUniformityInfo& record, const QString& folder) override;
    // Reads every level before the record changes, so a refused file leaves
    // the record as it was.
    bool loadAssetFile(const QString& path, DisplayUniformityInfo& record) override;
    virtual bool addMeasuredColors(int level, KcCT::PatchList_t& patches, KcProfileParamsRef params);
    virtual bool getMeasuredColors(int level, KcCT::PatchList_t& patches);
    using Cxf3UniformityFile::addMeasuredColors;
    using Cxf3UniformityFile::getMeasuredColors;
};

// Version 3 gives a new version 1.1 file, any other null.
Cxf3UniformityFile* createUniformityFile(int version);
// The file's version goes to version; 1.1 files give an object named after
// the file, others null. Raises Exception when the file is missing or
// unversioned.
Cxf3UniformityFile* openUniformityFile(const QString& path, int& version);
// The asset tag as a file-name part.
QString cleanAssetTag(const QString& tag);
