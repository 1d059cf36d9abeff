#include "chart/PageFiles.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "chart/InkSpace.h"
#include "chart/PagePainter.h"
#include "core/ColorSpaces.h"
#include "core/Error.h"
#include "icc/TiffClient.h"
#include "os/CheckedFileWriter.h"

#include <QPainter>

#include <tiffio.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quarzel::chart {

namespace {

constexpr double kPixelsPerMm = kFileResolution / 25.4;
// CMYK and up to four extra inks.
constexpr int kMaximumInks = 8;

const char* extensionOf(int format)
{
    switch (format) {
    case 0:
        return ".tif";
    case 1:
        return ".pdf";
    case 2:
        return ".eps";
    default:
        core::fail(PR_BAD_PARAMETER, "image format is 0 TIFF, 1 PDF or 2 EPS");
    }
}

// The page at 300 dpi with the patches' device values: one scanline at a
// time, so a page costs its RGB raster and one line. A separated page holds
// every ink of the chart.
class PageRaster
{
public:
    PageRaster(TestChartGenerator& generator, int page)
        : generator_(generator), painter_(generator, kPixelsPerMm),
          cmyk_(generator.colorSpace() != kKcColorSpaceRGB),
          samples_(cmyk_
                       ? std::min(kMaximumInks, core::colorspaces::deviceChannelCount(generator.colorSpace()))
                       : 3)
    {
        const ChartLayout& l = generator.layout();
        image_ = QImage(int(std::lround(l.paperWidth * kPixelsPerMm)),
                        int(std::lround(l.paperHeight * kPixelsPerMm)), QImage::Format_RGB32);
        QPainter p(&image_);
        painter_.paint(p, page);
        p.end();
        for (std::size_t k = 0; k < l.places.size(); ++k) {
            if (l.places[k].page == page) {
                patches_.push_back({painter_.patchRect(int(k)), int(k)});
            }
        }
        line_.resize(std::size_t(image_.width()) * std::size_t(samples_));
    }

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    int samples() const { return samples_; }
    bool cmyk() const { return cmyk_; }
    const QImage& image() const { return image_; }

    const unsigned char* line(int y)
    {
        const QRgb* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        unsigned char* out = line_.data();
        const int n = samples_;
        for (int x = 0; x < image_.width(); ++x) {
            const QRgb c = row[x];
            unsigned char* pixel = out + x * n;
            if (cmyk_) {
                // Text and marks print with black ink alone.
                std::fill(pixel, pixel + n, 0);
                pixel[3] = static_cast<unsigned char>(255 - qGray(c));
            } else {
                pixel[0] = static_cast<unsigned char>(qRed(c));
                pixel[1] = static_cast<unsigned char>(qGreen(c));
                pixel[2] = static_cast<unsigned char>(qBlue(c));
            }
        }
        if (cmyk_) {
            for (const auto& [rect, k] : patches_) {
                if (y < rect.top() || y > rect.bottom()) {
                    continue;
                }
                const std::vector<unsigned char> ink = inkOf(k);
                for (int x = std::max(0, rect.left()); x <= rect.right() && x < image_.width(); ++x) {
                    // Gamut marks painted over a patch stay black.
                    if (marked(k) && row[x] == qRgb(0, 0, 0)) {
                        continue;
                    }
                    std::copy(ink.begin(), ink.end(), out + x * n);
                }
            }
        }
        return line_.data();
    }

private:
    std::vector<unsigned char> inkOf(int k) const
    {
        const auto& v = generator_.values()[std::size_t(k)];
        std::vector<unsigned char> ink(std::size_t(samples_), 0);
        for (std::size_t c = 0; c < ink.size() && c < v.size(); ++c) {
            ink[c] = static_cast<unsigned char>(std::lround(std::clamp(v[c], 0.0, 100.0) * 2.55));
        }
        return ink;
    }

    bool marked(int k) const
    {
        const auto& codes = generator_.gamutWarnings;
        return std::size_t(k) < codes.size() && codes[std::size_t(k)] > 0;
    }

