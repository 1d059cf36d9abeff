// Scripting of the simulated instruments and their world, for tests and scenarios. The suite's
// product code never includes this header.
//
// Every scripted action goes through the device library's delivery path: it produces the notices
// and responses a real unit would, delivered by the centre's event loop. With a time scale of 0
// (the tests' setting) every simulated duration is "the next event-loop turn", which keeps the
// order; World::settle() runs the loop until nothing is pending.
#pragma once

#include "CorvaneDevice.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#if defined(CORVANE_BUILDING)
#define CORVANE_SIM_EXPORT __attribute__((visibility("default")))
#else
#define CORVANE_SIM_EXPORT
#endif

namespace CorvaneSim {

class Display;
class UnitEndpoint;
class World;

// CIE XYZ; Y of emissive light in cd/m2.
struct CORVANE_SIM_EXPORT Xyz
{
    double x = 0;
    double y = 0;
    double z = 0;
    static Xyz fromChromaticity(QPointF xy, double luminance);
    QPointF chromaticity() const;
};

// Light as an instrument senses it: XYZ and the spectrum it comes from, 36 samples 380-730 nm in
// 10 nm steps (radiance in W/(sr m2 nm) for screens, irradiance in W/(m2 nm) for room light).
struct Light
{
    Xyz xyz;
    QVector<double> spectrum = QVector<double>(36, 0.0);
};

// One measurement of a scripted answer.
struct Reading
{
    struct Colour
    {
        QString space;
        QVector<double> values;
        QMap<QString, QString> attributes;
        int firstWavelength = 0; // with lastWavelength: a spectral range, 0 for none
        int lastWavelength = 0;
    };
    QString mode;
    QVector<Colour> colours;
};

// A scripted answer to one command.
struct Answer
{
    int code = 0;
    QVector<Reading> readings;
    QByteArray data;
};

struct PlugOptions
{
    QString serialNumber; // empty: the world numbers its units
    int startupMilliseconds = 500;
    bool calibrated = false;
};

// A simulated unit. Hand-set properties are each announced by one change notice.
class CORVANE_SIM_EXPORT Unit
{
public:
    Unit(World& world, const QString& model, const QString& serialNumber);
    virtual ~Unit();
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    QString model() const;
    QString path() const;
    QString serialNumber() const;
    bool plugged() const { return m_plugged; }
    KcDeviceRef device() const { return m_device; }

    // Every pending command is answered -1020, then the removal notice follows.
    void unplug();
    void setLaunchError(int code);
    void expireCalibration();
    virtual void pressButton();
    void placeOnScreen(int display, QPoint globalPoint);
    int screenDisplay() const { return m_display; }
    QPoint screenPoint() const { return m_screenPoint; }
    bool placedOnScreen() const { return m_placedOnScreen; }

    // Faults, consumed in order.
    void failNext(const QString& command, int code, int times = 1);
    void failMeasure(int code);
    void dropResponse(const QString& command);
    void removeDuring(const QString& command);
    void lockByOtherProcess(bool locked = true);

    QVariant attribute(const QString& key) const;
    // A family may give a scripted attribute more effect (a revision changes the features).
    virtual void setAttribute(const QString& key, const QVariant& value);
    void setModes(const QStringList& modes, const QString& current);
    void setCalibrationStatus(int status);
    void setSoftwareMeasureAvailable(bool available);
    void setAvailable(bool available);
    // Queued per command name; a command with no answer left is handled by the unit's own rules.
    void scriptAnswer(const QString& command, const Answer& answer);
    QStringList receivedCommands() const { return m_received; }
    // The parts (rows, row pairs) the unit's scans have answered since it was made.
    int scannedParts() const { return m_scannedParts; }
    // A command runs or waits for its turn.
    bool busy() const { return m_running || !m_queue.empty(); }
    // Data as the device library's coder writes it (response data of listing commands).
    static QByteArray encode(const QVariant& value);
    // A measurement set (+1) as the units build their answers.
    static KcMeasurementSetRef createMeasurementSet(const QVector<Reading>& readings);

protected:
    friend class UnitEndpoint;
    friend class World;

