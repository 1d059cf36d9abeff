#pragma once

#include <QDialog>
#include <QVector>

class IccProfileView;
class QCheckBox;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QPalette;
class QPushButton;
class QTableWidget;

// The list of up to four profiles whose gamuts the page's 3-D view shows,
// one row each with a "Show" check box and the file name. Each row holds a
// slot that ties it to the page's toggle button and the gamut colours of the
// same slot; rows are the occupied slots in slot order, so a new profile
// takes the first free slot and the other gamuts keep their colours.
class EditProfileList : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kSlots = 4;

    explicit EditProfileList(IccProfileView* owner, QWidget* parent = nullptr);
    ~EditProfileList() override;

    int firstFreeSlot() const;
    int rowOfSlot(int slot) const;
    int slotOfRow(int row) const;
    bool isSlotFree(int slot) const { return m_slotFree.at(slot); }
    bool hasRows() const;
    void addRow(int slot, const QString& name, bool shown);
    void removeAllRows();
    void resetSlots();
    // The "Show" box of a slot, or null.
    QCheckBox* showBox(int slot) const { return m_checkBoxes.at(slot); }
    QTableWidget* table() const { return m_table; }

public slots:
    void on_displayCheckBox_clicked(bool checked);
    void on__btnDeleteGamut_clicked();
    void on__btnAddGamut_clicked();

private:
    void buildForm();
    void freeSlot(int slot);
    QString chooseProfile();

    IccProfileView* m_owner;
    QTableWidget* m_table = nullptr;
    QVector<bool> m_slotFree;
    QVector<QCheckBox*> m_checkBoxes;
    QVector<QLabel*> m_nameLabels;
    QVector<QHBoxLayout*> m_checkBoxLayouts;
    QVector<QWidget*> m_checkBoxContainers;
    QVector<QPalette*> m_palettes;
};
