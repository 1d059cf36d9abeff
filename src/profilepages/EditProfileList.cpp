/*
 * Runs the dialog that lists the loaded profiles and keeps the table rows, the per-slot widgets
 * and the page's gamut list in step. Each row stands for an occupied slot; rowOfSlot and slotOfRow
 * translate between the two by counting entries of m_slotFree, so both depend on that vector being
 * current. Adding hands the chosen file to the page, while deleting frees the slot, drops the row
 * and removes the gamut at the same row index. resetSlots returns everything to the empty state
 * and serves the constructor as well as the destructor.
 */
#include "profilepages/EditProfileList.h"

#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "profilepages/GamutDescription.h"
#include "profilepages/GamutWindow.h"
#include "profilepages/IccProfileView.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/NativeMessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

EditProfileList::EditProfileList(IccProfileView* owner, QWidget* parent) : QDialog(parent), m_owner(owner)
{
    // The form has to exist before resetSlots runs, because that empties m_table, which is null
    // until buildForm creates it.
    buildForm();
    setFixedSize(662, 418);
    resetSlots();
    m_table->setRowCount(0);
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({tr("Show"), tr("Name")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setShowGrid(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
}

EditProfileList::~EditProfileList()
{
    // The palettes have no Qt parent and must be deleted by hand. The table is still alive here,
    // since child widgets go only in the base class destructor.
    resetSlots();
}

void EditProfileList::buildForm()
{
    setObjectName(QStringLiteral("EditProfileListForm"));
    setWindowTitle(tr("Edit Profile List"));
    resize(662, 418);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    QMargins margins = column->contentsMargins();
    margins.setBottom(19);
    column->setContentsMargins(margins);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    column->addWidget(m_table);
    auto* help =
        new QLabel(tr("To show an ICC profile in the gamut viewer, select the checkbox in the Show column "
                      "next to the ICC profile. To compare with other ICC profiles, click the Add button "
                      "and select a profile. To remove an ICC profile, select one row and click the "
                      "Delete button."),
                   this);
    help->setObjectName(QStringLiteral("label"));
    help->setWordWrap(true);
    help->setMinimumHeight(100);
    column->addWidget(help);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    auto* add = new QPushButton(tr("Add"), this);
    add->setObjectName(QStringLiteral("_btnAddGamut"));
    add->setMinimumWidth(100);
    auto* remove = new QPushButton(tr("Delete"), this);
    remove->setObjectName(QStringLiteral("_btnDeleteGamut"));
    remove->setMinimumWidth(100);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    connect(add, &QPushButton::clicked, this, &EditProfileList::on__btnAddGamut_clicked);
    connect(remove, &QPushButton::clicked, this, &EditProfileList::on__btnDeleteGamut_clicked);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(buttons);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    box->setObjectName(QStringLiteral("buttonBox"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(box);
}

int EditProfileList::firstFreeSlot() const
{
    // Gives the lowest free slot, or -1 when all are occupied; on__btnAddGamut_clicked tests for
    // the negative value.
    return int(m_slotFree.indexOf(true));
}

// Counts the occupied slots below the given one. The slot itself is not looked at, so the answer
// is the same before and after it is taken: with slots 0 and 2 occupied, slot 2 is row 1, and a
// profile added to slot 1 is inserted at row 1.
int EditProfileList::rowOfSlot(int slot) const
{
    int row = 0;
    for (int s = 0; s < slot; ++s) {
        row += m_slotFree.at(s) ? 0 : 1;
    }
    return row;
}

// The inverse of rowOfSlot. With slots 0 and 2 occupied and row 1 asked for, slot 0 raises the
// count to 1 and slot 2 to 2, which equals row + 1, so 2 is returned. A row beyond the occupied
// slots gives kSlots, which is no valid index.
int EditProfileList::slotOfRow(int row) const
{
    int occupied = 0;
    for (int s = 0; s < kSlots; ++s) {
        if (!m_slotFree.at(s) && ++occupied == row + 1) {
            return s;
        }
    }
    return kSlots;
}

bool EditProfileList::hasRows() const
{
    return m_table->rowCount() > 0;
}

void EditProfileList::addRow(int slot, const QString& name, bool shown)
{
    const int row = rowOfSlot(slot);
    m_table->insertRow(row);
    auto* label = new QLabel(name);
    m_table->setCellWidget(row, 1, label);
    m_nameLabels[slot] = label;
    auto* box = new QCheckBox;
    box->setChecked(shown);
    box->setMinimumHeight(12);
    // The clicked signal comes from the user only; a setChecked call in code does not emit it, so
    // changing the box from elsewhere does not run the handler.
    connect(box, &QCheckBox::clicked, this, &EditProfileList::on_displayCheckBox_clicked);
    m_checkBoxes[slot] = box;
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    layout->addWidget(box);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table->setCellWidget(row, 0, container);
    m_checkBoxLayouts[slot] = layout;
    m_checkBoxContainers[slot] = container;
    // setPalette copies the palette, so the box does not depend on this heap object. The slot
    // keeps it until freeSlot deletes it.
    auto* palette = new QPalette(box->palette());
    palette->setColor(QPalette::Base, Qt::red);
    box->setPalette(*palette);
    m_palettes[slot] = palette;
    // The slot counts as occupied before the page updates its buttons, so isSlotFree already gives
    // the new state during that call.
    m_slotFree[slot] = false;
    m_owner->updateGamutButtons();
}

// Deletes the cell widgets with their rows but leaves the slot vectors alone; their pointers are
// stale until freeSlot or resetSlots clears them.
void EditProfileList::removeAllRows()
{
    m_table->setRowCount(0);
}

void EditProfileList::freeSlot(int slot)
{
    // The table already deleted the cell widgets (container, box, layout)
    // when it dropped their row; only the palette is left.
    delete m_palettes[slot];
    // With the pointer nulled, a repeated call deletes nothing. m_slotFree is not changed here;
    // the caller marks the slot free.
    m_palettes[slot] = nullptr;
    m_checkBoxes[slot] = nullptr;
    m_nameLabels[slot] = nullptr;
    m_checkBoxLayouts[slot] = nullptr;
    m_checkBoxContainers[slot] = nullptr;
}

void EditProfileList::resetSlots()
{
    removeAllRows();
    // Runs over the vector's own size, not kSlots, because the vectors are still empty when the
    // constructor calls this.
    for (int s = 0; s < m_palettes.size(); ++s) {
        freeSlot(s);
    }
    m_slotFree = QVector<bool>(kSlots, true);
    m_checkBoxes = QVector<QCheckBox*>(kSlots, nullptr);
    m_nameLabels = QVector<QLabel*>(kSlots, nullptr);
    m_checkBoxLayouts = QVector<QHBoxLayout*>(kSlots, nullptr);
    m_checkBoxContainers = QVector<QWidget*>(kSlots, nullptr);
    m_palettes = QVector<QPalette*>(kSlots, nullptr);
}

void EditProfileList::on_displayCheckBox_clicked(bool checked)
{
    // The position of the sending box in m_checkBoxes is the slot, which also numbers the page's
    // toggle button.
    const int slot = int(m_checkBoxes.indexOf(qobject_cast<QCheckBox*>(sender())));
    if (slot >= 0) {
        m_owner->gamutToggleButton(slot)->setChecked(checked);
    }
}

void EditProfileList::on__btnDeleteGamut_clicked()
{
    const int row = m_table->currentRow();
    if (row < 0) {
        NativeMessageBox::showNativeWarning(this, tr("Delete profile error"),
                                            tr("Select a profile to delete."), QMessageBox::Ok,
                                            QMessageBox::Ok);
        return;
    }
    // The slot must be found before it is marked free, since slotOfRow counts occupied slots only.
    const int slot = slotOfRow(row);
    m_slotFree[slot] = true;
    m_owner->updateGamutButtons();
    m_table->removeRow(row);
    // The gamut list runs parallel to the rows, not the slots, so the row is its index. The list
    // owns its gamuts here, hence the delete.
    QList<GamutDescription*>& gamuts = m_owner->gamutList();
    if (row < gamuts.size()) {
        delete gamuts.takeAt(row);
    }
    freeSlot(slot);
    // The viewer gets the shortened list before control returns to the event loop, so that no
    // repaint meets the deleted gamut.
    m_owner->gamutWindow()->setGamuts(gamuts);
    m_owner->gamutWindow()->update();
}

QString EditProfileList::chooseProfile()
{
    QString folder;
    try {
        folder = WorkspaceUtilities::systemProfilesFolder(true);
    } catch (const Exception&) {
        // Without a system folder the dialog still opens, just with no folder preset.
        folder.clear();
    }
    QFileDialog dialog(this, tr("Select Profile"), folder, tr("Profiles (*.icc *.icm)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const int answer = ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); });
    return answer == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                            : QString();
}

void EditProfileList::on__btnAddGamut_clicked()
{
    const QString file = chooseProfile();
    if (file.isEmpty()) {
        return;
    }
    // The limit is checked only after a file was chosen. The number in the message is fixed text
    // and has to follow kSlots if that changes.
    if (firstFreeSlot() < 0) {
        NativeMessageBox::showNativeWarning(
            this, tr("Add profile error"),
            tr("4 profiles are allowed to load. Delete profiles before loading."), QMessageBox::Ok,
            QMessageBox::Ok);
        return;
    }
    if (!m_owner->loadProfileFromFile(file, false)) {
        NativeMessageBox::showNativeWarning(this, tr("Add profile error"), tr("Cannot load this profile."),
                                            QMessageBox::Ok, QMessageBox::Ok);
    }
}
