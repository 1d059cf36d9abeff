/*
 * Supplies the page-model factory with ways to make the printer records and the page model, and
 * builds the page from them. registerModels has to run before makePage, because the model is made
 * by the factory from the registered records. The chart and the profile settings are given the
 * same extra-ink record, so a change to it reaches both. Ownership of the model passes to the
 * page.
 */
#include "printer/profilepage/PrinterProfilePageSet.h"

#include "printer/profilepage/PrinterIccProfileModel.h"
#include "printer/profilepage/PrinterIccProfileView.h"
#include "printer/profilepage/RecordHolder.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "workflow/ModelFactory.h"

namespace {

using F = ModelFactory;

// Finds a record kept in a RecordHolder. The holder has no Q_OBJECT macro, so qobject_cast cannot
// identify it and dynamic_cast is used. The pointer leads into the holder and is valid as long as
// the holder lives.
template <class Record> Record* held(const F& f, F::Record which)
{
    auto* holder = dynamic_cast<RecordHolder<Record>*>(f.record(which));
    return holder ? &holder->record : nullptr;
}

PrinterIccProfileModel* makeModel(F& f)
{
    auto* chart = qobject_cast<TestChartInfo*>(f.record(F::Record::ChartDefinition));
    auto* settings = qobject_cast<ProfileSettingsInfo*>(f.record(F::Record::ProfileSettings));
    auto* obc = qobject_cast<OBCInfo*>(f.record(F::Record::OBC));
    auto* lighting = held<LightingInfo>(f, F::Record::Lighting);
    auto* plusN = held<PlusNColorInfo>(f, F::Record::PlusNColors);
    // One missing or wrongly typed record is enough to give null, so the model's constructor gets
    // five usable pointers.
    if (!chart || !settings || !obc || !lighting || !plusN)
        return nullptr;
    return new PrinterIccProfileModel(chart, settings, lighting, obc, plusN);
}

} // namespace

void PrinterProfilePageSet::registerModels()
{
    F::registerRecord(F::Record::PlusNColors, [] { return new RecordHolder<PlusNColorInfo>; });
    F::registerRecord(F::Record::ProfileSettings, [] { return new ProfileSettingsInfo; });
    F::registerRecord(F::Record::ChartDefinition, [] { return new TestChartInfo; });
    F::registerRecord(F::Record::OBC, [] { return new OBCInfo; });
    // Prints are looked at under D50 until the lighting page chooses another light.
    F::registerRecord(F::Record::Lighting, [] {
        auto* lighting = new RecordHolder<LightingInfo>;
        lighting->record = KcCT::ViewingIlluminant(1);
        return lighting;
    });
    // The chart and the profile settings share the factory's extra inks.
    F::registerRecordSetUp([](F& f) {
        PlusNColorInfo* plusN = held<PlusNColorInfo>(f, F::Record::PlusNColors);
        if (auto* chart = qobject_cast<TestChartInfo*>(f.record(F::Record::ChartDefinition)))
            chart->setExtraInkColorInfo(plusN, false);
        if (auto* settings = qobject_cast<ProfileSettingsInfo*>(f.record(F::Record::ProfileSettings)))
            settings->setExtraInkInfo(plusN, false);
    });
    F::registerModel(F::PageModel::PrinterIccProfile, [](F& f) -> QObject* { return makeModel(f); });
}

QWidget* PrinterProfilePageSet::makePage(QWidget* parent, ModelFactory* models)
{
    // The static_cast checks nothing at run time, so the factory has to hand back the type that
    // makeModel creates.
    auto* model =
        models ? static_cast<PrinterIccProfileModel*>(models->createPrinterIccProfileModel()) : nullptr;
    if (!model)
        return nullptr;
    model->setObjectName(QStringLiteral("PrinterIccProfileModel"));
    auto* page = new PrinterIccProfileView(model, parent);
    // As a child the model is deleted by the page's QObject destructor, which runs after the
    // view's own, so the view can use it until then.
    model->setParent(page);
    return page;
}
