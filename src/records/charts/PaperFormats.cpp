#include "records/charts/PaperFormats.h"

namespace {

int zeroOrOne(int value)
{
    return value == 0 || value == 1 ? value : -1;
}

} // namespace

PaperFormats* PaperFormats::instance()
{
    static PaperFormats* formats = new PaperFormats;
    return formats;
}

// The blanks inside the names are part of the texts the pages show. Without a
// meta-object of its own the catalogue translates in the context "QObject".
PaperFormats::PaperFormats()
{
    m_metric = {
        {0, QObject::tr("Custom Paper Size")},
        {1, QObject::tr("Paper Size A5  148 x 210 mm")},
        {2, QObject::tr("Paper Size A4  210 x 297 mm")},
        {3, QObject::tr("Paper Size A3  297 x 420 mm")},
        {4, QObject::tr("Paper Size A3+  330 x 483 mm")},
        {5, QObject::tr("Paper Size A2  420 x 594 mm")},
        {6, QObject::tr("Paper Size B4  250 x 353 mm")},
        {7, QObject::tr("Paper Size B5_JIS  182 x 257 mm")},
        {8, QObject::tr("Paper Size B5_ISO  176 x 250 mm")},
        {9, QObject::tr("Paper Size C5  162 x 229 mm")},
    };
    m_inch = {
        {0, QObject::tr("Custom Paper Size")},
        {12, QObject::tr("Paper Size Photo  4 x 6 in")},
        {13, QObject::tr("Paper Size Photo  5 x 7 in")},
        {14, QObject::tr("Paper Size Photo  8 x 10 in")},
        {15, QObject::tr("Paper Size Photo  8 x 12 in")},
        {16, QObject::tr("Paper Size Photo 11 x 14 in")},
        {17, QObject::tr("Paper Size Tabloid  11 x 17 in")},
        {18, QObject::tr("Paper Size Photo 13 x 17 in")},
        {19, QObject::tr("Paper Size Super-B  13 x 19 in")},
        {20, QObject::tr("Paper Size Photo 17 x 22 in")},
        {21, QObject::tr("Paper Size Executive  7.2 x 10.9 in")},
        {23, QObject::tr("Paper Size Legal   8.5 x 14 in")},
        {24, QObject::tr("Paper Size Letter  8.5 x 11 in")},
    };
}

QString PaperFormats::paperName(int id, bool metric) const
{
    return formats(metric).value(id, QStringLiteral("Unknown"));
}

int PaperFormats::paperId(const QString& name, bool metric) const
{
    return formats(metric).key(name, -1);
}

QMap<int, QString> PaperFormats::formats(bool metric) const
{
    return metric ? m_metric : m_inch;
}

int PaperFormats::engineFormat(int id)
{
    if (id < 0 || id > 25)
        return -1;
    // A3+ is laid out on the engine's 13 x 19 in sheet.
    return id == 4 ? 19 : id;
}

bool PaperFormats::isLandscapeFormat(int id)
{
    switch (id) {
    case 1:
    case 2:
    case 7:
    case 8:
    case 9:
    case 14:
    case 15:
    case 21:
    case 24:
        return true;
    default:
        return false;
    }
}

const QMap<int, QString>& PaperFormats::paperOrientationNames()
{
    static const QMap<int, QString> names = {{0, QStringLiteral("Portrait")},
                                             {1, QStringLiteral("Landscape")}};
    return names;
}

int PaperFormats::engineOrientation(int orientation)
{
    return zeroOrOne(orientation);
}

int PaperFormats::orientationFromEngine(int engineOrientation)
{
    return zeroOrOne(engineOrientation);
}
