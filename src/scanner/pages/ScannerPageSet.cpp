/*
 * Hands out the pages of the scanner steps, building a page at its first request and giving back
 * that same widget later. Three pages go through one template; the profile page is put together by
 * hand because its view takes a model.
 */
#include "scanner/pages/ScannerPageSet.h"

#include "scanner/pages/ScannerIccProfileModel.h"
#include "scanner/pages/ScannerIccProfileView.h"
#include "scanner/pages/ScannerLoadTargetView.h"
#include "scanner/pages/ScannerReferenceView.h"
#include "scanner/pages/ScannerTargetView.h"

#include <QPointer>

namespace {

template <class Page> QWidget* onePage(QWidget* parent, const char* name)
{
    // There is one slot for each page class. The guarded pointer turns null when the page is
    // deleted, for example with its parent, so the next request builds a new one. An existing page
    // keeps its old parent.
    static QPointer<Page> page;
    if (!page) {
        page = new Page(parent);
        page->setObjectName(QLatin1String(name));
    }
    return page;
}

} // namespace

namespace ScannerPageSet {

QWidget* makeLoadTargetPage(QWidget* parent)
{
    return onePage<ScannerLoadTargetView>(parent, "ScannerLoadTargetView");
}

QWidget* makeReferencePage(QWidget* parent)
{
    return onePage<ScannerReferenceView>(parent, "ScannerReferenceView");
}

QWidget* makeCropPage(QWidget* parent)
{
    return onePage<ScannerTargetView>(parent, "ScannerTargetView");
}

QWidget* makeProfilePage(QWidget* parent)
{
    static QPointer<ScannerIccProfileView> page;
    if (!page) {
        auto* model = new ScannerIccProfileModel();
        model->setObjectName(QStringLiteral("ScannerIccProfileModel"));
        page = new ScannerIccProfileView(model, parent);
        // The model has to exist before the view, so it gets its parent afterwards and is then
        // deleted along with the page.
        model->setParent(page);
    }
    return page;
}

} // namespace ScannerPageSet
