/*
 * Lays out a set of colours as a proof chart through the engine's generator, turns its first page
 * into a pixmap and sends a chart image to the printer. createGenerator() comes first, since
 * marking and rendering do nothing without a generator. The engine reports errors through a status
 * number, where 0 means success.
 */
#include "printer/proof/ReferixProofChart.h"

#include "KcUniString.h"
#include "engine/EngineString.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/printing/TestChartPrint.h"
#include "records/charts/TestChartEnums.h"
#include "services/Customization.h"

#include <QStringList>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

constexpr int kProofLayout = 14;
constexpr int kPortrait = 0;
constexpr int kLetter = 24;

} // namespace

ReferixProofChart::ReferixProofChart(QObject* parent)
    : TestChartWrapper(parent), m_printer(std::make_unique<TestChartPrint>())
{
}

// Defined here because the header only forward-declares TestChartPrint, and the unique_ptr needs
// the complete type to delete it.
ReferixProofChart::~ReferixProofChart() = default;

bool ReferixProofChart::createGenerator(KcColorRef* colours, int count)
{
    releasePageBitmap();
    KcTestChartGeneratorRelease(generator);
    generator = nullptr;
    int st = 0;
    generator = KcTestChartGeneratorCreate(colours, count, &st);
    // The status decides, not the returned pointer. Whatever came back is released and nulled, so
    // hasChart() is false after a refusal.
    if (st != 0) {
        KcTestChartGeneratorRelease(generator);
        generator = nullptr;
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error creating the proof chart: %1").arg(st));
        return false;
    }
    return configureProofLayout();
}

bool ReferixProofChart::configureProofLayout()
{
    int st = 0;
    // Reads the status of the latest engine call by reference. With st at 5, the paper type
    // message ends in "5" and the method stops there.
    const auto failed = [&st](const char* text) {
        if (st == 0)
            return false;
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(text).arg(st));
        return true;
    };
    // The engine fills the page number, page count, size and unit fields itself.
    const QString line = tr("%1 Test Chart Page: %d of %d; Size: %.3lg x %.3lg %s")
                             .arg(Customization::instance()->applicationName());
    // arg() has replaced only %1; the %d, %.3lg and %s fields pass through untouched for the
    // engine. A translation must therefore keep these five in the same order and of the same kind.
    KcUniStringRef info = EngineString(line).createUniString();
    KcTestChartGeneratorSetInfoFormat(generator, info, &st);
    // The previous string is released only after the generator has the new one. The member takes
    // over the new string before the status is tested, so an early return does not lose it.
    KcUniStringRelease(pageInfoString);
    pageInfoString = info;
    if (failed("Error occurred setting Chart Info string: %1"))
        return false;
    KcTestChartGeneratorSetInstrumentLayoutType(generator, kProofLayout, &st);
    if (failed("Error setting the Referix chart layout: %1"))
        return false;
    KcTestChartGeneratorSetPaperOrientation(generator, kPortrait, &st);
    if (failed("Error setting the paper orientation: %1"))
        return false;
    KcTestChartGeneratorSetPaperFormat(generator, kLetter, &st);
    if (failed("Error setting the paper type: %1"))
        return false;
    KcTestChartGeneratorSetPrintMargins(generator, 0.0, 0.0, 0.0, 0.0, &st);
    return !failed("Error setting the print margins: %1");
}

void ReferixProofChart::setGamutWarning(const QList<int>& codes)
{
    if (!generator)
        return;
    // The local array keeps the codes in one block for the length of the call; an empty list goes
    // in as a null pointer with a count of 0.
    const QVector<int> array = codes.toVector();
    int st = 0;
    KcChartGeneratorSetGamutWarning(generator, array.isEmpty() ? nullptr : array.constData(), array.size(),
                                    &st);
}

QPixmap ReferixProofChart::renderPixmap(int width, int height)
{
    // A page not yet laid out in its window has no room for a picture.
    if (!generator || width < 1 || height < 1)
        return {};
    // The size is stored only past the check above. After 600 x 800, a call with 0 x 800 returns
    // an empty picture and the overload without arguments still draws 600 x 800.
    m_renderingWidth = width;
    m_renderingHeight = height;
    m_picture = firstPagePixmap(width, height);
    return m_picture.copy();
}

QPixmap ReferixProofChart::renderPixmap()
{
    // Until a size has been accepted both values are 0, which gives an empty picture.
    return renderPixmap(m_renderingWidth, m_renderingHeight);
}

bool ReferixProofChart::printChart(const QString& imagePath, int engineColorSpace)
{
    // Prints from the image file alone, so no generator is needed; the engine's colour space
    // number is first converted to the chart's own enum.
    m_printer->print({imagePath}, TestChartEnums::fromEngineColorSpace(engineColorSpace), false, QString());
    return true;
}