    struct Command
    {
        KcDeviceCommandRef handle = nullptr;
        QString name;
        QString argument(const QString& key) const;
        bool hasArgument(const QString& key) const;
    };

    // A family handles the commands the common rules leave; answer with respond() in the end.
    virtual void handle(const Command& command);
    // Keys SetAttribute may write; the base allows every key.
    virtual bool attributeWritable(const QString& key) const;
    virtual int commandMilliseconds(const QString& command) const;
    // A SetAttribute has just written the key (after its notice, before its response).
    virtual void attributeWritten(const QString& key, const QString& value);
    // A command arriving while another runs or a scan waits; true when the family took it (a cancel of
    // a scan).
    // The family answers it with respond() and keeps its own reference meanwhile.
    virtual bool interruptRunning(const Command& command);
    bool isRunning(const Command& command) const;
    // A scan answered in parts: keeps a cancel arriving meanwhile for the end of the current part.
    bool holdCancel(const Command& command);
    // Posts one part of the running scan; answers true when the scan goes on. The last part, or
    // the part after which a held cancel takes effect, ends the command (the cancel answered).
    bool postPart(const Command& command, KcMeasurementSetRef measurements, bool last);
    // Whether the unit answers a measurement while calibrated status is not 1 with 11.
    virtual bool needsCalibration() const { return true; }

    void start(const PlugOptions& options);
    void receive(KcDeviceCommandRef command);
    void startNext();
    void run(const Command& command);
    bool runCommon(const Command& command);
    void respond(const Command& command, int code, KcMeasurementSetRef measurements = nullptr,
                 const QByteArray& data = QByteArray(), bool withProperties = false);
    // One of several responses to the running command (a scanned row): the command goes on.
    void post(const Command& command, int code, KcMeasurementSetRef measurements = nullptr,
              const QByteArray& data = QByteArray(), bool withProperties = false);
    // A response to a command the unit made itself (button, device-made announcements).
    void respondFromHardware(const QString& name, int code, bool markSource,
                             KcMeasurementSetRef measurements = nullptr);
    void publish(unsigned flags, int changeType = kKcDeviceChanged);
    // Runs fn after the scaled duration, unless the unit was unplugged or reset in between.
    void after(int milliseconds, std::function<void()> fn);
    void finishCommand();
    void setAttributeValue(const QString& key, const QVariant& value);
    World& world() { return m_world; }
    const World& world() const { return m_world; }
    void setModeValue(const QString& mode);
    // Changes the mode list, mode and software-measurement flag for the next notice or response.
    void setModesSilently(const QStringList& modes, const QString& current, bool softwareMeasure);
    // A SetMode is about to succeed; a family adjusts what depends on the mode.
    virtual void modeSet(const QString& mode) {}
    QString mode() const;
    QStringList modes() const;
    int calibrationStatus() const;

private:
    void answerPending(int code);
    void answerHeldCancel(int code);
    bool scanRunsOrWaits() const;

