// One frame of the 3-D gamut viewer, drawn and finished by the GL, while the
// scene turns as under a dragging mouse: the CMYK printer's boundary (17
// steps per device edge) as a translucent solid with edges, the sRGB one
// as an opaque solid, and 1000 measured points.
#include "profilepages/GamutDescription.h"
#include "profilepages/GamutMeshSource.h"
#include "profilepages/GamutWindow.h"

#include <QApplication>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class FrameViewer : public GamutWindow
{
public:
    void frame()
    {
        makeCurrent();
        paintGL();
        glFinish();
    }
};

std::unique_ptr<GamutDescription> boundary(const char* name, int slot, int mode)
{
    float* vertices = nullptr;
    std::int32_t* faces = nullptr;
    int vertexCount = -1;
    int faceCount = -1;
    QString error;
    const QString path = QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
    if (!GamutMeshSource::profileBoundary(path, vertices, faces, vertexCount, faceCount, error)) {
        return nullptr;
    }
    auto gamut = std::make_unique<GamutDescription>(vertices, vertexCount, faces, faceCount);
    gamut->adoptMesh();
    gamut->setTitleAndColors(slot, QString::fromLatin1(name), path);
    gamut->setDrawMode(mode);
    return gamut;
}

void run(benchmark::State& state, const QList<GamutDescription*>& gamuts)
{
    FrameViewer viewer;
    viewer.resize(800, 600);
    viewer.SetBackgroundColor(QColor(128, 128, 128));
    viewer.setGamuts(gamuts);
    viewer.show();
    QApplication::processEvents();
    int angle = 0;
    for (auto _ : state) {
        viewer.setRotation(angle++);
        viewer.frame();
    }
}

// Time is the wall time of a frame: the rasteriser's threads do the work.
void BM_CmykGamutFrame(benchmark::State& state)
{
    auto cmyk = boundary("CMYK-Profile.icc", 1, 7);
    if (!cmyk) {
        state.SkipWithError("no CMYK boundary");
        return;
    }
    state.SetLabel(std::to_string(cmyk->faceCount()) + " faces");
    run(state, {cmyk.get()});
}

void BM_ComparisonFrame(benchmark::State& state)
{
    auto cmyk = boundary("CMYK-Profile.icc", 1, 7);
    auto srgb = boundary("sRGB-Profile.icc", 0, 5);
    std::vector<float> points;
    for (int i = 0; i < 1000; ++i) {
        points.insert(points.end(), {float(i % 100) - 50.0f, float(i / 10 % 100) - 50.0f, float(i % 97)});
    }
    GamutDescription cloud(points.data(), 1000, nullptr, 0);
    cloud.setDrawMode(GamutDescription::Points);
    if (!cmyk || !srgb) {
        state.SkipWithError("no boundary");
        return;
    }
    run(state, {srgb.get(), cmyk.get(), &cloud});
}

BENCHMARK(BM_CmykGamutFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ComparisonFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
