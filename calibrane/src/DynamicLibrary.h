#pragma once

#include <QMap>
#include <QString>

#include <memory>

class QLibrary;

namespace calibrane {

// A library loaded at run time, kept in a process-wide registry by path,
// with the addresses resolved from it.
class DynamicLibrary
{
public:
    virtual ~DynamicLibrary();

    static DynamicLibrary* load(const QString& path);
    static void unload(const QString& path);
    static void unloadAll();

    template <class Function> bool loadFunction(const QString& name, Function& function)
    {
        void* address = resolve(name);
        function = reinterpret_cast<Function>(address);
        return address != nullptr;
    }

private:
    DynamicLibrary() = default;
    bool open(const QString& path);
    void* resolve(const QString& name);

    std::unique_ptr<QLibrary> m_library;
    QString m_path;
    QMap<QString, void*> m_functions;
};

} // namespace calibrane
