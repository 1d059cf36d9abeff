#include "records/charts/PlusNColorInfo.h"

#include "services/Customization.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

QString gFormat(double value)
{
    return QString::number(value, 'g', 6);
}

// The process-wide ink names, one per channel.
QString& channelName(int channel)
{
    static QString names[4] = {
        QCoreApplication::translate("QObject", "Orange"), QCoreApplication::translate("QObject", "Green"),
        QCoreApplication::translate("QObject", "Red"), QCoreApplication::translate("QObject", "Blue")};
    return names[channel - 1];
}

// The inks offered before the user chose any: L*, a*, b* per channel.
const char* const kPredefined[4] = {"%1|68.02_43.06_68.15", "%1|87.82_-81.04_71.47", "%1|54.28_78.98_64.91",
                                    "%1|29.57_67.02_-128.0"};

constexpr int kFieldCount = 9;

} // namespace

PlusNColorInfo::PlusNColorInfo(int keyPrefix) : m_keyPrefix(keyPrefix)
{
    openStore();
}

PlusNColorInfo::PlusNColorInfo(const PlusNColorInfo& other) : m_keyPrefix(other.m_keyPrefix)
{
    openStore();
    copyFrom(other);
}

PlusNColorInfo& PlusNColorInfo::operator=(const PlusNColorInfo& other)
{
    if (this != &other) {
        copyFrom(other);
        storeColors();
    }
    return *this;
}

PlusNColorInfo::~PlusNColorInfo() = default;

void PlusNColorInfo::openStore()
{
    const Customization* customization = Customization::instance();
    m_store =
        std::make_unique<QSettings>(customization->organizationName(), customization->applicationName());
    loadColors();
}

void PlusNColorInfo::loadColors()
{
    for (int channel = 1; channel <= 4; ++channel) {
        const QString fallback = QString::fromLatin1(kPredefined[channel - 1]).arg(channelName(channel));
        const QString key = QStringLiteral("%1+%2").arg(m_keyPrefix).arg(channel);
        const QStringList parts = m_store->value(key, fallback).toString().split(QLatin1Char('|'));
        // A hand-edited value without its colour part keeps the channel's predefined colour.
        const QString coordinates = parts.size() > 1 ? parts.at(1) : fallback.section(QLatin1Char('|'), 1);
        m_storedLab[channel - 1].setCoordinates(parseCoordinates(coordinates));
        channelName(channel) = parts.at(0);
    }
    m_colors.clear();
    for (int channel = 1; channel <= 4; ++channel)
        m_colors.append(PlusNColor(channel, channelName(channel), m_storedLab[channel - 1]));
}

PlusNColor PlusNColorInfo::color(int channel) const
{
    if (channel < 1 || channel > 4 || channel > m_colors.size())
        return PlusNColor();
    return m_colors.at(channel - 1);
}

void PlusNColorInfo::setColor(int channel, const PlusNColor& color)
{
    if (channel < 1 || channel > 4 || channel > m_colors.size())
        return;
    m_colors[channel - 1] = color;
    storeColor(channel - 1);
}

void PlusNColorInfo::resetColor(int channel)
{
    if (channel < 1 || channel > 4 || channel > m_colors.size())
        return;
    m_colors[channel - 1] = PlusNColor(channel, channelName(channel), m_storedLab[channel - 1]);
}

bool PlusNColorInfo::isStoredColor(int channel, const PlusNColor& color) const
{
    if (channel < 1 || channel > 4 || color.name() != channelName(channel))
        return false;
    const QVector<double>& given = color.lab().coordinates();
    const QVector<double>& stored = m_storedLab[channel - 1].coordinates();
    if (given.size() != stored.size())
        return false;
    for (int i = 0; i < given.size(); ++i) {
        if (qAbs(given.at(i) - stored.at(i)) >= 0.1)
            return false;
    }
    return true;
}

QString PlusNColorInfo::colorToString(const PlusNColor& color)
{
    const KcCT::LabColorValue& lab = color.lab();
    return QStringList{color.name(),
                       gFormat(lab.L()),
                       gFormat(lab.a()),
                       gFormat(lab.b()),
                       color.preserveGamut() ? QStringLiteral("1") : QStringLiteral("0"),
                       QString::number(color.curveType()),
                       gFormat(color.neutralAmount()),
                       gFormat(color.hueLikeness()),
                       QString::number(color.channel())}
        .join(QLatin1Char('|'));
}

PlusNColor PlusNColorInfo::colorFromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != kFieldCount)
        return PlusNColor();
    PlusNColor color(parts.at(8).toInt(), parts.at(0), parts.at(1).toDouble(), parts.at(2).toDouble(),
                     parts.at(3).toDouble());
    color.setPreserveGamut(parts.at(4).toInt() != 0);
    color.setCurveType(parts.at(5).toInt());
    color.setNeutralAmount(parts.at(6).toDouble());
    color.setHueLikeness(parts.at(7).toDouble());
    return color;
}

void PlusNColorInfo::storeColor(int index)
{
    if (index < 0 || index > 3 || index >= m_colors.size())
        return;
    const PlusNColor color = m_colors.at(index);
    const double L = color.lab().L();
    const double a = color.lab().a();
    const double b = color.lab().b();
    channelName(index + 1) = color.name();
    m_storedLab[index] = KcCT::LabColorValue(L, a, b, 1);
    m_store->setValue(QStringLiteral("%1+%2").arg(m_keyPrefix).arg(index + 1),
                      QStringLiteral("%1|%2_%3_%4").arg(color.name(), gFormat(L), gFormat(a), gFormat(b)));
}

void PlusNColorInfo::storeColors()
{
    for (int index = 0; index < 4; ++index)
        storeColor(index);
}

void PlusNColorInfo::copyFrom(const PlusNColorInfo& other)
{
    m_colors = other.m_colors;
    m_keyPrefix = other.m_keyPrefix;
    for (int i = 0; i < 4; ++i)
        m_storedLab[i] = other.m_storedLab[i];
}

QVector<double> PlusNColorInfo::parseCoordinates(const QString& text)
{
    QVector<double> values;
    for (const QString& piece : text.split(QLatin1Char('_')))
        values.append(piece.toDouble());
    return values;
}