    TestChartGenerator& generator_;
    PagePainter painter_;
    bool cmyk_;
    int samples_;
    QImage image_;
    std::vector<std::pair<QRect, int>> patches_;
    std::vector<unsigned char> line_;
};

void setInkTags(TIFF* tif, const TestChartGenerator& generator, int inks)
{
    if (inks == 4) {
        TIFFSetField(tif, TIFFTAG_INKSET, INKSET_CMYK);
        return;
    }
    const std::string names = InkSpace(generator, inks).tiffInkNames();
    TIFFSetField(tif, TIFFTAG_INKSET, INKSET_MULTIINK);
    TIFFSetField(tif, TIFFTAG_NUMBEROFINKS, uint16_t(inks));
    TIFFSetField(tif, TIFFTAG_INKNAMES, uint16_t(names.size()), names.c_str());
}

// A page file that could not be written, or begun, with the writer's reason where it has one: on a
// disk with no byte free the first bytes fail, and libtiff writes its header as it opens the file.
[[noreturn]] void refuse(const os::CheckedFileWriter& file, const QString& path,
                         int status = PR_FILE_WRITE_ERROR)
{
    const QString reason = file.errorString();
    core::fail(status, (status == PR_FILE_CREATE_ERROR ? "cannot create " : "cannot write ") +
                           path.toStdString() +
                           (reason.isEmpty() ? std::string() : ": " + reason.toStdString()));
}

// Page files go to a unique file beside the page, renamed over it only once whole, so nothing is
// opened under a fixed or guessable name and no half page is ever left.
void commit(os::CheckedFileWriter& file, const QString& path)
{
    if (!file.commit()) {
        refuse(file, path);
    }
}

void writeTiff(PageRaster& raster, const TestChartGenerator& generator, const QString& path)
{
    os::CheckedFileWriter file(path);
    if (!file.open()) {
        refuse(file, path, PR_FILE_CREATE_ERROR);
    }
    TIFF* tif = icc::openTiffClient(file, path, "wm");
    if (!tif) {
        refuse(file, path, PR_FILE_CREATE_ERROR);
    }
    const int n = raster.samples();
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(raster.width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(raster.height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(n));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, raster.cmyk() ? PHOTOMETRIC_SEPARATED : PHOTOMETRIC_RGB);
    if (raster.cmyk()) {
        setInkTags(tif, generator, n);
    }
    TIFFSetField(tif, TIFFTAG_COMPRESSION,
                 generator.tiffCompression == 1 ? COMPRESSION_LZW : COMPRESSION_NONE);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(kFileResolution));
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(kFileResolution));
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    // Strips of about 64 KiB.
    const uint32_t rowsPerStrip = std::max<uint32_t>(1, uint32_t(65536 / (raster.width() * n)));
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    bool ok = true;
    for (int y = 0; y < raster.height() && ok; ++y) {
        ok = TIFFWriteScanline(tif, const_cast<unsigned char*>(raster.line(y)), uint32_t(y), 0) == 1;
    }
    // TIFFClose reports no failure of its last writes: they are flushed and checked first.
    ok = ok && TIFFFlush(tif) == 1;
    TIFFClose(tif);
    // libtiff may refuse a strip the writer took: no commit then either.
    if (!ok) {
        refuse(file, path);
    }
    commit(file, path);
}

// PostScript RunLengthDecode data: literal runs and repeats of up to 128.
void runLength(const unsigned char* data, int size, std::string& out)
{
    int i = 0;
    while (i < size) {
        int run = 1;
        while (i + run < size && run < 128 && data[i + run] == data[i]) {
            ++run;
        }
        if (run > 1) {
            out += char(257 - run);
            out += char(data[i]);
            i += run;
            continue;
        }
        int literal = 1;
        while (i + literal < size && literal < 128 &&
               !(i + literal + 1 < size && data[i + literal] == data[i + literal + 1])) {
            ++literal;
        }
        out += char(literal - 1);
        out.append(reinterpret_cast<const char*>(data + i), std::size_t(literal));
        i += literal;
    }
}

