#include "records/charts/PlusNColor.h"

PlusNColor::PlusNColor()
{
    initGeneration();
}

PlusNColor::PlusNColor(int channel, const QString& name, double L, double a, double b)
    : m_name(name), m_lab(L, a, b, 1, 0), m_channel(channel)
{
    initGeneration();
}

PlusNColor::PlusNColor(int channel, const QString& name, const KcCT::LabColorValue& lab)
    : m_name(name), m_lab(lab), m_channel(channel)
{
    initGeneration();
}

PlusNColor::PlusNColor(const PlusNColor& other)
    : QObject(), m_name(other.m_name), m_lab(other.m_lab), m_neutralAmount(other.m_neutralAmount),
      m_hueLikeness(other.m_hueLikeness), m_curveType(other.m_curveType), m_channel(other.m_channel),
      m_preserveGamut(other.m_preserveGamut)
{
}

PlusNColor& PlusNColor::operator=(const PlusNColor& other)
{
    if (this != &other) {
        m_name = other.m_name;
        m_lab = other.m_lab;
        m_neutralAmount = other.m_neutralAmount;
        m_hueLikeness = other.m_hueLikeness;
        m_curveType = other.m_curveType;
        m_channel = other.m_channel;
        m_preserveGamut = other.m_preserveGamut;
    }
    return *this;
}

PlusNColor::~PlusNColor() = default;

void PlusNColor::initGeneration()
{
    m_neutralAmount = 50.0;
    m_hueLikeness = 50.0;
    m_curveType = 2;
    m_preserveGamut = true;
}

void PlusNColor::setCurveType(int type)
{
    m_curveType = type < 0 ? 2 : qMin(type, 3);
}
