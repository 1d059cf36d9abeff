#pragma once

#include "scanner/TargetImage.h"

// The constants of one target kind.
struct TargetKind
{
    int typeId;
    const char* displayName; // translated in the TargetImage context
    const char* standardWord;
    bool transmissive;
    const char* standardTail; // after the kind suffix, may be empty
    int resolution;
    int engine264;   // engine kind for 264 patches
    int engineOther; // for any other count
    int auxiliary;
    int margin;
    int height;
    int tolerance;
};

// The kind of a type id, or null.
const TargetKind* targetKind(int typeId);

// A target kind that keeps the base's IT8 layout and only supplies constants
// (the maker's own IT8 targets, Kodak, Harrowick and LaserSoft).
class IT8TargetImage : public TargetImage
{
public:
    IT8TargetImage(const QString& fileName, const TargetKind& kind);

    int targetType() const override { return m_kind.typeId; }
    const QString& targetName() const override { return m_name; }
    const QString& standardName() const override { return m_standardName; }
    int recommendedResolution() const override { return m_kind.resolution; }
    int engineTargetType(int patchCount) const override
    {
        return patchCount == 264 ? m_kind.engine264 : m_kind.engineOther;
    }
    int auxiliaryValue() const override { return m_kind.auxiliary; }
    int grayRampMargin() const override { return m_kind.margin; }
    int grayRampHeight() const override { return m_kind.height; }
    int grayRampTolerance() const override { return m_kind.tolerance; }

protected:
    const TargetKind& m_kind;

private:
    const QString m_name;
    const QString m_standardName;
};

// The two Referix targets: no crop marks and no grey ramp; the whole target
// is recognised and its grid fitted edge to edge.
class ReferixTargetImage : public IT8TargetImage
{
public:
    bool autoCrop() override;
    bool extractPatches() override;
    bool patchGrid(QList<QPoint>& quads) override;
    QList<QColor> imageColorExtraction(QList<QPoint>& corners, int columns, int rows) override;

protected:
    ReferixTargetImage(const QString& fileName, const TargetKind& kind);

private:
    int rows() const { return m_kind.typeId == 0 ? 4 : 10; }
    int columns() const { return m_kind.typeId == 0 ? 6 : 14; }
};

// The VJX targets: 22 rows of 29 cells without a grey ramp, some cells
// without a patch; the crop marks sit 13 pixels outside the outer cells.
class BrellowVJXReflectiveImage : public IT8TargetImage
{
public:
    explicit BrellowVJXReflectiveImage(const QString& fileName);

    bool extractPatches() override;
    // The outlines of the cells that carry a patch.
    bool patchGrid(QList<QPoint>& quads) override;
    QList<QColor> imageColorExtraction(QList<QPoint>& corners, int columns, int rows) override;
    static bool hasPatch(int row, int column);

protected:
    BrellowVJXReflectiveImage(const QString& fileName, const TargetKind& kind);
};

// Each kind is a class of its own, built on the behaviour its layout needs;
// its constants come from the kind table under its type id.
template <int TypeId, class Layout> class TargetKindImage : public Layout
{
public:
    explicit TargetKindImage(const QString& fileName) : Layout(fileName, *targetKind(TypeId)) {}
};

class CorvaneReferix24Image final : public TargetKindImage<0, ReferixTargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class CorvaneReferixSGImage final : public TargetKindImage<1, ReferixTargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class CorvaneReflectiveImage final : public TargetKindImage<2, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class CorvaneTransmissiveImage final : public TargetKindImage<3, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class KodakReflectiveImage final : public TargetKindImage<4, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class KodakTransmissiveImage final : public TargetKindImage<5, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class Kodak35mmTransmissiveImage final : public TargetKindImage<6, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class HarrowickReflectiveImage final : public TargetKindImage<7, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class Harrowick4x5TransmissiveImage final : public TargetKindImage<8, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class Harrowick35mmTransmissiveImage final : public TargetKindImage<9, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class LaserSoftReflectiveImage final : public TargetKindImage<10, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class LaserSoft4x5TransmissiveImage final : public TargetKindImage<11, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class LaserSoft35mmTransmissiveImage final : public TargetKindImage<12, IT8TargetImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class BrellowVJXTransmissiveImage final : public TargetKindImage<14, BrellowVJXReflectiveImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
class BrellowVJX35mmTransmissiveImage final : public TargetKindImage<15, BrellowVJXReflectiveImage>
{
public:
    using TargetKindImage::TargetKindImage;
};