// ASCII85 of whole groups of four; the caller passes the tail last.
class Ascii85
{
public:
    void add(const std::string& bytes, std::string& out)
    {
        pending_ += bytes;
        std::size_t i = 0;
        for (; i + 4 <= pending_.size(); i += 4) {
            group(reinterpret_cast<const unsigned char*>(pending_.data() + i), 4, out);
        }
        pending_.erase(0, i);
    }

    void finish(std::string& out)
    {
        if (!pending_.empty()) {
            group(reinterpret_cast<const unsigned char*>(pending_.data()), int(pending_.size()), out);
        }
        out += "~>\n";
    }

private:
    void group(const unsigned char* b, int count, std::string& out)
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = value << 8 | (i < count ? b[i] : 0u);
        }
        if (value == 0 && count == 4) {
            put('z', out);
            return;
        }
        char digits[5];
        for (int i = 4; i >= 0; --i) {
            digits[i] = char('!' + value % 85);
            value /= 85;
        }
        for (int i = 0; i < count + 1; ++i) {
            put(digits[i], out);
        }
    }

    void put(char c, std::string& out)
    {
        out += c;
        if (++column_ == 72) {
            out += '\n';
            column_ = 0;
        }
    }

    std::string pending_;
    int column_ = 0;
};

// The decode array of an image of 8-bit samples: 0 1 for each.
QByteArray decodeOf(int samples)
{
    QByteArray ranges;
    for (int i = 0; i < samples; ++i) {
        ranges += i == 0 ? "0 1" : " 0 1";
    }
    return ranges;
}

void writeEps(PageRaster& raster, TestChartGenerator& generator, const QString& path)
{
    const ChartLayout& l = generator.layout();
    const double widthPt = l.paperWidth / 25.4 * 72.0;
    const double heightPt = l.paperHeight / 25.4 * 72.0;
    os::CheckedFileWriter file(path);
    if (!file.open()) {
        refuse(file, path, PR_FILE_CREATE_ERROR);
    }
    // Extra inks need DeviceN, which came with LanguageLevel 3; a CMYK or RGB page stays at level 2.
    const InkSpace inks(generator, raster.cmyk() ? raster.samples() : 0);
    // Put together piece by piece: the title and the ink names are the user's text, which a
    // placeholder filled after them would be looked for in.
    const QByteArray width = QByteArray::number(raster.width());
    const QByteArray height = QByteArray::number(raster.height());
    const QByteArray scale = QByteArray::number(widthPt, 'f', 3) + ' ' + QByteArray::number(heightPt, 'f', 3);
    const QByteArray colorSpace = inks.hasExtraInks() ? inks.postScriptColorSpace()
                                  : raster.cmyk()     ? QByteArray("/DeviceCMYK")
                                                      : QByteArray("/DeviceRGB");
    const QByteArray head =
        "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " + QByteArray::number(int(std::ceil(widthPt))) + ' ' +
        QByteArray::number(int(std::ceil(heightPt))) + "\n%%HiResBoundingBox: 0 0 " + scale +
        "\n%%Title: " + QString::fromStdString(generator.name).remove(QLatin1Char('\n')).toLatin1() +
        "\n%%Creator: Quarzel chart generator\n%%LanguageLevel: " + (inks.hasExtraInks() ? "3" : "2") + '\n' +
        (inks.hasExtraInks() ? inks.dscComments() : QByteArray()) +
        "%%Pages: 1\n%%EndComments\n%%Page: 1 1\ngsave\n" + scale + " scale\n" + colorSpace +
        " setcolorspace\n<< /ImageType 1 /Width " + width + " /Height " + height +
        " /BitsPerComponent 8\n   /Decode [" + decodeOf(raster.samples()) + "] /ImageMatrix [" + width +
        " 0 0 -" + height + " 0 " + height +
        "]\n   /DataSource currentfile /ASCII85Decode filter /RunLengthDecode filter\n>> image\n";
    file.write(head);
    Ascii85 encoder;
    std::string packed;
    std::string text;
    const int lineBytes = raster.width() * raster.samples();
    for (int y = 0; y < raster.height(); ++y) {
        packed.clear();
        runLength(raster.line(y), lineBytes, packed);
        if (y + 1 == raster.height()) {
            packed += char(128);
        }
        text.clear();
        encoder.add(packed, text);
        file.write(text.data(), qint64(text.size()));
    }
    text.clear();
    encoder.finish(text);
    text += "grestore\nshowpage\n%%EOF\n";
    file.write(text.data(), qint64(text.size()));
    commit(file, path);
}

