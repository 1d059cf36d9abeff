/*
 * Builds the column groups of a measurement table from the first patch of the first data set and
 * answers the view's requests for cells and headers. setupColumns creates the mappers, and the
 * show methods add a group's columns and mark its mapper visible. data and headerData both turn a
 * column number back into a mapper through groupOfColumn, so the order of m_groups and the visible
 * flags decide what a column means. showDeltaE and showDeltaH hand the DataAnalysisModel to their
 * mapper before they ask it for results.
 */
#include "analysis/MeasurementDetailModel.h"

#include "analysis/AnalysisLog.h"
#include "analysis/AnnotationData.h"
#include "analysis/CmyknDataMapper.h"
#include "analysis/DeltaE2000DataMapper.h"
#include "analysis/DeltaE76DataMapper.h"
#include "analysis/DeltaE94DataMapper.h"
#include "analysis/DeltaECMCDataMapper.h"
#include "analysis/DeltaHDataMapper.h"
#include "analysis/LabDataMapper.h"
#include "analysis/PatchMetaType.h"
#include "analysis/RgbDataMapper.h"
#include "analysis/SpectralDataMapper.h"
#include "analysis/XyzDataMapper.h"
#include "analysis/YxyDataMapper.h"
#include "colour/ColorValue.h"
#include "colour/SpectralColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"

#include <QSize>

#include <cmath>

using namespace KcCT;

namespace {

// Both roles hold pointers on the cells of columns 0 and 1. data() passes on the annotation but
// answers nothing for the patch pointer, which is reached through patchForIndex.
constexpr int kPatchPointerRole = Qt::UserRole + 2;
constexpr int kAnnotationRole = Qt::UserRole + 1;

// Built before any translation is loaded, so the report writer's headings stay as written.
const QStringList& deltaELabels()
{
    // setupColumns picks these by index, so the order must stay 2000, 94, CMC, 76.
    static const QStringList labels = {QStringLiteral("DeltaE(2000)"), QStringLiteral("DeltaE(94)"),
                                       QStringLiteral("DeltaE(CMC)"), QStringLiteral("DeltaE(76)")};
    return labels;
}

// Bounds the header when a tiny interval would otherwise ask for a huge number of labels.
constexpr int kMaxSpectralLabels = 4096;

// Uses the first measurement that has a spectrum and ignores the rest. If none has one the list
// stays empty, and setupColumns then leaves out the spectral group.
QStringList spectralLabels(const Patch& first)
{
    QStringList labels;
    for (const MeasuredColorValue* measured : first.measurements()) {
        ColorValue* value = nullptr;
        if (!measured->getColorValue(12, value))
            continue;
        // One label a sample, counted rather than stepped through as whole wavelengths: a step
        // below 1 nm would never pass the range's end.
        const SpectralRange& range = static_cast<SpectralColorValue*>(value)->range();
        // An interval of zero or less gives no labels. For a range of 380 to 730 in steps of 10, i
        // runs from 0 to 35 and gives 36 labels; i = 36 would be 740, past the end.
        for (int i = 0; i < kMaxSpectralLabels && range.interval > 0.0; ++i) {
            const double wavelength = range.start + i * range.interval;
            if (wavelength > range.end)
                break;
            labels.append(QStringLiteral(" %1 nm").arg(wavelength));
        }
        break;
    }
    return labels;
}

} // namespace

MeasurementDetailModel::MeasurementDetailModel(const QList<PatchList_t>& dataSets, QObject* parent)
    : QStandardItemModel(parent)
{
    registerPatchMetaTypes();
    const bool hasFirst = !dataSets.isEmpty() && !dataSets.first().isEmpty();
    // With no data set, or an empty first one, the null patch leaves just the colour and hue
    // difference groups.
    setupColumns(hasFirst ? &dataSets.first().first() : nullptr);
    // At this signal the items still exist, so their pointers can be read; after the removal they
    // would be lost. Rows under a valid parent are passed over because freeCellData looks cells up
    // by top-level row.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid())
                    freeCellData(first, last);
            });
}

// The base class destroys the items after this body, so the pointers they carry have to be freed
// here. In an empty model the last row is -1 and the loop does not run.
MeasurementDetailModel::~MeasurementDetailModel()
{
    freeCellData(0, rowCount() - 1);
    qDeleteAll(m_groups);
}

// Leaves the deleted pointers in the cells, so it may be called just for rows that are about to
// go.
void MeasurementDetailModel::freeCellData(int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < 2; ++column) {
            QStandardItem* cell = item(row, column);
            if (!cell)
                continue;
            // A role that was not set reads as a null pointer, and deleting null does nothing, so
            // cells without a copy or annotation need no test.
            delete cell->data(kPatchPointerRole).value<Patch*>();
            delete cell->data(kAnnotationRole).value<AnnotationData*>();
        }
    }
}