    World& m_world;
    std::unique_ptr<UnitEndpoint> m_endpoint;
    KcDeviceRef m_device = nullptr;
    std::vector<KcDeviceCommandRef> m_queue;
    KcDeviceCommandRef m_running = nullptr;
    bool m_startScheduled = false;
    unsigned long m_generation = 0;
    bool m_plugged = false;
    bool m_lockedByOther = false;
    int m_display = 0;
    QPoint m_screenPoint;
    bool m_placedOnScreen = false;
    std::map<QString, std::vector<int>> m_failures;
    QStringList m_dropped;
    QStringList m_removeDuring;
    std::map<QString, std::vector<Answer>> m_answers;
    QStringList m_received;
    KcDeviceCommandRef m_heldCancel = nullptr;
    int m_scannedParts = 0;
};

// Where one patch of a chart lies: page from 1, row and column from 0, rectangle in millimetres
// from the paper's top-left corner.
struct PatchPlace
{
    int page = 0;
    int row = 0;
    int column = 0;
    QRectF rect;
};

// A patch map file: a header line "page,row,column,x_mm,y_mm,w_mm,h_mm", then one line per patch.
struct CORVANE_SIM_EXPORT PatchMapFile
{
    static const char* header();
    // Nothing, with the line at fault, for a file that is unreadable, too large or not a patch map.
    static std::optional<QVector<PatchPlace>> read(const QString& path, QString& error);
    static std::optional<QVector<PatchPlace>> parse(const QByteArray& text, QString& error);
};

// The printer of a sheet: device values (0-1) into reflectance spectra, 36 values 380-730 nm. An
// offset press on coated paper: paper with a blue brightener lift and a little surface reflection,
// process inks that each absorb a broad third of the spectrum (their overprint a near-neutral of
// about L* 23, black alone about L* 17), inks trapping thinner on earlier ink, 15 % dot gain at mid
// tone, a Yule-Nielsen factor of 1.8; an RGB printer separates into these inks with full black.
class CORVANE_SIM_EXPORT PrinterModel
{
public:
    enum class Kind
    {
        Cmyk,
        Rgb
    };
    Kind kind = Kind::Cmyk;
    // The paper's brightener lift at 445 nm, a reflectance factor.
    double brightener = 0.05;
    // Relative print variation per patch (standard deviation), drawn from the seed in map order.
    double noise = 0;
    unsigned seed = 0;

    QVector<double> cmyk(double c, double m, double y, double k) const;
    QVector<double> rgb(double r, double g, double b) const;
};

// A printed chart as the instruments see it: per page, rows of patches, each a reflectance
// spectrum of 36 values from 380 to 730 nm.
class CORVANE_SIM_EXPORT PrintedSheet
{
public:
    using Patch = QVector<double>;
    using Page = QVector<QVector<Patch>>;

    static PrintedSheet fromSpectra(const QVector<Page>& pages);
    // The sheet a printer made of saved page images (TIFF, 8 bits, RGB or separated CMYK, in page
    // order): the device values at each mapped patch centre printed. Nothing, with a reason, when
    // a page cannot be read, does not match the printer's kind, or a patch lies off its page.
    static std::optional<PrintedSheet> fromPages(const QStringList& pages, const QVector<PatchPlace>& map,
                                                 const PrinterModel& printer, QString& error);
    int pageCount() const { return m_pages.size(); }
    int rows(int page) const;
    int columns(int page, int row) const;
    // Null for a position outside the sheet.
    const Patch* patch(int page, int row, int column) const;

private:
    QVector<Page> m_pages;
};

// The flatbed scanner of the simulated world, of known response: the D50 colour of an original as
// linear RGB of the scanner's own wide primaries, the channels mixed by a little crosstalk, each
// channel lifted by a small flare and encoded by its own tone curve, with noise on every pixel; 8
// bits a channel.
class CORVANE_SIM_EXPORT ScannerModel
{
public:
    // Noise of every pixel and channel, a standard deviation in 8-bit steps, drawn from the seed.
    double noise = 0.7;
    unsigned seed = 1;
    // How far the original lies turned on the glass, in degrees clockwise.
    double rotation = 0.7;

    // The channels (0 to 1, unclipped) of D50 XYZ (Y 1 for a perfect reflector), before the noise.
    std::array<double, 3> encode(const Xyz& d50) const;
    // What channels within 0 and 1 stand for: the inverse of encode.
    Xyz decode(const std::array<double, 3>& channels) const;
    // The linear sensor signal of D50 XYZ, and the channels that signal is encoded as.
    std::array<double, 3> sensed(const Xyz& d50) const;
    std::array<double, 3> encoded(const std::array<double, 3>& signal) const;
};

// The scanner's target of the simulated world, a reflective IT8.7/2 layout printed by the world's
// printer on its paper: a field of 12 rows of 22 patches, a 24-step grey ramp from the paper to the
// deepest black below it, and a corner mark at each corner of the field. Its reference file gives the
// D50 XYZ and Lab of every patch as the target's maker measures them; its scan is what the world's
// scanner makes of the same reflectances.
class CORVANE_SIM_EXPORT ScannedTarget
{
public:
    static constexpr int fieldRows = 12;
    static constexpr int fieldColumns = 22;
    static constexpr int rampSteps = 24;
    static constexpr int pixelsPerInch = 200;

