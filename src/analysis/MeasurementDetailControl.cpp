/*
 * Builds the detail model from the data sets and connects it to the view, directly or through the
 * proxy chain. Each successful setMeasurements makes a new model, swaps it in and deletes the old
 * one last. The show functions pass their setting to the current model through change, which then
 * sets the current cell again. A setting made before there is a model is dropped, and this class
 * hands none on to a later model.
 */
#include "analysis/MeasurementDetailControl.h"

#include "analysis/AnnotationData.h"
#include "analysis/MeasurementDetailDelegate.h"
#include "analysis/MeasurementDetailModel.h"
#include "analysis/PatchMetaType.h"

#include <QEvent>
#include <QFontMetrics>
#include <QSortFilterProxyModel>

using namespace KcCT;

MeasurementDetailControl::MeasurementDetailControl(QWidget* parent)
    : QTreeView(parent), m_delegate(new MeasurementDetailDelegate(this))
{
    setObjectName(QStringLiteral("_measurementDetailControl"));
    setRootIsDecorated(false);
    setItemDelegate(m_delegate);
}

MeasurementDetailControl::~MeasurementDetailControl()
{
    // The view lets go of the proxies and the model before they are deleted. Proxies given to
    // addProxyModel are owned here.
    setModel(nullptr);
    while (!m_proxies.isEmpty())
        delete m_proxies.takeFirst();
    delete m_model;
}

void MeasurementDetailControl::installModel(bool throughProxies)
{
    if (!throughProxies || m_proxies.isEmpty()) {
        setModel(m_model);
        return;
    }
    // With P0, P1 and P2 in order of adding, data runs from the model through P2, P1 and P0 to the
    // view, so the proxy added first filters last.
    m_proxies.last()->setSourceModel(m_model);
    for (int i = m_proxies.size() - 2; i >= 0; --i)
        m_proxies.at(i)->setSourceModel(m_proxies.at(i + 1));
    setModel(m_proxies.first());
}

bool MeasurementDetailControl::setMeasurements(const QList<PatchList_t>& dataSets)
{
    if (dataSets.isEmpty())
        return false;
    const int length = dataSets.first().size();
    for (const PatchList_t& list : dataSets) {
        if (list.size() != length)
            return false;
    }
    MeasurementDetailModel* old = m_model;
    // The view is put straight on the old model, so the proxies can be moved to the new one
    // without the view seeing a half-connected chain.
    if (old)
        installModel(false);
    m_model = new MeasurementDetailModel(dataSets, nullptr);
    updateHeaderHeight();
    // Row i holds patch i of each data set, one cell per set; the view is attached only after all
    // rows are in.
    for (int i = 0; i < length; ++i) {
        QList<QStandardItem*> row;
        for (const PatchList_t& list : dataSets) {
            auto* cell = new QStandardItem;
            cell->setData(QVariant::fromValue(list.at(i)), Qt::DisplayRole);
            cell->setData(QVariant::fromValue(new AnnotationData), Qt::UserRole + 1);
            cell->setData(QVariant::fromValue(new Patch(list.at(i))), Qt::UserRole + 2);
            cell->setEditable(false);
            row.append(cell);
        }
        m_model->appendRow(row);
    }
    m_model->setColumnCount(2);
    m_model->setDeltaESizes();
    installModel(true);
    // This has to come after installModel, which moves both the view and the proxies off the old
    // model.
    delete old;
    return true;
}

template <class Change> void MeasurementDetailControl::change(Change&& body)
{
    if (!m_model)
        return;
    body(*m_model);
    keepCurrentIndex();
}

void MeasurementDetailControl::setDeviceColorMode(int kind)
{
    change([kind](MeasurementDetailModel& m) { m.setDeviceColorMode(kind); });
}

void MeasurementDetailControl::showDeviceColor(bool show)
{
    change([show](MeasurementDetailModel& m) { m.showDeviceColor(show); });
}

void MeasurementDetailControl::showXYZ(bool show)
{
    change([show](MeasurementDetailModel& m) { m.showXYZ(show); });
}

void MeasurementDetailControl::showYxy(bool show)
{
    change([show](MeasurementDetailModel& m) { m.showYxy(show); });
}

void MeasurementDetailControl::showLab(bool show)
{
    change([show](MeasurementDetailModel& m) { m.showLab(show); });
}

void MeasurementDetailControl::showSpectral(bool show)
{
    change([show](MeasurementDetailModel& m) { m.showSpectral(show); });
}

void MeasurementDetailControl::showDeltaE(eDeltaEType type, bool show, DataAnalysisModel* model)
{
    change([=](MeasurementDetailModel& m) { m.showDeltaE(type, show, model); });
}

void MeasurementDetailControl::showDeltaH(bool show, DataAnalysisModel* model)
{
    change([=](MeasurementDetailModel& m) { m.showDeltaH(show, model); });
}

int MeasurementDetailControl::addProxyModel(QSortFilterProxyModel* proxy)
{
    // The proxy takes effect at the next successful setMeasurements, which rebuilds the chain; the
    // return value is the new proxy count.
    m_proxies.append(proxy);
    return m_proxies.size();
}

bool MeasurementDetailControl::event(QEvent* event)
{
    // A font change is consumed here and does not reach QTreeView::event.
    if (event->type() == QEvent::FontChange) {
        updateHeaderHeight();
        return true;
    }
    return QTreeView::event(event);
}

void MeasurementDetailControl::updateHeaderHeight()
{
    if (m_model)
        m_model->setHeaderHeight(QFontMetrics(font()).height());
}

void MeasurementDetailControl::keepCurrentIndex()
{
    const QModelIndex current = currentIndex();
    if (current.isValid())
        setCurrentIndex(current);
}