void MeasurementDetailModel::append(Group kind, DetailDataMapper* mapper)
{
    // The size before the append is the index the mapper is about to get. The order of the append
    // calls is also the order of the columns on screen, which differs from the enum: kXyz comes
    // before kYxy.
    m_positions[kind] = m_groups.size();
    m_groups.append(mapper);
}

void MeasurementDetailModel::setupColumns(const Patch* first)
{
    m_deviceChannels = 0;
    // -1 marks a group as absent until append gives it a place; group() relies on it.
    std::fill(std::begin(m_positions), std::end(m_positions), -1);
    append(kDeltaE2000Group, new DeltaE2000DataMapper(false, deltaELabels().at(0), this));
    append(kDeltaE94Group, new DeltaE94DataMapper(false, deltaELabels().at(1), this));
    append(kDeltaECMCGroup, new DeltaECMCDataMapper(false, deltaELabels().at(2), this));
    append(kDeltaE76Group, new DeltaE76DataMapper(false, deltaELabels().at(3), this));
    append(kDeltaH, new DeltaHDataMapper(false, this));
    ColorValue* target = nullptr;
    if (first && first->firstTargetColor(target)) {
        // Three coordinates select RGB, four to eight select CMYK with extra inks. For other
        // counts m_deviceKind keeps its value of 0, and showDeviceColor then does nothing.
        const int n = target->coordinates().size();
        if (n == 3) {
            m_deviceKind = 2;
        } else if (n >= 4 && n <= 8) {
            m_deviceChannels = n;
            m_deviceKind = 1;
        }
        const QStringList cmykLabels = {QStringLiteral(" C"),  QStringLiteral(" M"),  QStringLiteral(" Y"),
                                        QStringLiteral(" K"),  QStringLiteral(" +1"), QStringLiteral(" +2"),
                                        QStringLiteral(" +3"), QStringLiteral(" +4")};
        auto* cmyk = new CmyknDataMapper(false, m_deviceChannels);
        // Cuts the labels to the channel count: six channels keep C, M, Y, K, +1 and +2, and an
        // RGB target, whose count stays 0, keeps none.
        cmyk->setLabels(cmykLabels.mid(0, m_deviceChannels));
        append(kCmykn, cmyk);
        append(kRgb, new RgbDataMapper(false, 3,
                                       {QStringLiteral(" R"), QStringLiteral(" G"), QStringLiteral(" B")}));
    }
    // A patch with a target but no measurement gets the device groups and none of the measured
    // ones.
    if (first && !first->measurements().isEmpty()) {
        append(kXyz, new XyzDataMapper(false, 3,
                                       {QStringLiteral(" X"), QStringLiteral(" Y"), QStringLiteral(" Z")}));
        append(kYxy, new YxyDataMapper(false, 3,
                                       {QStringLiteral(" Y"), QStringLiteral(" x"), QStringLiteral(" y")}));
        append(kLab, new LabDataMapper(
                         false, 3, {QStringLiteral(" L*"), QStringLiteral(" a*"), QStringLiteral(" b*")}));
        const QStringList labels = spectralLabels(*first);
        if (!labels.isEmpty())
            append(kSpectral, new SpectralDataMapper(false, 36, labels));
    }
    m_fixedLabels = QStringList{QStringLiteral(" ID"), QStringLiteral(" ")};
    m_headerHeight = 24;
}

DetailDataMapper* MeasurementDetailModel::group(Group kind) const
{
    const int position = m_positions[kind];
    return position >= 0 ? m_groups.at(position) : nullptr;
}

void MeasurementDetailModel::showDeviceColor(bool show)
{
    if (m_deviceKind == 1)
        setGroupVisible(show, group(kCmykn));
    else if (m_deviceKind == 2)
        setGroupVisible(show, group(kRgb));
}

// Does nothing for a null group or an unchanged state; a second call with the same value would
// otherwise add or remove the columns twice.
void MeasurementDetailModel::setGroupVisible(bool show, DetailDataMapper* group)
{
    if (!group || group->isVisible() == show)
        return;
    const int count = group->columnCount();
    // The model grows before the group becomes visible and shrinks after it is hidden. While the
    // views react to the column signals, the visible groups therefore do not claim more columns
    // than the model has.
    if (show) {
        setColumnCount(columnCount() + count);
        group->setVisible(true);
    } else {
        group->setVisible(false);
        setColumnCount(columnCount() - count);
    }
}

// Walks the visible groups and moves the offset past each. With visible groups of 1, 3 and 3
// columns, column 7 fails at offsets 2 and 3 and matches at offset 6, giving coordinate 1 of the
// third group. A column below 2 would give a negative coordinate, so callers deal with those
// first.
DetailDataMapper* MeasurementDetailModel::groupOfColumn(int column, int& coordinate) const
{
    int offset = 2;
    for (DetailDataMapper* group : m_groups) {
        if (!group->isVisible())
            continue;
        if (column - offset < group->columnCount()) {
            coordinate = column - offset;
            return group;
        }
        offset += group->columnCount();
    }
    return nullptr;
}