    explicit ScannedTarget(const PrinterModel& printer = PrinterModel());
    // D50 XYZ (Y 1 for a perfect reflector) of every patch: the field row by row, then the ramp.
    const QVector<Xyz>& colours() const { return m_colours; }
    Xyz paper() const { return m_paper; }
    // The four crop points of the upright target (top left, top right, bottom left, bottom right):
    // half a patch outside the field's corners, where the corner marks point.
    static QVector<QPointF> cropPoints();
    // The reference file, CGATS text.
    QByteArray reference() const;
    // The target as the scanner sees it, turned on the glass by the scanner's rotation.
    QImage scan(const ScannerModel& scanner) const;
    // The scan as uncompressed TIFF and the reference file, each written whole or not at all; false
    // with the reason when either could not be.
    bool save(const QString& imagePath, const QString& referencePath, const ScannerModel& scanner,
              QString& error) const;
    // Where the reference of a scan saved at imagePath goes: beside it, named as the file
    // dialogs of the reflective IT8 kind look for it.
    static QString referencePathFor(const QString& imagePath);

private:
    // What lies at a point of the upright target: a patch index, or paper (-1) or mark ink (-2).
    int indexAt(QPointF point) const;

    QVector<Xyz> m_colours;
    Xyz m_paper;
    Xyz m_ink;
};

// The dial instruments ("ColorTavik", "Tintorra"): the dial chooses the measuring position.
class CORVANE_SIM_EXPORT DialUnit : public Unit
{
public:
    DialUnit(World& world, const QString& model, const QString& serialNumber);
    static bool isModel(const QString& model);
    // "WhiteTile", "Substrate", "Projector" or "Ambient"; one notice with the position, the mode
    // list and the mode.
    void turnDial(const QString& position);
    QString dialPosition() const;
    void pressButton() override;

