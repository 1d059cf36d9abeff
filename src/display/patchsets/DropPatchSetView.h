#pragma once

#include "display/patchsets/GenericPatchSetView.h"
#include "widgets/DropAreaWidget.h"

#include <functional>

class QAbstractButton;
class QBoxLayout;
class QStackedWidget;

// A group that the user fills by dropping on it or by loading a file: a drop hint while the group is
// empty, the group's grid once it has patches, and a button that empties it again. The image and the
// spot-colour views build their own forms on it.
class DropPatchSetView : public QWidget
{
    Q_OBJECT

public:
    using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& folder,
                                              const QString& filter)>;

    static constexpr int kHintPage = 0;
    static constexpr int kDisplayPage = 1;

    DropPatchSetView(BasePatchSetModel* model, QWidget* parent = nullptr);

    GenericPatchSetView* grid() const { return m_grid; }
    DropAreaWidget* dropArea() const { return m_dropArea; }
    // The open-file dialog the load buttons ask; null puts the standard dialog back.
    static void setFileChooser(FileChooser chooser);

public slots:
    void onUpdateView();

protected:
    // Puts the grid into the form's layout and ties the form's drop area, pages and remove button to
    // the group.
    void attachForm(DropAreaWidget* dropArea, QStackedWidget* pages, QAbstractButton* removeButton,
                    QBoxLayout* gridLayout);
    QString chooseFile(const QString& caption, const QString& folder, const QString& filter);
    // The canonical folder of a chosen file; empty when nothing was chosen.
    static QString folderOf(const QString& path);
    static void showFailure(const QString& text);
    static void releaseColors(KcColorVec_t& colors);
    void showEvent(QShowEvent* event) override;

private slots:
    void onPatchesChanged();

private:
    void updateRemoveButton();

    BasePatchSetModel* m_model;
    GenericPatchSetView* m_grid;
    DropAreaWidget* m_dropArea = nullptr;
    QStackedWidget* m_pages = nullptr;
    QAbstractButton* m_removeButton = nullptr;
};