Patch* MeasurementDetailModel::patchForIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    const QStandardItem* cell = item(index.row(), index.column());
    return cell ? cell->data(kPatchPointerRole).value<Patch*>() : nullptr;
}

QVariant MeasurementDetailModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Qt::UserRole returns the patch stored under the display role, which a plain display request
    // replaces with a number.
    if (role == Qt::UserRole || role == kAnnotationRole) {
        const QStandardItem* cell = item(index.row(), index.column());
        if (!cell)
            return {};
        return role == Qt::UserRole ? cell->data(Qt::DisplayRole) : cell->data(kAnnotationRole);
    }
    if (role != Qt::DisplayRole || !item(index.row(), 0))
        return {};
    const int row = index.row();
    const int column = index.column();
    // The mappers' result() takes a non-const model, while this override has to be const.
    auto* self = const_cast<MeasurementDetailModel*>(this);
    if (column == 0)
        return row + 1;
    if (column == 1)
        return {};
    if (column == 2) {
        DetailDataMapper* current = getDeltaE(m_currentDeltaE);
        return current && current->isResultMapper() ? QVariant(current->result(row, self)) : QVariant();
    }
    int coordinate = 0;
    DetailDataMapper* group = groupOfColumn(column, coordinate);
    if (!group)
        return {};
    if (group->isResultMapper())
        return group->result(row, self);
    // The cell's own copy keeps what a conversion derives, so each value is converted once.
    if (Patch* held = patchForIndex(this->index(row, 0)))
        return group->value(coordinate, *held);
    // Without a pointer the patch stored by value is unpacked into a temporary, and what is
    // derived on it is lost after the call.
    return group->value(coordinate, item(row, 0)->data(Qt::DisplayRole).value<Patch>());
}

QVariant MeasurementDetailModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::SizeHintRole)
        return QSize(50, m_headerHeight);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QStandardItemModel::headerData(section, orientation, role);
    if (section == 0 || section == 1)
        return m_fixedLabels.value(section);
    int coordinate = 0;
    DetailDataMapper* group = groupOfColumn(section, coordinate);
    return group ? QVariant(group->label(coordinate))
                 : QStandardItemModel::headerData(section, orientation, role);
}

DetailDataMapper* MeasurementDetailModel::getDeltaE(eDeltaEType type) const
{
    Group kind;
    switch (type) {
    case kDeltaE76:
        kind = kDeltaE76Group;
        break;
    case kDeltaECMC:
        kind = kDeltaECMCGroup;
        break;
    case kDeltaE94:
        kind = kDeltaE94Group;
        break;
    case kDeltaE2000:
        kind = kDeltaE2000Group;
        break;
    default:
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("MeasurementDetailModel::getDeltaE: type not yet implemented."));
        return nullptr;
    }
    // group() returns null for a kind that was not appended, so callers have to test the result.
    DetailDataMapper* found = group(kind);
    if (!found)
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("MeasurementDetailModel::getDeltaE: type not mapped."));
    return found;
}

// Tells the difference mappers the present row count, so it belongs after a change in the number
// of rows. A mapper that is null or of another class fails the cast and is skipped.
void MeasurementDetailModel::setDeltaESizes()
{
    const int n = rowCount();
    for (eDeltaEType type : {kDeltaE2000, kDeltaE94, kDeltaECMC, kDeltaE76}) {
        if (auto* mapper = dynamic_cast<AbstractDeltaEDataMapper*>(getDeltaE(type)))
            mapper->setSize(n);
    }
    if (auto* hue = dynamic_cast<DeltaHDataMapper*>(group(kDeltaH)))
        hue->setSize(n);
}

// Asks for each row's result and drops the return value; the work is done before the columns
// appear.
void MeasurementDetailModel::computeInAdvance(DetailDataMapper* group)
{
    for (int row = 0; row < rowCount(); ++row)
        group->result(row, this);
}

void MeasurementDetailModel::showDeltaE(eDeltaEType type, bool show, DataAnalysisModel* model)
{
    DetailDataMapper* found = getDeltaE(type);
    if (!found)
        return;
    if (show) {
        // The model must be set before computeInAdvance, which asks for results at once.
        found->setDataAnalysisModel(model);
        computeInAdvance(found);
        m_currentDeltaE = type;
    }
    setGroupVisible(show, found);
}

void MeasurementDetailModel::showDeltaH(bool show, DataAnalysisModel* model)
{
    DetailDataMapper* hue = group(kDeltaH);
    if (!hue)
        return;
    hue->setDataAnalysisModel(model);
    if (show)
        computeInAdvance(hue);
    setGroupVisible(show, hue);
}
