#pragma once

#include "colour/LabColorValue.h"

#include <QObject>
#include <QString>

// One extra ink of a CMYK+N chart: its name, target L*a*b*, channel (1 to 4,
// -1 unset) and the ink-generation settings profile creation applies to it.
class PlusNColor : public QObject
{
public:
    PlusNColor();
    PlusNColor(int channel, const QString& name, double L, double a, double b);
    PlusNColor(int channel, const QString& name, const KcCT::LabColorValue& lab);
    PlusNColor(const PlusNColor& other);
    PlusNColor& operator=(const PlusNColor& other);
    ~PlusNColor() override;

    void initGeneration();

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const KcCT::LabColorValue& lab() const { return m_lab; }
    void setLab(const KcCT::LabColorValue& lab) { m_lab = lab; }
    int channel() const { return m_channel; }
    void setChannel(int channel) { m_channel = channel; }
    double neutralAmount() const { return m_neutralAmount; }
    void setNeutralAmount(double amount) { m_neutralAmount = amount; }
    double hueLikeness() const { return m_hueLikeness; }
    void setHueLikeness(double likeness) { m_hueLikeness = likeness; }
    int curveType() const { return m_curveType; }
    // Negative values become 2 (the default shape), values above 3 become 3.
    void setCurveType(int type);
    bool preserveGamut() const { return m_preserveGamut; }
    void setPreserveGamut(bool preserve) { m_preserveGamut = preserve; }

private:
    QString m_name;
    KcCT::LabColorValue m_lab;
    double m_neutralAmount = 50.0;
    double m_hueLikeness = 50.0;
    int m_curveType = 2;
    int m_channel = -1;
    bool m_preserveGamut = true;
};