// The page's samples, row after row, deflated into the file as they are made: a page costs its
// raster, one line and the output buffer. The bytes written, for the stream's length.
qint64 deflateRows(PageRaster& raster, os::CheckedFileWriter& file, const QString& path)
{
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
        core::fail(PR_FILE_WRITE_ERROR, "cannot compress " + path.toStdString());
    }
    std::vector<unsigned char> out(1 << 16);
    const uInt lineBytes = uInt(raster.width() * raster.samples());
    qint64 written = 0;
    int result = Z_OK;
    for (int y = 0; y <= raster.height() && result == Z_OK; ++y) {
        const bool last = y == raster.height();
        stream.next_in = last ? nullptr : const_cast<unsigned char*>(raster.line(y));
        stream.avail_in = last ? 0 : lineBytes;
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            const qint64 produced = qint64(out.size() - stream.avail_out);
            file.write(reinterpret_cast<const char*>(out.data()), produced);
            written += produced;
        } while (stream.avail_out == 0 && result == Z_OK);
    }
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        core::fail(PR_FILE_WRITE_ERROR, "cannot compress " + path.toStdString());
    }
    return written;
}

// A text of any characters as a PDF string: UTF-16 in hexadecimal, which needs no escapes.
QByteArray pdfText(const std::string& text)
{
    const QString value = QString::fromStdString(text);
    QByteArray utf16("\xfe\xff", 2);
    for (const QChar c : value) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xff);
    }
    return '<' + utf16.toHex() + '>';
}

