/*
 * Turns the names of a data-format line into column positions. read builds an upper-case index of
 * the names, then looks up each group of fields through readGroup, which takes a group whole,
 * reports it as absent, or fails on a partial one. The device groups and the two spectral ranges
 * are alternatives tried in order. On failure the struct may be partly filled, so callers go by
 * the return value.
 */
#include "cgats/CGATSFieldColumns.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

using NameIndex = QHash<QString, int>;

// Spellings are tried in the given order, so when a file has two of them the one listed first
// wins.
int columnOf(const NameIndex& index, const QStringList& spellings)
{
    for (const QString& name : spellings) {
        const auto it = index.constFind(name.toUpper());
        if (it != index.constEnd())
            return it.value();
    }
    return -1;
}

// The columns of a group of fields, each field in one of its spellings. Empty
// when none is present; false, naming the first missing field, when only some are.
bool readGroup(const NameIndex& index, const QVector<QStringList>& fields, QVector<int>& out, QString& error)
{
    out.clear();
    QVector<int> found;
    for (const QStringList& spellings : fields)
        found.append(columnOf(index, spellings));
    const bool any = std::any_of(found.cbegin(), found.cend(), [](int c) { return c >= 0; });
    if (!any)
        return true;
    for (int i = 0; i < found.size(); ++i) {
        if (found.at(i) < 0) {
            error = QCoreApplication::translate("CGATSFile", "The data format lacks the field %1.")
                        .arg(fields.at(i).first());
            return false;
        }
    }
    out = found;
    return true;
}

QVector<QStringList> single(const QStringList& names)
{
    QVector<QStringList> fields;
    for (const QString& name : names)
        fields.append(QStringList{name});
    return fields;
}

// Both ends count: 380 to 730 in steps of 10 gives 36 fields, 400 to 700 gives 31.
QVector<QStringList> spectralFields(int first, int last)
{
    QVector<QStringList> fields;
    for (int nm = first; nm <= last; nm += 10) {
        const QString w = QString::number(nm);
        fields.append({QStringLiteral("SPECTRAL_NM") + w, QStringLiteral("nm") + w, QStringLiteral("NM_") + w,
                       QStringLiteral("SPECTRAL_NM_") + w, QStringLiteral("SPECTRA_") + w,
                       QStringLiteral("SPECTRAL_") + w});
    }
    return fields;
}

QVector<QStringList> inkFields(int count)
{
    QVector<QStringList> fields;
    for (int i = 1; i <= count; ++i)
        fields.append(
            {QStringLiteral("%1CLR_%2").arg(count).arg(i), QStringLiteral("PC%1_%2").arg(count).arg(i)});
    return fields;
}

// The first group found ends the search. A partial group fails at once, even if a later one is
// complete: RGB_R alone beside a full CMYK set is an error.
bool readDevice(const NameIndex& index, QVector<int>& out, QString& error)
{
    const QVector<QVector<QStringList>> groups = {
        single({QStringLiteral("RGB_R"), QStringLiteral("RGB_G"), QStringLiteral("RGB_B")}),
        single({QStringLiteral("CMYK_C"), QStringLiteral("CMYK_M"), QStringLiteral("CMYK_Y"),
                QStringLiteral("CMYK_K")}),
        inkFields(5),
        inkFields(6),
        inkFields(7),
        inkFields(8)};
    for (const auto& group : groups) {
        if (!readGroup(index, group, out, error))
            return false;
        if (!out.isEmpty())
            return true;
    }
    return true;
}

} // namespace

bool CGATSFieldColumns::read(const QStringList& names, QString& error)
{
    *this = CGATSFieldColumns();
    fieldCount = names.size();
    NameIndex index;
    // Walked backwards because insert replaces an earlier entry: when a name occurs twice, its
    // leftmost column is kept.
    for (int i = names.size() - 1; i >= 0; --i)
        index.insert(names.at(i).toUpper(), i);

    sampleId = columnOf(index, {QStringLiteral("SAMPLE_ID"), QStringLiteral("SampleID")});
    sampleName = columnOf(index, {QStringLiteral("SAMPLE_NAME"), QStringLiteral("SampleName"),
                                  QStringLiteral("SAMPLE_N"), QStringLiteral("SAMPLE_LOC"),
                                  QStringLiteral("SAMPLE-LOC")});
    const bool ok =
        readDevice(index, device, error) &&
        readGroup(index, single({QStringLiteral("XYZ_X"), QStringLiteral("XYZ_Y"), QStringLiteral("XYZ_Z")}),
                  xyz, error) &&
        readGroup(index,
                  single({QStringLiteral("XYY_X"), QStringLiteral("XYY_Y"), QStringLiteral("XYY_CAPY")}), xyY,
                  error) &&
        readGroup(index, single({QStringLiteral("LAB_A"), QStringLiteral("LAB_B")}), labAB, error) &&
        readGroup(index, single({QStringLiteral("LAB_C"), QStringLiteral("LAB_H")}), lchCH, error);
    if (!ok)
        return false;
    // Kept outside the groups because Lab and LCh share LAB_L; either one needs it, whereas LAB_L
    // alone is accepted.
    labL = columnOf(index, {QStringLiteral("LAB_L")});
    if (labL < 0 && !(labAB.isEmpty() && lchCH.isEmpty())) {
        error = QCoreApplication::translate("CGATSFile", "The data format lacks the field %1.")
                    .arg(QStringLiteral("LAB_L"));
        return false;
    }
    // A 400 to 700 nm file fails the long range as incomplete; that message is dropped and the
    // short range decides. Without spectral names both calls succeed with an empty list.
    QString longError;
    if (readGroup(index, spectralFields(380, 730), spectrum, longError) && !spectrum.isEmpty())
        return true;
    return readGroup(index, spectralFields(400, 700), spectrum, error);
}

QVector<int> CGATSFieldColumns::numericColumns() const
{
    QVector<int> columns = device + xyz + xyY + labAB + lchCH + spectrum;
    // Added once, although both labAB and lchCH rely on it.
    if (labL >= 0)
        columns.append(labL);
    return columns;
}
