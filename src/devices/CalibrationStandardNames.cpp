#include "devices/CalibrationStandardNames.h"

#include "CorvaneStandard.h"

#include <QCoreApplication>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QString prefix(int standard)
{
    switch (standard) {
    case eCalibrationStandardKcGA:
        return translated(QT_TRANSLATE_NOOP("QObject", "KcGA "));
    case eCalibrationStandardOSDI:
        return translated(QT_TRANSLATE_NOOP("QObject", "OSDI "));
    case eCalibrationStandardKcDI:
        return translated(QT_TRANSLATE_NOOP("QObject", "KcDI "));
    case eCalibrationStandardNIST:
        return translated(QT_TRANSLATE_NOOP("QObject", "NIST "));
    case eCalibrationStandardReference:
        return translated(QT_TRANSLATE_NOOP("QObject", "Reference "));
    default:
        return translated(QT_TRANSLATE_NOOP("QObject", "Unknown "));
    }
}

} // namespace

CalibrationStandardNames& CalibrationStandardNames::instance()
{
    static auto* names = new CalibrationStandardNames;
    return *names;
}

void CalibrationStandardNames::fillNames()
{
    if (!m_longNames.isEmpty())
        return;
    const struct
    {
        int standard;
        const char* longName;
        const char* shortName;
    } table[] = {
        {eCalibrationStandardKcGA, QT_TRANSLATE_NOOP("QObject", "KcGA - Corvane"),
         QT_TRANSLATE_NOOP("QObject", "KcGA")},
        {eCalibrationStandardKcDI, QT_TRANSLATE_NOOP("QObject", "KcDI - Corvane Legacy"),
         QT_TRANSLATE_NOOP("QObject", "KcDI")},
        {eCalibrationStandardOSDI, QT_TRANSLATE_NOOP("QObject", "OSDI - Ostrel"),
         QT_TRANSLATE_NOOP("QObject", "OSDI")},
        {eCalibrationStandardNIST, QT_TRANSLATE_NOOP("QObject", "NIST - NIST"),
         QT_TRANSLATE_NOOP("QObject", "NIST")},
        {eCalibrationStandardReference, QT_TRANSLATE_NOOP("QObject", "Reference - External standard"),
         QT_TRANSLATE_NOOP("QObject", "Reference")},
        {eCalibrationStandardUnknown, QT_TRANSLATE_NOOP("QObject", "Unknown"),
         QT_TRANSLATE_NOOP("QObject", "unknown")},
    };
    for (const auto& entry : table) {
        m_longNames.insert(entry.standard, translated(entry.longName));
        m_shortNames.insert(entry.standard, translated(entry.shortName));
    }
}

const CalibrationStandardNames::NameMap* CalibrationStandardNames::names(int form)
{
    if (form < 1 || form > 3)
        return nullptr;
    fillNames();
    return form == 1 ? &m_longNames : &m_shortNames;
}

bool CalibrationStandardNames::addLongName(int standard, NameMap& target)
{
    fillNames();
    if (!m_longNames.contains(standard))
        return false;
    target.insert(standard, m_longNames.value(standard));
    return true;
}

CalibrationStandardNames::ChoiceMap CalibrationStandardNames::conversionChoices(int from, int recommended)
{
    NameMap labels;
    for (int standard = eCalibrationStandardUnknown; standard <= eCalibrationStandardReference; ++standard) {
        QString label = prefix(standard);
        if (standard == from)
            label += translated(QT_TRANSLATE_NOOP("QObject", "(no conversion)"));
        else if (standard == recommended)
            label += translated(QT_TRANSLATE_NOOP("QObject", "(recommended)"));
        labels.insert(standard, label);
    }
    auto offer = [&labels](std::initializer_list<int> standards) {
        NameMap choices;
        for (int standard : standards)
            choices.insert(standard, labels.value(standard));
        return choices;
    };
    ChoiceMap choices;
    choices.insert(eCalibrationStandardUnknown, offer({eCalibrationStandardUnknown}));
    for (int source : {eCalibrationStandardKcGA, eCalibrationStandardOSDI, eCalibrationStandardKcDI})
        choices.insert(source,
                       offer({eCalibrationStandardKcGA, eCalibrationStandardOSDI, eCalibrationStandardKcDI}));
    choices.insert(eCalibrationStandardNIST, offer({eCalibrationStandardNIST}));
    choices.insert(eCalibrationStandardReference, offer({eCalibrationStandardReference}));
    m_choices = choices;
    return m_choices;
}

const QMap<int, int>& calibrationStandardEngineCodes()
{
    static const QMap<int, int> codes{{eCalibrationStandardUnknown, -1},
                                      {eCalibrationStandardKcGA, kKcCalStandardKcGA},
                                      {eCalibrationStandardOSDI, kKcCalStandardOSDI},
                                      {eCalibrationStandardKcDI, kKcCalStandardKcDI},
                                      {eCalibrationStandardNIST, -1},
                                      {eCalibrationStandardReference, -1}};
    return codes;
}
