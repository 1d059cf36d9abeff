#pragma once

#include "core/Object.h"

#include "os/PrinterList.h"

#include <QString>
#include <QVector>

namespace quarzel::printers {

// The system's print queues as they stood when the finder was made; every query of one
// finder answers from that snapshot, so an enumeration sees one consistent list.
class PrinterFinder : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("pfnd");

    PrinterFinder();

    int count() const { return m_printers.size(); }
    // Fails with PR_OUT_OF_RANGE outside 0 to count - 1.
    const os::PrinterList::Printer& at(int index) const;
    // Fails with PR_ID_NOT_FOUND for a name the snapshot lacks.
    const os::PrinterList::Printer& named(const QString& name) const;

    // Fails with PR_NOT_PRESENT where the queue gives none.
    QString driverName(const QString& name) const;
    QString hostName(const QString& name) const;
    // A numeric address only: the host when the device names it by address.
    QString ipAddress(const QString& name) const;

private:
    QVector<os::PrinterList::Printer> m_printers;
};

} // namespace quarzel::printers
