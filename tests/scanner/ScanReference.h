#pragma once

#include "support/ScanTargetModel.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Reference files of the known scanner model's targets, as their makers
// write them.
namespace scanreference {

// An IT8 reference of the model's patches: the field in row order, then the ramp.
inline QByteArray it8Reference(const QByteArray& header, const std::vector<scanmodel::Patch>& patches)
{
    QByteArray text = header + "PROD_DATE \"2026:12\"\nNUMBER_OF_FIELDS 4\nBEGIN_DATA_FORMAT\n"
                               "SAMPLE_ID LAB_L LAB_A LAB_B\nEND_DATA_FORMAT\n";
    text += "NUMBER_OF_SETS " + QByteArray::number(int(patches.size())) + "\nBEGIN_DATA\n";
    for (std::size_t i = 0; i < patches.size(); ++i)
        text += QStringLiteral("S%1 %2 %3 %4\n")
                    .arg(i)
                    .arg(patches[i].lab[0], 0, 'f', 4)
                    .arg(patches[i].lab[1], 0, 'f', 4)
                    .arg(patches[i].lab[2], 0, 'f', 4)
                    .toLatin1();
    return text + "END_DATA\n";
}

inline const QByteArray kMakersReflective = "IT8.7/2\nDESCRIPTOR \"IT8.7/2, batch 5\"\n";
inline const QByteArray kKodakReflective = "IT8.7/2\nDESCRIPTOR \"Q60R1\"\n";

} // namespace scanreference
