/*
 * Builds the whole text in memory and hands it over in one write, so a formatting failure is
 * caught before the file is touched.
 */
#include "gamut/GamutMeshFile.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "os/CheckedFileWriter.h"

#include <QTextStream>

#include <algorithm>
#include <set>
#include <utility>

namespace quarzel::gamut {

void writeMeshFile(const GamutBoundary& boundary, const QString& path)
{
    QByteArray bytes;
    QTextStream out(&bytes, QIODevice::WriteOnly);
    out.setRealNumberPrecision(8);
    out << "Vertices\n";
    int n = 0;
    for (const auto& v : boundary.vertices()) {
        // Edges and faces refer to these numbers, so the vertices must keep the order of the mesh.
        out << n++ << ",Vertex," << v[0] << ',' << v[1] << ',' << v[2] << '\n';
    }
    out << "Edges\n";
    std::set<std::pair<int, int>> edges;
    for (const auto& f : boundary.faces()) {
        for (int k = 0; k < 3; ++k) {
            const int a = f[std::size_t(k)];
            const int b = f[std::size_t((k + 1) % 3)];
            // Faces sharing an edge run along it in opposite directions; with the smaller index
            // first, 7 to 3 and 3 to 7 both become 3, 7 and the set keeps one.
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    }
    n = 0;
    for (const auto& [a, b] : edges) {
        out << n++ << ",Edge," << a << ',' << b << '\n';
    }
    out << "Faces\n";
    n = 0;
    for (const auto& f : boundary.faces()) {
        out << n++ << ",Face,3," << f[0] << ',' << f[1] << ',' << f[2] << '\n';
    }
    // Without the flush, text still buffered in the stream would be missing from the bytes.
    out.flush();
    QString reason;
    if (out.status() != QTextStream::Ok || !os::CheckedFileWriter::writeFile(path, bytes, &reason)) {
        core::fail(PR_FILE_WRITE_ERROR, "cannot write " + path.toStdString() + ": " + reason.toStdString());
    }
}

} // namespace quarzel::gamut
