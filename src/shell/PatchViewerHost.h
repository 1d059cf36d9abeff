#pragma once

#include <QObject>
#include <QPointer>

class ModelFactory;
class PatchViewerWidget;
class QWidget;

// The main window's single-patch viewer in its left-column page. The viewer is made on the first patch
// asked for, once the lighting step's model it takes its illuminants from exists; a patch of the
// current chart is found by its index there.
class PatchViewerHost : public QObject
{
public:
    PatchViewerHost(QWidget* page, ModelFactory* models, QObject* parent);

    // Shows the current chart's patch of that index; false, showing nothing, when the index is not a
    // patch of the chart or the printer records are not in this build.
    bool showPatch(int index);
    PatchViewerWidget* viewer() const;

private:
    bool makeViewer();

    QWidget* m_page;
    ModelFactory* m_models;
    QPointer<PatchViewerWidget> m_viewer;
};