    // A strip read fault for the next column scan: the read fails, or one patch too many or too few.
    enum class ScanFault
    {
        None,
        StripReadError,
        ExtraPatch,
        MissingPatch
    };
    void placeOnSheet(const PrintedSheet& sheet, int page);
    // Slides down ("down") or up ("up") one column with the button held: one set of every patch passed.
    void scanColumn(int column, const QString& direction);
    void setScanFault(ScanFault fault) { m_scanFault = fault; }
    // Puts the aperture on one patch for the next spot reading.
    void spot(int row, int column);

protected:
    void handle(const Command& command) override;
    bool attributeWritable(const QString& key) const override;
    void modeSet(const QString& mode) override;

private:
    void calibrate(const Command* command);
    void measure(const Command* command);
    KcMeasurementSetRef createReading(int& code);
    Reading reflectiveReading(const QVector<double>& reflectance);
    QString m_substrateMode;
    std::optional<PrintedSheet> m_sheet;
    int m_page = 0;
    int m_spotRow = -1;
    int m_spotColumn = -1;
    ScanFault m_scanFault = ScanFault::None;
};

// Readings every family makes alike.
struct CORVANE_SIM_EXPORT UnitReadings
{
    static Reading::Colour values(const QString& space, const QVector<double>& values);
    // 36 values, 380-730 nm.
    static Reading::Colour spectrum(const QVector<double>& values);
    // The room's light: "LUX", with the spectral irradiance when the unit is spectral, and "yxY".
    static Reading ambient(World& world, bool spectral);
    // The screen under the unit (or the projection): its spectral radiance and XYZ.
    static Reading screen(World& world, const Unit& unit, bool projector);
};

// Readings shared by the reflective families: a spectrum per measuring condition.
struct CORVANE_SIM_EXPORT ReflectiveReading
{
    // One measurement of a patch: one "Spectral" colour per condition, each carrying its
    // illumination and the given attributes ("Row", "Column", "x", "y").
    static Reading make(World& world, const QVector<double>& reflectance, const QStringList& conditions,
                        const QMap<QString, QString>& attributes = {}, bool obc = false);
    // The reflectance seen under a condition: optical brighteners glow under M0 and M1 only.
    static QVector<double> underCondition(const QVector<double>& reflectance, const QString& condition);
};

// The hand-held spectrophotometer ("Oculan"), both generations, told apart by "HardwareRevision".
class CORVANE_SIM_EXPORT OculanUnit : public Unit
{
public:
    OculanUnit(World& world, const QString& model, const QString& serialNumber);
    // "A"-"D" first generation, "E"-"Z" second; changes features and modes (one notice).
    void setRevision(const QString& revision);
    bool secondGeneration() const;
    // "HardwareRevision" (from a scenario) sets the revision with its features.
    void setAttribute(const QString& key, const QVariant& value) override;
    void placeOnTile(bool onTile = true) { m_onTile = onTile; }
    void placeOnSheet(const PrintedSheet& sheet, int page);
    void spot(int row, int column);
    void pressButton() override;
    void attachAmbientHead(bool attached);
    enum class ScanFault
    {
        None,
        TooFast,
        ReleasedEarly,
        ExtraColumn,
        StripReadError,
        BackwardTooEarly,
        // The scan starts on the paper one patch early: one extra reading of bare paper comes first.
        ExtraLeadingPatch
    };
    void setScanFault(ScanFault fault) { m_scanFault = fault; }
    // A unit holding a chart description of the exchange program's XML also reads the start patch
    // printed where each row begins: first on a scan to the right, last on a scan back, and ahead of
    // every spot. Stays until switched off.
    void setStartPatchReading(bool on) { m_startPatchReading = on; }
    // Slides over one row with the button held ("forward" left to right, "backward" back).
    void scanRow(int row, const QString& direction);
    QString ledState() const;

protected:
    void handle(const Command& command) override;
    bool attributeWritable(const QString& key) const override;
    void attributeWritten(const QString& key, const QString& value) override;
    int commandMilliseconds(const QString& command) const override;
    void modeSet(const QString& mode) override;

private:
    void calibrate(const Command* command);
    void measure(const Command* command);
    int measureRefusal(bool software) const;
    KcMeasurementSetRef createReading();
    Reading startPatchReading(const QStringList& conditions);
    QStringList spotConditions() const;
    void clearCalibration();
    bool m_onTile = false;
    bool m_precisionDone = false;
    std::optional<PrintedSheet> m_sheet;
    int m_page = 0;
    int m_spotRow = -1;
    int m_spotColumn = -1;
    ScanFault m_scanFault = ScanFault::None;
    bool m_startPatchReading = false;
    QString m_modeBeforeAmbient;
};

// The colorimeter ("Vistrel3"): no calibration step, built-in matrices, mode by its diffuser.
class CORVANE_SIM_EXPORT LumettoUnit : public Unit
{
public:
    struct Matrix
    {
        QString type;        // decimal text; empty: the entry has no "Type"
        QString internalKey; // empty: the entry has no "InternalKey"
    };
    LumettoUnit(World& world, const QString& model, const QString& serialNumber);
    void rotateDiffuser(bool onLens);
    // The list GetCalibrations answers; the built-in one by default.
    void setMatrices(const QVector<Matrix>& matrices) { m_matrices = matrices; }
    QVector<Matrix> matrices() const { return m_matrices; }
    // The last LED pattern asked for: config, off time, on time, repetition.
    QStringList ledState() const { return m_led; }
    // The matrix whose technology matches a kind of display.
    static QString matrixFor(Display& display);

protected:
    void handle(const Command& command) override;
    bool attributeWritable(const QString& key) const override;
    bool needsCalibration() const override { return false; }

private:
    KcMeasurementSetRef createReading();
    QVector<Matrix> m_matrices;
    QStringList m_led;
};

// The chart table ("Tablix"): an arm carrying a spectrophotometer over a sheet lying on the table.
class CORVANE_SIM_EXPORT TablixUnit : public Unit
{
public:
    TablixUnit(World& world, const QString& model, const QString& serialNumber);
    void setRevision(const QString& revision);
    // "HardwareRevision" (from a scenario) sets the revision with its features.
    void setAttribute(const QString& key, const QVariant& value) override;
    // The sheet's page lies with its top-left patch corner at offset (mm, table coordinates),
    // turned by angle degrees; patches are patchWidth x rowHeight mm.
    void placeSheet(const PrintedSheet& sheet, int page, QPointF offset, double angle, double patchWidth,
                    double rowHeight);
    void moveArm(double x, double y);
    // Puts the crosshair on a patch centre, off by errorMm to the right.
    void moveArmToPatch(int row, int column, double errorMm = 0);
    QPointF armPosition() const { return m_arm; }
    void pressArmButton();
    void setFirmware(int version) { m_firmware = version; }
    void obstructTile(bool obstructed) { m_tileObstructed = obstructed; }
    // Where a patch centre lies on the table.
    QPointF patchCentre(int row, int column) const;

protected:
    void handle(const Command& command) override;
    bool attributeWritable(const QString& key) const override;
    bool interruptRunning(const Command& command) override;

private:
    void calibrate(const Command& command);
    void scan(const Command& command);
    void scanRow(const Command& command, int row, int lastRow, QVector<QPointF> corners, int columns,
                 int lastColumns, int perSpot);
    QVector<double> reflectanceAt(QPointF point) const;
    QStringList conditions() const;
    std::optional<PrintedSheet> m_sheet;
    int m_page = 0;
    QPointF m_offset;
    double m_angle = 0;
    double m_patchWidth = 10;
    double m_rowHeight = 10;
    QPointF m_arm{283.3, 137.2};
    int m_firmware = 263;
    bool m_tileObstructed = false;
};

// What a strip-reader sheet's barcode and marks tell besides its rows and columns (mm).
struct ScandorLayout
{
    double width = 210, patchWidth = 6, patchHeight = 6, largeBarWidth = 200, largeBarHeight = 4,
           markerDistance = 3, distanceToBarcode = 5, distanceToFirstField = 2, distanceToFirstLineY = 10,
           distanceToLargeBar = 8;
};

// The strip reader ("NqScandor"), four models by "IsXl" and "AvailableIlluminations".
class CORVANE_SIM_EXPORT ScandorUnit : public Unit
{
public:
    using Layout = ScandorLayout;
    ScandorUnit(World& world, const QString& model, const QString& serialNumber);
    void setModel(bool xl, bool m1);
    // Empty barcode text: the sheet has no readable barcode.
    void insertSheet(const PrintedSheet& sheet, int page, const QString& barcodeText,
                     const ScandorLayout& layout = ScandorLayout());
    void removeSheet();
    // False once the sheet's page was read through and came out.
    bool holdsSheet() const { return m_sheet.has_value(); }

protected:
    void handle(const Command& command) override;
    bool attributeWritable(const QString& key) const override;
    bool interruptRunning(const Command& command) override;
    bool needsCalibration() const override { return false; }

private:
    void prescan(const Command& command);
    void scan(const Command& command);
    void scanPair(const Command& command, int pass, int firstRow);
    QStringList passes() const;
    std::optional<PrintedSheet> m_sheet;
    int m_page = 0;
    QString m_barcode;
    Layout m_layout;
};

// One display as the instruments see it.
class CORVANE_SIM_EXPORT Display
{
public:
    // The emitters behind the channels; each channel's spectrum is a mix of its kind's shapes that
    // hits the primaries exactly.
    enum class SpectralKind
    {
        WhiteLed,
        Ccfl,
        RgbLed,
        Oled,
        ProjectorLamp
    };
    // A video-card table: 256 entries 0..1 per channel.
    using Table = std::array<QVector<double>, 3>;

