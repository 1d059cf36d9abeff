#include "gamut/GamutMeshFile.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <set>
#include <utility>

namespace quarzel::gamut {

void writeMeshFile(const GamutBoundary& boundary, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        core::fail(PR_FILE_WRITE_ERROR, "cannot write " + path.toStdString());
    }
    QTextStream out(&file);
    out.setRealNumberPrecision(8);
    out << "Vertices\n";
    int n = 0;
    for (const auto& v : boundary.vertices()) {
        out << n++ << ",Vertex," << v[0] << ',' << v[1] << ',' << v[2] << '\n';
    }
    out << "Edges\n";
    std::set<std::pair<int, int>> edges;
    for (const auto& f : boundary.faces()) {
        for (int k = 0; k < 3; ++k) {
            const int a = f[std::size_t(k)];
            const int b = f[std::size_t((k + 1) % 3)];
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
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        core::fail(PR_FILE_WRITE_ERROR, "cannot write " + path.toStdString());
    }
}

} // namespace quarzel::gamut
