#pragma once

#include "KcLinkBuild.h"

#include <QMap>
#include <QString>

// The one record of a device link to build: the two profiles it joins, its
// names, the rendering preferences and a block of separation values kept for
// the settings file. A plain value type.
class LinkProfileInfo
{
public:
    static constexpr int kUnknownColorSpace = 29;

    LinkProfileInfo() { setDefaults(); }

    void setDefaults();

    // The colour space of the profile at targetProfile, or kUnknownColorSpace.
    int targetColorSpace() const;
    // New engine link parameters for a build (the caller releases them); null
    // on failure, which the device-link log explains.
    KcLinkProfileParamsRef createEngineParams() const;

    // The 41 settings keys of a settings file.
    void settingsToMap(QMap<QString, QString>& map) const;
    bool settingsFromMap(const QMap<QString, QString>& map);
    // The 7 workflow and profile keys.
    void profilesToMap(QMap<QString, QString>& map) const;
    bool profilesFromMap(const QMap<QString, QString>& map);

    int workflowStep;
    QString linkProfileName;
    QString sourceProfile;
    QString targetProfile;
    QString destinationProfileName;
    QString profileName;
    int sourceColorSpace;
    int destinationColorSpace;
    int profileVersion;
    int colorMapping;
    int linkBlackGenerationType;
    int solidInkMappingBlack;
    int solidInkMappingCyan;
    int solidInkMappingMagenta;
    int solidInkMappingYellow;
    int solidInkMappingRed;
    int solidInkMappingGreen;
    int solidInkMappingBlue;
    bool preserveCyan;
    bool preserveMagenta;
    bool preserveYellow;
    bool preserveBlack;
    bool preserveBlue;
    bool preserveGreen;
    bool preserveRed;
    int toneRangeBlack;
    int toneRangeRed;
    int toneRangeGreen;
    int toneRangeBlue;
    int toneRangeCyan;
    int toneRangeMagenta;
    int toneRangeYellow;
    int colorRangeBlack;
    int colorRangeRed;
    int colorRangeGreen;
    int colorRangeBlue;
    int colorRangeCyan;
    int colorRangeMagenta;
    int colorRangeYellow;
    int blackStart;
    int blackWidth;
    int maxBlack;
    int blackCurve;
    int totalInkCoverage;
    int linkTableSize;
    bool maximumBlack;
    bool intelligentBlack;
    double sourceSmoothing;
    double destinationSmoothing;
    bool preservePaperColor;
    bool blackPointCompensation;

private:
    // Copies the source's black generation into params when the source
    // carries printer parameters; anything less leaves params as they were.
    void copySourceBlackGeneration(KcLinkProfileParamsRef params) const;
};