    Display();
    void setSpectralKind(SpectralKind kind);
    void setPrimaries(QPointF red, QPointF green, QPointF blue);
    void setWhite(QPointF xy, double luminance);
    void setGamma(double gamma);
    void setSrgbToneCurve();
    // Per-channel tone curves as tables over 0..1 (1024 points in practice), interpolated.
    void setToneCurveTables(const Table& curves);
    void setBlack(const Xyz& black);
    // Luminance factors on a 5 x 5 grid over the screen, row by row from the top left; bilinear.
    void setNonUniformity(const std::array<double, 25>& grid);
    void setReflectance(double reflectance);
    void setProjector(bool projector);
    bool projector() const { return m_projector; }
    SpectralKind spectralKind() const { return m_kind; }
    QPointF whiteChromaticity() const { return m_white; }
    double whiteLuminance() const { return m_luminance; }
    double reflectance() const { return m_reflectance; }

    // A monitor's own electronics between the video-card table and the panel (its internal
    // tables, contrast and backlight): the three channels' drive (0..1) and a luminance factor.
    struct MonitorStage
    {
        std::array<double, 3> drive;
        double luminance;
    };
    using MonitorElectronics = std::function<MonitorStage(const std::array<double, 3>& signal)>;
    void setMonitorElectronics(MonitorElectronics electronics) { m_electronics = std::move(electronics); }