// The page as one image of the raster's samples, in DeviceCMYK with the patches' own inks for a
// separated chart, in DeviceN with every ink by name when it has extra inks (the tint transform an
// eighth object), and in DeviceRGB for an RGB one. Written here rather
// than painted through Qt, whose PDF writer knows RGB alone: a press would turn a CMYK chart's screen
// colours into inks of its own, and the chart be measured against inks it never had.
void writePdf(PageRaster& raster, TestChartGenerator& generator, const QString& path)
{
    const ChartLayout& l = generator.layout();
    const QByteArray widthPt = QByteArray::number(l.paperWidth / 25.4 * 72.0, 'f', 3);
    const QByteArray heightPt = QByteArray::number(l.paperHeight / 25.4 * 72.0, 'f', 3);
    os::CheckedFileWriter file(path);
    if (!file.open()) {
        refuse(file, path, PR_FILE_CREATE_ERROR);
    }
    const InkSpace inks(generator, raster.cmyk() ? raster.samples() : 0);
    constexpr int kTintTransform = 8;
    const QByteArray colorSpace = inks.hasExtraInks() ? inks.pdfColorSpace(kTintTransform)
                                  : raster.cmyk()     ? QByteArray("/DeviceCMYK")
                                                      : QByteArray("/DeviceRGB");
    // Objects are numbered in the order they are written, each's place kept for the cross-reference.
    std::vector<qint64> places;
    const auto object = [&](const QByteArray& body) {
        places.push_back(file.pos());
        file.write(QByteArray::number(qulonglong(places.size())) + " 0 obj\n" + body);
    };
    file.write(QByteArrayLiteral("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"));
    object("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + widthPt + ' ' + heightPt +
           "] /Resources << /XObject << /Page 5 0 R >> >> /Contents 4 0 R >>\nendobj\n");
    const QByteArray draw = "q " + widthPt + " 0 0 " + heightPt + " 0 0 cm /Page Do Q\n";
    object("<< /Length " + QByteArray::number(draw.size()) + " >>\nstream\n" + draw + "endstream\nendobj\n");
    object("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(raster.width()) + " /Height " +
           QByteArray::number(raster.height()) + " /ColorSpace " + colorSpace +
           " /BitsPerComponent 8 /Filter /FlateDecode /Length 6 0 R >>\nstream\n");
    const qint64 length = deflateRows(raster, file, path);
    file.write(QByteArrayLiteral("\nendstream\nendobj\n"));
    object(QByteArray::number(length) + "\nendobj\n");
    object("<< /Title " + pdfText(generator.name) + " /Creator (Quarzel chart generator) >>\nendobj\n");
    if (inks.hasExtraInks()) {
        object(inks.pdfFunction());
    }
    const qint64 crossReference = file.pos();
    QByteArray tail = "xref\n0 " + QByteArray::number(qulonglong(places.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qint64 place : places) {
        tail += QByteArray::number(place).rightJustified(10, '0') + " 00000 n \n";
    }
    tail += "trailer\n<< /Size " + QByteArray::number(qulonglong(places.size() + 1)) +
            " /Root 1 0 R /Info 7 0 R >>\nstartxref\n" + QByteArray::number(crossReference) + "\n%%EOF\n";
    file.write(tail);
    commit(file, path);
}

} // namespace

QString pageFileName(const QString& basePath, int format, int page, int pages)
{
    const QString ext = QString::fromLatin1(extensionOf(format));
    QString base = basePath;
    if (base.endsWith(ext, Qt::CaseInsensitive)) {
        base.chop(ext.size());
    }
    if (pages < 2) {
        return base + ext;
    }
    return QStringLiteral("%1_%2_%3%4").arg(base).arg(page).arg(pages).arg(ext);
}

PagePixels renderPreview(TestChartGenerator& generator, int page, int widthPx, int heightPx)
{
    const ChartLayout& l = generator.layout();
    if (page < 1 || page > l.pages) {
        core::fail(PR_OUT_OF_RANGE, "no page " + std::to_string(page));
    }
    if (widthPx < 1 || heightPx < 1 || widthPx > 20000 || heightPx > 20000) {
        core::fail(PR_BAD_PARAMETER, "page bitmap sizes are 1 to 20000 pixels");
    }
    QImage image(widthPx, heightPx, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const double scale = std::min(widthPx / l.paperWidth, heightPx / l.paperHeight);
    {
        QPainter painter(&image);
        PagePainter(generator, scale).paint(painter, page);
    }
    PagePixels pixels;
    pixels.width = image.width();
    pixels.height = image.height();
    pixels.bytesPerLine = int(image.bytesPerLine());
    pixels.bits = QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
    return pixels;
}

int savePages(TestChartGenerator& generator, const QString& basePath, int format)
{
    extensionOf(format);
    if (basePath.isEmpty()) {
        core::fail(PR_BAD_PARAMETER, "empty base path");
    }
    const ChartLayout& l = generator.layout();
    if (l.places.empty() || l.rows < 1 || l.columns < 1) {
        core::fail(PR_OBJECT_NOT_INITIALIZED, "the chart has no laid-out patches");
    }
    for (int page = 1; page <= l.pages; ++page) {
        const QString path = pageFileName(basePath, format, page, l.pages);
        PageRaster raster(generator, page);
        if (format == 0) {
            writeTiff(raster, generator, path);
        } else if (format == 1) {
            writePdf(raster, generator, path);
        } else {
            writeEps(raster, generator, path);
        }
    }
    return l.pages;
}

} // namespace quarzel::chart
