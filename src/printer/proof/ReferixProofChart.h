#pragma once

#include "engine/TestChartWrapper.h"

#include <QList>
#include <QPixmap>

#include <memory>

class TestChartPrint;

// One of the proof's two charts: the 24 reference patches on one fixed portrait Letter page without
// margins, in one colour space, with the patches the printer profile cannot reach marked.
class ReferixProofChart : public TestChartWrapper
{
    Q_OBJECT
public:
    explicit ReferixProofChart(QObject* parent = nullptr);
    ~ReferixProofChart() override;

    // Lays the colours out anew (the generator copies them); false, logged, when the engine refuses.
    bool createGenerator(KcColorRef* colours, int count);
    bool configureProofLayout();
    // One code per patch (0 in gamut, 1 light and 2 dark out of gamut); empty clears the marks.
    void setGamutWarning(const QList<int>& codes);
    bool hasChart() const { return generator != nullptr; }
    // Page 1 at the size, which is remembered; an empty picture while nothing is laid out.
    QPixmap renderPixmap(int width, int height);
    QPixmap renderPixmap();
    // The one image file through the print dialog; the printer refuses colour spaces it cannot print.
    virtual bool printChart(const QString& imagePath, int engineColorSpace);

private:
    std::unique_ptr<TestChartPrint> m_printer;
    int m_renderingWidth = 0;
    int m_renderingHeight = 0;
    QPixmap m_picture;
};
