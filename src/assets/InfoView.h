#pragma once

#include "ui_InfoViewForm.h"

#include <QFrame>

class AssetsModel;

// The information panel under the asset tree: the clicked file's kind icon,
// name, creation and modification dates and, for an ICC profile, its version
// and colour space. It only reads.
class InfoView : public QFrame, private Ui::InfoViewForm
{
    Q_OBJECT
public:
    explicit InfoView(QWidget* parent = nullptr);
    ~InfoView() override;

    void setAssetsModel(AssetsModel* model);

public slots:
    void onFileSelected(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The icon and the folder of the file's kind; false for no known kind.
    bool kindOf(const QString& name, QString& icon, QString& folder) const;
    void showProfile(const QString& path);
    void showDates(const QString& path, bool profile);

    AssetsModel* m_assetsModel = nullptr;
};
