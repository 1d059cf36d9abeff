/*
 * Supplies two lookup tables keyed by the engine's illuminant numbers, one with short names and
 * one with translated full names. Both tables are built once, on first use, but the full names are
 * translated anew on each call. The key sets differ: 2 and 4 occur only with full names, 6 only
 * with a short one, so a caller must not assume that a number is in both.
 */
#include "colour/IlluminantNames.h"

#include <QCoreApplication>

namespace KcCT {

QMap<int, QString> illuminantShortNames()
{
    static const QMap<int, QString> names = {
        {1, QStringLiteral("D50")},  {3, QStringLiteral("D65")}, {6, QStringLiteral("Tungsten")},
        {7, QStringLiteral("A")},    {9, QStringLiteral("E")},   {10, QStringLiteral("F1")},
        {11, QStringLiteral("F2")},  {12, QStringLiteral("F3")}, {13, QStringLiteral("F7")},
        {14, QStringLiteral("F8")},  {15, QStringLiteral("F9")}, {16, QStringLiteral("F10")},
        {17, QStringLiteral("F11")}, {18, QStringLiteral("F12")}};
    return names;
}

QMap<int, QString> standardIlluminantNames()
{
    // Only the untranslated text is kept; the macro marks it for the translation tools and returns
    // it unchanged, so a language change shows at the next call.
    static const QMap<int, const char*> names = {
        {1, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant D50")},
        {2, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant D55")},
        {3, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant D65")},
        {4, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant D75")},
        {7, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant A")},
        {9, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant E")},
        {10, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant F1")},
        {11, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant F2")},
        {12, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant F3")},
        {13, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant F7")},
        {14, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant F8")},
        {15, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant F9")},
        {16, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant F10")},
        {17, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant F11")},
        {18, QT_TRANSLATE_NOOP("KcCT::ViewingIlluminant", "CIE Illuminant F12")}};
    QMap<int, QString> translated;
    // The context must be spelled as in the marks above, or translate() finds nothing and returns
    // the English text.
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        translated.insert(it.key(), QCoreApplication::translate("KcCT::ViewingIlluminant", it.value()));
    return translated;
}

} // namespace KcCT