    // The light leaving the screen at a position (0..1 across the screen) for a painted colour seen
    // through the video-card table, the room's reflected light included, without noise.
    Light emitted(QColor painted, QPointF position, const Table& videoCardTable, const Light& flare) const;

private:
    double toneCurve(int channel, double value) const;
    static double tableValue(const QVector<double>& table, double value);
    double uniformity(QPointF position) const;
    void update();

    SpectralKind m_kind = SpectralKind::WhiteLed;
    QPointF m_primaries[3];
    QPointF m_white;
    double m_luminance = 160;
    double m_gamma = 2.2;
    bool m_srgbCurve = true;
    Table m_toneTables;
    Xyz m_black;
    bool m_blackSet = false;
    std::array<double, 25> m_uniformity;
    double m_reflectance = 0.01;
    bool m_projector = false;
    std::array<QVector<double>, 3> m_channels;
    MonitorElectronics m_electronics;
    QVector<double> m_blackSpectrum;
};

// The room's light.
class CORVANE_SIM_EXPORT Room
{
public:
    void setIlluminance(double lux) { m_lux = lux; }
    double illuminance() const { return m_lux; }
    // A correlated colour temperature on the CIE daylight locus (4000 K to 25000 K).
    bool setDaylight(double cct);
    void setChromaticity(QPointF xy) { m_xy = xy; }
    QPointF chromaticity() const { return m_xy; }
    // The light falling on a surface: daylight of the room's chromaticity at its illuminance.
    Light irradiance() const;
    // The light a diffuse surface of this reflectance sends back: irradiance * reflectance / pi.
    Light reflected(double reflectance) const;

private:
    double m_lux = 250;
    QPointF m_xy{0.3457, 0.3585};
};

// A reflective sample under the dial in its surface position: reflectance factors 380-730 nm.
struct Sample
{
    QVector<double> reflectance = QVector<double>(36, 0.9);
};

// A device on the simulated USB bus, as the plug-in host and the colorimeter library see it.
struct UsbDevice
{
    int vendor = 0;
    int product = 0;
    QString deviceClass;
    QString serial;
    QString path; // "sim:usb/<vendor>:<product>/<serial>", vendor and product as four hex digits
    bool ambientDiffuser = true;
    int display = 0;
    QPoint screenPoint;
    bool placedOnScreen = false;
};

// What a plug-in started inside this process answered at its start.
struct InProcessPlugin
{
    int startCode = 0;
    QString error; // why the plug-in could not be loaded, empty when it was
};

class CORVANE_SIM_EXPORT World
{
public:
    using UsbListener = std::function<void(const UsbDevice& device, bool plugged)>;

