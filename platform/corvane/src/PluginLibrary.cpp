// A plug-in's properties: the JSON manifest beside the plug-in file, read strictly and kept as
// library values.
#include "OutsideJson.h"
#include "PluginProcess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace corvane;

struct __KcLibrary : corvane::ExtensionObject
{
    __KcLibrary() : ExtensionObject("KcLibraryRef", corvane::destroyExtension<__KcLibrary>) {}
    Ref<__KcDictionary> properties;
};

namespace {

// Manifests are small; anything larger is not one.
constexpr qint64 kMaxManifestBytes = 1 << 20;

ObjectRef fromJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return ObjectRef(const_cast<__KcNumber*>(KcNumberCreateWithBool(value.toBool())));
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (isWholeInt64(number))
            return ObjectRef(const_cast<__KcNumber*>(KcNumberCreateWithInt(static_cast<int64_t>(number))));
        return ObjectRef(const_cast<__KcNumber*>(KcNumberCreateWithDouble(number)));
    }
    case QJsonValue::String:
        return ObjectRef(makeString(value.toString().toStdString()).take());
    case QJsonValue::Array: {
        Ref<__KcArray> array(new __KcArray);
        for (const QJsonValue& entry : value.toArray())
            if (ObjectRef converted = fromJson(entry))
                array->values.push_back(converted);
        return ObjectRef(array.take());
    }
    case QJsonValue::Object: {
        Ref<__KcDictionary> dictionary(new __KcDictionary);
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (ObjectRef converted = fromJson(it.value()))
                dictionary->set(it.key().toStdString(), converted.get());
        return ObjectRef(dictionary.take());
    }
    default:
        return {};
    }
}

} // namespace

extern "C" {

KcLibraryRef KcLibraryCreate(KcStringRef pluginPath)
{
    auto* path = as<__KcString>(pluginPath, Kind::String);
    if (!path) {
        logBadArgument(__func__);
        return nullptr;
    }
    QFile file(QString::fromStdString(path->view()) + QStringLiteral(".json"));
    auto* library = new __KcLibrary;
    library->properties = Ref<__KcDictionary>(new __KcDictionary);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxManifestBytes) {
        KcLogWithLevel(kKcLogError, "the plug-in manifest %s cannot be read\n",
                       file.fileName().toUtf8().constData());
        return library;
    }
    QString error;
    const QJsonDocument document = parseOutsideJson(file.readAll(), error);
    if (!document.isObject()) {
        KcLogWithLevel(kKcLogError, "the plug-in manifest %s is not a JSON object%s%s\n",
                       file.fileName().toUtf8().constData(), error.isEmpty() ? "" : ": ",
                       error.toUtf8().constData());
        return library;
    }
    ObjectRef properties = fromJson(document.object());
    library->properties = Ref<__KcDictionary>(static_cast<__KcDictionary*>(properties.take()));
    return library;
}

KcTypeRef KcLibraryCopyPropertyForKey(KcLibraryRef library, KcStringRef key)
{
    auto* source = static_cast<const __KcLibrary*>(__KcDynamicCastHelper(library, "KcLibraryRef"));
    auto* name = as<__KcString>(key, Kind::String);
    if (!source || !name) {
        logBadArgument(__func__);
        return nullptr;
    }
    Object* value = source->properties->find(name->view());
    return value ? KcRetain(value) : nullptr;
}

} // extern "C"
