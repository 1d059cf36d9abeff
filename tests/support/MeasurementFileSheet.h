// A printed sheet read from a measurement file (CGATS text with spectral fields), for the chart
// instruments until the sheets come from the suite's own chart pages through a printer model.
#pragma once

#include "CorvaneSim.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <optional>

namespace MeasurementFileSheet {

// Fields named SPECTRAL_<nm> (any letters before the wavelength) give the reflectance at 380-730 nm,
// in percent when any value exceeds 1.5; the keyword LGOROWLENGTH gives the patches per row
// (default: one row). Answers nothing for a file without spectral data.
inline std::optional<CorvaneSim::PrintedSheet> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    QStringList fields;
    QVector<QStringList> rows;
    int rowLength = 0;
    bool inFormat = false;
    bool inData = false;
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        if (words[0] == QLatin1String("BEGIN_DATA_FORMAT")) {
            inFormat = true;
        } else if (words[0] == QLatin1String("END_DATA_FORMAT")) {
            inFormat = false;
        } else if (words[0] == QLatin1String("BEGIN_DATA")) {
            inData = true;
        } else if (words[0] == QLatin1String("END_DATA")) {
            inData = false;
        } else if (inFormat) {
            fields << words;
        } else if (inData) {
            rows << words;
        } else if (words[0] == QLatin1String("LGOROWLENGTH") && words.size() > 1) {
            rowLength = words[1].remove(QLatin1Char('"')).toInt();
        }
    }
    QVector<int> columnOf(36, -1);
    QRegularExpression spectral(QStringLiteral("^SPECTRAL_[A-Z_]*(\\d{3})$"));
    for (int i = 0; i < fields.size(); ++i) {
        auto match = spectral.match(fields[i]);
        int band = match.hasMatch() ? (match.captured(1).toInt() - 380) / 10 : -1;
        if (band >= 0 && band < 36 && (match.captured(1).toInt() - 380) % 10 == 0)
            columnOf[band] = i;
    }
    if (columnOf.contains(-1) || rows.isEmpty())
        return std::nullopt;
    QVector<QVector<double>> patches;
    double largest = 0;
    for (const QStringList& row : rows) {
        QVector<double> patch(36);
        for (int band = 0; band < 36; ++band) {
            patch[band] = row.value(columnOf[band]).toDouble();
            largest = std::max(largest, patch[band]);
        }
        patches << patch;
    }
    if (largest > 1.5)
        for (auto& patch : patches)
            for (double& value : patch)
                value /= 100.0;
    if (rowLength <= 0)
        rowLength = patches.size();
    CorvaneSim::PrintedSheet::Page page;
    for (int first = 0; first < patches.size(); first += rowLength)
        page << patches.mid(first, rowLength);
    return CorvaneSim::PrintedSheet::fromSpectra({page});
}

} // namespace MeasurementFileSheet
