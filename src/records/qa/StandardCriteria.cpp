/*
 * Keeps tolerances by id and owns them: they are deleted on replacement or with the object. A
 * tolerance must therefore not be added under two ids.
 */
#include "records/qa/StandardCriteria.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/qa/Tolerance.h"
#include "services/Customization.h"

StandardCriteria::~StandardCriteria()
{
    qDeleteAll(m_tolerances);
}

void StandardCriteria::addTolerance(int id, Tolerance* tolerance)
{
    // Adding the same object again under its id must not delete it. Pointers from getTolerance end
    // with a replacement.
    Tolerance* previous = m_tolerances.value(id, nullptr);
    if (previous && previous != tolerance)
        delete previous;
    m_tolerances.insert(id, tolerance);
}

Tolerance* StandardCriteria::getTolerance(int id) const
{
    return m_tolerances.value(id, nullptr);
}

void StandardCriteria::setTolerance(int id, double tolerance)
{
    // Changes the limit of a tolerance already held; an unknown id is logged and creates nothing.
    Tolerance* held = m_tolerances.value(id, nullptr);
    if (!held) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("StandardCriteria::setTolerance(): unknown tolerance %1.").arg(id));
        return;
    }
    held->setTolerance(tolerance);
}