    using ScreenSource = std::function<QColor(int display, QPoint globalPoint)>;

    static World& instance();
    // A fresh world: every unit gone without notices, pending events dropped, random streams seeded.
    void reset(unsigned seed);
    void setTimeScale(double scale) { m_timeScale = scale; }
    double timeScale() const { return m_timeScale; }
    // Runs the event loop until no event is pending or scheduled.
    void settle();
    Display& display(int id);
    Room& room() { return m_room; }
    Sample& sample() { return m_sample; }
    Unit* plug(const QString& model, const PlugOptions& options = PlugOptions());
    std::vector<Unit*> units() const;
    void setScreenSource(ScreenSource source) { m_screenSource = std::move(source); }
    // Applies a JSON scenario (time scale, room, displays, units with their faults); a file that
    // is not valid, not the user's own or writable by others changes nothing and gives a reason.
    bool loadScenario(const QString& path, QString* error = nullptr);
    // The last scenario refused, as "<path>: <reason>"; empty once a scenario is applied. The program's
    // start shows it, since a refused scenario silently falls back to the default instrument.
    QString refusedScenario() const { return m_refusedScenario; }

    // What a unit placed on a screen reads there, noise included.
    Light measureScreen(const Unit& unit, bool projector);
    Light measureScreenAt(int display, QPoint point, bool placed);

    // The simulated USB bus: arrivals and removals reach every listener at once, in plugging order.
    UsbDevice* plugUsb(int vendor, int product, const QString& deviceClass, const QString& serial);
    void unplugUsb(const QString& path);
    std::vector<UsbDevice*> usbDevices() const;
    UsbDevice* usbDevice(const QString& path) const;
    int addUsbListener(UsbListener listener);
    void removeUsbListener(int id);
    // Starts a plug-in process per matching USB device through the host program, from the manifests
    // in the folder; the program's own centre does this at start from its "plugins" folder.
    bool startPluginHost(const QString& pluginFolder, const QString& hostProgram);
    // Stops every plug-in process through its channel, ending any that do not go by their process id.
    static void stopPluginHost();
    // The exit status of the last plug-in process of that instrument, -1 while none has ended.
    static int pluginExitStatus(const QString& hardwarePath);
    // Loads a plug-in into this process and starts it without a run loop of its own, so that the
    // caller's event loop runs it; its device meets this process's centre directly.
    static InProcessPlugin runPluginInProcess(const QString& pluginPath, const QString& hardwarePath);
    // Sends a command as if another client process had sent it.
    static KcReceiptRef sendCommandAsProcess(KcDeviceRef device, KcDeviceCommandRef command, int processId);
    double luminanceNoise();
    int scaled(int milliseconds) const;
    void timerStarted() { ++m_timers; }
    void timerEnded() { --m_timers; }
    unsigned long generation() const { return m_generation; }

private:
    World();
    QColor paintedColour(int display, QPoint point) const;
    int displayForProjector();

    double m_timeScale = 1;
    int m_timers = 0;
    unsigned long m_generation = 0;
    std::map<int, std::unique_ptr<Display>> m_displays;
    Room m_room;
    Sample m_sample;
    std::vector<std::unique_ptr<Unit>> m_units;
    ScreenSource m_screenSource;
    std::mt19937 m_random;
    int m_nextSerial = 10432;
    std::vector<std::unique_ptr<UsbDevice>> m_usbDevices;
    std::map<int, UsbListener> m_usbListeners;
    int m_nextUsbListener = 1;
    QString m_refusedScenario;
};

} // namespace CorvaneSim
