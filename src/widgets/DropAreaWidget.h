#pragma once

#include "KcTypes.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

using KcColorVec_t = QVector<KcColorRef>;

class QMimeData;

// The drop target of the patch-set pages (printer and display): a dropped
// picture or CxF file becomes filesDropped, colours handed over by the colour
// manager become colorsDropped with engine colour handles the receiver owns.
// Colours come only from the suite's own MIME type or from hand-over files in
// the suite's hand-over folder; no other file is ever read or removed.
class DropAreaWidget : public QWidget
{
    Q_OBJECT

public:
    static const QString kColorMimeType;

    explicit DropAreaWidget(QWidget* parent = nullptr);

    // The folder whose files are hand-over files of colour drops.
    static QString handOverFolder();
    static bool isHandOverFile(const QString& path);
    static bool isPatchSetFile(const QString& path);

    // Routes the drop's data; the drop event handler calls it.
    void handleDrop(const QMimeData* data);

signals:
    void filesDropped(QStringList& flist);
    void colorsDropped(KcColorVec_t& clist);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void convertColorDataFromFile(const QString& path, KcColorVec_t& colors);
    static void convertColorData(const QByteArray& bytes, KcColorVec_t& colors);
};
