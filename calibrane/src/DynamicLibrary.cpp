#include "DynamicLibrary.h"

#include "Logger.h"

#include <QDebug>
#include <QLibrary>

namespace calibrane {

namespace {

// A loaded library stays loaded while the process lives, for the functions
// handed out of it; the table is never destroyed, so at exit it still holds
// them rather than dropping them one by one after the log is gone.
QMap<QString, DynamicLibrary*>& registry()
{
    static auto* libraries = new QMap<QString, DynamicLibrary*>;
    return *libraries;
}

} // namespace

DynamicLibrary::~DynamicLibrary()
{
    if (m_library && m_library->isLoaded() && !m_library->unload()) {
        Logger::instance()->error(CAL_LOCATION, QString("Library unload(%1) failed.").arg(m_path));
    }
}

DynamicLibrary* DynamicLibrary::load(const QString& path)
{
    if (DynamicLibrary* known = registry().value(path)) {
        return known;
    }
    auto* library = new DynamicLibrary();
    if (!library->open(path)) {
        Logger::instance()->error(CAL_LOCATION, QString("Failed to load library '%1'.").arg(path));
        delete library;
        return nullptr;
    }
    registry().insert(path, library);
    return library;
}

void DynamicLibrary::unload(const QString& path)
{
    delete registry().take(path);
}

void DynamicLibrary::unloadAll()
{
    qDeleteAll(registry());
    registry().clear();
}

bool DynamicLibrary::open(const QString& path)
{
    Logger::instance()->message(QString("Loading library %1...").arg(path));
    m_library = std::make_unique<QLibrary>(path);
    if (!m_library->load()) {
        Logger::instance()->error(CAL_LOCATION, QString("Library load(%1) failed.").arg(path));
        m_library.reset();
        return false;
    }
    m_path = path;
    return true;
}

void* DynamicLibrary::resolve(const QString& name)
{
    if (void* cached = m_functions.value(name)) {
        return cached;
    }
    void* address = reinterpret_cast<void*>(m_library->resolve(name.toLatin1().constData()));
    if (!address) {
        qDebug() << "loadFunction(" << name << ") FAILED.";
        return nullptr;
    }
    m_functions.insert(name, address);
    return address;
}

} // namespace calibrane
