#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <QByteArray>
#include <QString>

namespace quarzel::icc {

// Pixels the engine works on in memory: 8-bit samples interleaved, rows
// without padding, an engine colour space and the ICC profile of the pixels
// when there is one. The print preview reads its source from one and writes
// its separation or proof into another.
class EngineImage : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("eimg");

    // Throws 72 for an unreadable file, 46 for 16 bits per sample. Grey, RGB
    // and CMYK stay as they are; an alpha channel is dropped.
    static core::Ref<EngineImage> fromFile(const QString& path);
    // Paper white of the layout. Throws 27 for an empty size, 19 for a
    // colour space without an 8-bit layout, 68 for samples that do not fit
    // it, 26 for a size too large to hold.
    static core::Ref<EngineImage> blank(int width, int height, int samplesPerPixel, int colorSpace);

    int width() const { return width_; }
    int height() const { return height_; }
    int samplesPerPixel() const { return samplesPerPixel_; }
    int colorSpace() const { return colorSpace_; }
    int stride() const { return width_ * samplesPerPixel_; }
    bool isEmpty() const { return pixels_.isEmpty(); }
    const QByteArray& iccProfile() const { return iccProfile_; }
    void setIccProfile(const QByteArray& profile) { iccProfile_ = profile; }
    const QByteArray& pixels() const { return pixels_; }
    unsigned char* data() { return reinterpret_cast<unsigned char*>(pixels_.data()); }
    const unsigned char* constData() const
    {
        return reinterpret_cast<const unsigned char*>(pixels_.constData());
    }

    void clear();
    // Bilinear, with the centres of the sample grids aligned. Throws 27 for
    // an empty size, 33 for a cleared image.
    void resize(int width, int height);
    // TIFF of the image's layout with its profile, written whole or not at
    // all. Throws 19 for a layout TIFF does not take here, 33 for a cleared
    // image, 71 when it cannot be written.
    void saveAsTiff(const QString& path) const;

    // Device channels an engine colour space takes in an image; 0 when the
    // space has no 8-bit layout here.
    static int channelsOf(int colorSpace);

private:
    EngineImage(int width, int height, int samplesPerPixel, int colorSpace, QByteArray pixels);

    int width_;
    int height_;
    int samplesPerPixel_;
    int colorSpace_;
    QByteArray pixels_;
    QByteArray iccProfile_;
};

// Writes the image file as TIFF with the profile file's bytes in its ICC tag;
// the output may be the input. Throws 72 for an unreadable image, 36 for a
// profile file that cannot be read, 31 for one that is no ICC profile, 68 for
// a profile of another colour space than the image's, 71 when the output
// cannot be written.
void embedProfileInImage(const QString& imagePath, const QString& profilePath, const QString& outputPath);

} // namespace quarzel::icc
