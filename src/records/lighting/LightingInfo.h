#pragma once

#include "colour/ViewingIlluminant.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>

// The light under which the user's prints will be looked at. It adds nothing
// to a viewing illuminant but an empty state and the (empty) custom attributes
// that profile parameters carry for it.
class LightingInfo : public KcCT::ViewingIlluminant
{
public:
    LightingInfo() = default;
    LightingInfo(const LightingInfo& other) = default;
    LightingInfo& operator=(const LightingInfo& other) = default;
    LightingInfo& operator=(const KcCT::ViewingIlluminant& light);

    void reset();
    bool isEmpty() const { return source() == None; }
    QMap<QString, QString> customAttributes() const { return {}; }
    // A viewing illuminant adds no attributes of its own to profile parameters.
    static QMap<QString, QString> viewingIlluminantAttributes(const KcCT::ViewingIlluminant&) { return {}; }
};

// The ways a light can be chosen on the lighting page.
enum eIlluminantSource
{
    StandardIlluminantSource = 0,
    DaylightTemperatureSource = 1,
    SavedMeasurementSource = 2,
    MeasureAmbientSource = 3,
    FromMeasurementSource = 4
};

// Process-wide illuminant name tables, each built on its first use.
class IlluminantTables
{
    Q_DECLARE_TR_FUNCTIONS(IlluminantTables)

public:
    static QMap<int, QString> illuminantSourceNames();
    // Illuminant type id to translated CIE name (15 entries).
    static QMap<int, QString> cieIlluminantNames();
    // Illuminant type id to the engine's untranslated name (14 entries).
    static QMap<int, QString> illuminantShortNames();
};
