// Writes the CGATS files of the three strip-reader control wedges from the wedge tables, so that the
// files the QA reference model reads hold exactly the patches the charts and pictures are made of,
// in table order, together with the resource list that compiles them in:
//     mkwedgecgats <output folder>
// Each data row holds SAMPLE_ID, SAMPLE_NAME (the patch's place in the wedge's column-first grid,
// row letters and column number) and the CMYK values in percent. The 300-patch strip also carries
// its row length and its strip-reader layout in the header.
#include "os/CheckedFileWriter.h"
#include "records/qa/ControlWedgeCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

namespace {

struct Wedge
{
    int type;
    const char* file;
    const char* descriptor;
    int patches;
    int rows;
    // Header lines after the descriptor; empty for none.
    const char* extra;
    // Written before the CGATS identifier.
    bool rowLengthFirst;
};

const Wedge kWedges[] = {
    {3, "IDEAlliance tc2011_R_Scandor.txt", "1650-patch control wedge for the strip reader", 1650, 50, "",
     false},
    {4, "IT874R.txt", "1617-patch characterization wedge for the strip reader", 1617, 49, "", false},
    {5, "P2P25X_2009.txt", "300-patch control strip for the strip reader", 300, 25,
     "Scandor_INFO\t\"NumberOfRows=25 NumberOfColumns=12 PatchSizeX=7.5 PatchSizeY=9.0 BarSizeX=90.0 "
     "BarSizeY=6.0 DistBarToFirstLine=17.5 MarkersDistance=120.0 MarkerPatchDistance=18.5 "
     "DistancePaperEdgeToBar=34.8 ChartSizeX=132.6\"\n",
     true},
};

// Row letters as on printed charts: A to Z, then AA, AB and so on.
QString rowName(int row)
{
    QString name;
    for (int n = row + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar('A' + (n - 1) % 26));
    return name;
}

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

bool writeWedge(const Wedge& wedge, const QString& path)
{
    const QVector<QVector<double>>& table = ControlWedgeCatalogue::cmykTable(wedge.type);
    if (table.size() != wedge.patches) {
        std::fprintf(stderr, "mkwedgecgats: wedge %d has %d patches, %d expected\n", wedge.type,
                     int(table.size()), wedge.patches);
        return false;
    }
    QByteArray bytes;
    QTextStream out(&bytes, QIODevice::WriteOnly);
    if (wedge.rowLengthFirst)
        out << "VELMROWLENGTH\t" << wedge.rows << '\n';
    out << "CGATS.17\n"
        << "ORIGINATOR\t\"Tintorra\"\n"
        << "DESCRIPTOR\t\"" << wedge.descriptor << "\"\n"
        << wedge.extra << "NUMBER_OF_FIELDS\t6\n"
        << "BEGIN_DATA_FORMAT\n"
        << "SAMPLE_ID\tSAMPLE_NAME\tCMYK_C\tCMYK_M\tCMYK_Y\tCMYK_K\n"
        << "END_DATA_FORMAT\n"
        << "NUMBER_OF_SETS\t" << table.size() << '\n'
        << "BEGIN_DATA\n";
    for (int i = 0; i < table.size(); ++i) {
        const QVector<double>& row = table.at(i);
        out << i + 1 << '\t' << rowName(i % wedge.rows) << i / wedge.rows + 1;
        for (double value : row)
            out << '\t' << number(value);
        out << '\n';
    }
    out << "END_DATA\n";
    out.flush();
    return os::CheckedFileWriter::writeFile(path, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkwedgecgats <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    for (const Wedge& wedge : kWedges) {
        if (!writeWedge(wedge, folder.filePath(QLatin1String(wedge.file))))
            return 1;
    }
    QByteArray list;
    QTextStream out(&list, QIODevice::WriteOnly);
    out << "<RCC>\n    <qresource prefix=\"/Nqg2style/printerqa\">\n";
    for (const Wedge& wedge : kWedges)
        out << "        <file>" << QString::fromLatin1(wedge.file).toHtmlEscaped() << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    out.flush();
    return os::CheckedFileWriter::writeFile(folder.filePath(QStringLiteral("wedgecgats.qrc")), list) ? 0 : 1;
}
