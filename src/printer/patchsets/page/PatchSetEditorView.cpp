/*
 * Edits a list of colour patches in a table: column 0 shows a swatch, the following columns hold
 * one channel each, and table row n stands for patch n of the model's list. The list lives in the
 * model and the colour space in the workflow, so handlers change those and then bring the table
 * into line. The cell slots are disconnected while code writes rows, since they would take such
 * writes for user input. A change of colour space rebuilds the columns and empties the list, while
 * a model update rebuilds the columns and fills the rows again. An extra ink is edited in a side
 * panel and reaches the model when it is applied or when another ink is chosen.
 */
#include "printer/patchsets/page/PatchSetEditorView.h"

#include "ui_PatchSetEditorForm.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/CmykColorValue.h"
#include "colour/EightColorValue.h"
#include "colour/FiveColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/SevenColorValue.h"
#include "colour/SixColorValue.h"
#include "engine/QuarzelSDKWrapper.h"
#include "printer/chartpages/PrinterPageResources.h"
#include "printer/patchsets/PatchSetEditorModel.h"
#include "printer/patchsets/PatchSetFiles.h"
#include "printer/patchsets/PatchSetSupport.h"
#include "printer/patchsets/page/LabSliders.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartEnums.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>

#include <memory>

namespace {

using T = eWorkflowType;

// Indexed by the colour space number: 0 is RGB, 1 is CMYK, and 2 to 5 are CMYK with one to four
// extra inks. onColorSpaceChanged checks for 0 to 5 before it reads an entry, so the order and the
// bound belong together.
const char* const kColorSpacePictures[] = {":/Nqg2style/LandingPage/Colorspace-RGB-93x10.png",
                                           ":/Nqg2style/LandingPage/Colorspace-CMYK-93x10.png",
                                           ":/Nqg2style/LandingPage/Colorspace-CMYK1-93x10.png",
                                           ":/Nqg2style/LandingPage/Colorspace-CMYK12-93x10.png",
                                           ":/Nqg2style/LandingPage/Colorspace-CMYK123-93x10.png",
                                           ":/Nqg2style/LandingPage/Colorspace-CMYK1234-93x10.png"};

// Reads the workflow each time instead of a copy kept here. A negative result means that no colour
// space is set yet, a case showEvent handles.
int editedColorSpace()
{
    return WorkflowModel::colorSpace();
}

// A white patch of the colour space: full channels in RGB, no ink otherwise.
std::unique_ptr<KcCT::ColorValue> whiteOf(int channels)
{
    // Three channels give 255, 255, 255; five channels give five zeros.
    const QVector<double> values(channels, channels == 3 ? 255.0 : 0.0);
    switch (channels) {
    case 3: {
        auto rgb = std::make_unique<KcCT::RgbColorValue>();
        rgb->setCoordinates(values);
        return rgb;
    }
    case 4:
        return std::make_unique<KcCT::CmykColorValue>(values);
    case 5:
        return std::make_unique<KcCT::FiveColorValue>(values);
    case 6:
        return std::make_unique<KcCT::SixColorValue>(values);
    case 7:
        return std::make_unique<KcCT::SevenColorValue>(values);
    case 8:
        return std::make_unique<KcCT::EightColorValue>(values);
    default:
        // Channel counts outside 3 to 8 have no colour class, so callers test the result before
        // using it.
        return nullptr;
    }
}

// The label has no parent here. QTableWidget::setCellWidget takes ownership of it and deletes the
// swatch that was in the cell before, so callers neither keep nor delete it.
QLabel* swatchOf(KcCT::ColorValue& target)
{
    const QColor colour = target.displayRGB(-1);
    auto* swatch = new QLabel;
    swatch->setStyleSheet(QStringLiteral("background-color:rgb(%1, %2, %3);")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue()));
    return swatch;
}

} // namespace

PatchSetEditorView::PatchSetEditorView(PatchSetEditorModel* model, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::PatchSetEditorForm>()), m_model(model)
{
    setObjectName(QStringLiteral("PatchSetEditorView"));
    initPrinterPageResources();
    // setupUi also connects slots named on_<widget>_<signal> to the form's widgets. That is why
    // the button, slider and list handlers below have no connect call, and why renaming a widget
    // in the form silently cuts its handler off.
    m_form->setupUi(this);
    m_form->tableWidget->setTabKeyNavigation(true);
    setupLabSliders(m_form->_LSlider, m_form->_ASlider, m_form->_BSlider);
    const QStringList letters = {"C", "M", "Y", "K"};
    const QList<LockLabel*> labels = {m_form->lblC, m_form->lblM, m_form->lblY, m_form->lblK};
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setLabelText(letters.at(i));
    for (auto it = TestChartEnums::colorSpaceNames().cbegin(); it != TestChartEnums::colorSpaceNames().cend();
         ++it) {
        // Negative keys stay out of the list. The item data true marks an entry that can be
        // chosen; on_cbColorSpace_activated ignores entries without it.
        if (it.key() >= 0)
            m_form->cbColorSpace->addItem(it.value(), true);
    }
    // A change announced by the model runs through the same slot as a pick in the list, so the
    // number it carries is read as a list index.
    connect(m_model, &PatchSetEditorModel::sgColorSpaceChanged, this,
            &PatchSetEditorView::on_cbColorSpace_activated);
    connect(m_model, &PatchSetEditorModel::sgUpdateView, this, &PatchSetEditorView::onUpdateView);
    connectTableSignals(true);
    // A row chosen by its header is the row the buttons act on, so the current cell follows it.
    connect(m_form->tableWidget->verticalHeader(), &QHeaderView::sectionPressed, this,
            &PatchSetEditorView::onRowHeaderPressed);
    m_form->_plusNColorWidget->hide();
}

PatchSetEditorView::~PatchSetEditorView() = default;

// The upper end of the range for one channel: 255 in RGB, 100 in every other space. The check in
// onCellChanged and the text in refuseValue both use it, so the message names the limit that was
// applied.
double PatchSetEditorView::channelMaximum(int colorSpace)
{
    return colorSpace == ColorSpaceRGB ? 255.0 : 100.0;
}

// Calls come in pairs, off and then on, and must not be nested: an inner "on" would wake the slots
// while the outer code is still writing. A second "on" without an "off" would connect the slots
// twice and run them twice for each change.
void PatchSetEditorView::connectTableSignals(bool on)
{
    QTableWidget* table = m_form->tableWidget;
    if (on) {
        connect(table, &QTableWidget::cellChanged, this, &PatchSetEditorView::onCellChanged);
        connect(table, &QTableWidget::currentCellChanged, this, &PatchSetEditorView::onCurrentCellChanged);
    } else {
        disconnect(table, &QTableWidget::cellChanged, this, &PatchSetEditorView::onCellChanged);
        disconnect(table, &QTableWidget::currentCellChanged, this, &PatchSetEditorView::onCurrentCellChanged);
    }
}

// ---- Colour space and columns ---------------------------------------------------------------------

// The editor opens on the workflow's colour space; its list is emptied only when that space really
// changes, so showing the page again (or a set just loaded) keeps what is being edited.
void PatchSetEditorView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const int colorSpace = editedColorSpace();
    // Entered without a colour space, the editor takes the one its list shows, so that what the user
    // sees is what a new patch gets.
    if (colorSpace < 0) {
        on_cbColorSpace_activated(m_form->cbColorSpace->currentIndex());
        emit sgEnableSaveButton(!m_model->patches().isEmpty());
        return;
    }
    // onUpdateView records the colour space of a set that was just loaded, so the two values agree
    // here and the loaded patches stay.
    if (colorSpace != m_shownColorSpace)
        onColorSpaceChanged(colorSpace);
    const int index = m_form->cbColorSpace->findText(TestChartEnums::colorSpaceNames().value(colorSpace),
                                                     Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Setting the index from code does not raise the combo box's activated signal, so the list
    // follows the workflow without starting another colour space change.
    if (index >= 0)
        m_form->cbColorSpace->setCurrentIndex(index);
    emit sgEnableSaveButton(!m_model->patches().isEmpty());
}

// The window's Save button serves the pages after this one too: an empty set blocks it only here.
void PatchSetEditorView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit sgEnableSaveButton(true);
}

void PatchSetEditorView::onColorSpaceChanged(int colorSpace)
{
    Ui::PatchSetEditorForm& f = *m_form;
    // Written first, because setupColorSpaceColumns and the other helpers read the colour space
    // back from the workflow and do not get it as an argument.
    WorkflowModel::setWorkflowType(T::PatchSetEditor, static_cast<TestChartColorSpace>(colorSpace));
    if (colorSpace >= 0 && colorSpace <= 5)
        f.lblColorSpacePixmap->setPixmap(QPixmap(QLatin1String(kColorSpacePictures[colorSpace])));
    f._plusNColorWidget->setVisible(colorSpace >= 2);
    f._plusNColorWidget->setShowBackgroundImage(colorSpace >= 2);
    if (colorSpace >= 2)
        f._plusNColorWidget->setBackgroundImage(extraInkCallout(1));
    for (LockLabel* label : {f.lblC, f.lblM, f.lblY, f.lblK})
        label->setLocked(colorSpace >= 2);
    for (QLabel* label : {f.lblR, f.lblG, f.lblB})
        label->setVisible(colorSpace == 0);
    for (QLabel* label : {static_cast<QLabel*>(f.lblC), static_cast<QLabel*>(f.lblM),
                          static_cast<QLabel*>(f.lblY), static_cast<QLabel*>(f.lblK)})
        label->setVisible(colorSpace >= 1);
    // Without a colour space the labels above are still brought up to date, but the patches and
    // the columns are left as they are.
    if (colorSpace < 0)
        return;
    // Patches of one space do not fit another, as their channel counts or ranges differ. The
    // comparison needs the old m_shownColorSpace, so the field is set after it.
    if (colorSpace != m_shownColorSpace)
        m_model->setPatches({});
    m_shownColorSpace = colorSpace;
    setupColorSpaceColumns(true);
    emitPatchCount();
    emit sgRebuildAssetView(WorkflowModel::workflowType());
}

// Brings the model's colour space, the ink buttons and, with reset, the table columns into line
// with the workflow. A reset also removes the rows; onUpdateView and applyExtraInk put them back
// with refillRows. Without reset the table is left alone.
void PatchSetEditorView::setupColorSpaceColumns(bool reset)
{
    Ui::PatchSetEditorForm& f = *m_form;
    const int colorSpace = editedColorSpace();
    m_model->testChartInfo().setColorSpace(colorSpace);
    f._colorSpaceIndicatorWidget->setVisible(colorSpace >= 2);
    const int channels = TestChartEnums::channelCount(colorSpace);
    if (channels < 3 || channels > 8)
        return;
    // The blank first header belongs to the swatch column, which puts channel n in column n.
    QStringList headers{QStringLiteral(" ")};
    if (channels == 3)
        headers << tr("Red") << tr("Green") << tr("Blue");
    else
        headers << tr("Cyan") << tr("Magenta") << tr("Yellow") << tr("Black");
    QList<PlusNColor> inks;
    // Six channels give inks 1 and 2. For RGB the bound is -1 and for CMYK 0, so the loop does not
    // run and the ink list stays empty.
    for (int ink = 1; ink <= channels - 4; ++ink) {
        inks << m_model->extraInkColor(ink);
        headers << inks.last().name();
    }
    setupExtraInkButtons(inks);
    // An open panel shows an ink of the former state, so it is loaded with ink 1. Passing false
    // drops slider values that were not applied; applying them would also lead back into this
    // method.
    if (!inks.isEmpty() && f._plusNColorWidget->isVisible())
        selectExtraInk(1, false);
    if (!reset)
        return;
    QTableWidget* table = f.tableWidget;
    // Clearing the table can move the current cell, and the slot for that would act on a
    // half-built table.
    connectTableSignals(false);
    table->clear();
    table->setRowCount(0);
    // One more than the channels for the swatch: CMYK has 5 columns.
    table->setColumnCount(channels + 1);
    table->setColumnWidth(0, 30);
    table->setSortingEnabled(false);
    table->setHorizontalHeaderLabels(headers);
    // The channel columns share the table's width, so the last one stays in view at any window size.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The call without a section number sets every column, so the exception for the swatch column
    // has to come after it, and after the column count that creates the section.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    table->setShowGrid(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    connectTableSignals(true);
    updateMoveButtons(0);
}

void PatchSetEditorView::on_cbColorSpace_activated(int index)
{
    m_form->cbColorSpace->setCurrentIndex(index);
    // An index of -1 gives empty item data, which reads as false, so an empty list changes
    // nothing.
    if (!m_form->cbColorSpace->itemData(index).toBool())
        return;
    const int colorSpace = TestChartEnums::colorSpaceNames().key(m_form->cbColorSpace->itemText(index), 0);
    onColorSpaceChanged(colorSpace);
}

// ---- Rows -----------------------------------------------------------------------------------------

void PatchSetEditorView::onUpdateView()
{
    OverrideCursor wait(Qt::WaitCursor);
    // Recorded before anything else, so that the next showEvent sees no change of colour space and
    // does not empty the list.
    m_shownColorSpace = editedColorSpace();
    setupColorSpaceColumns(true);
    refillRows();
    emitPatchCount();
}

// Needs the columns in place, as it sets the row count and the cells but no headers.
void PatchSetEditorView::refillRows()
{
    connectTableSignals(false);
    const KcCT::PatchList_t& patches = m_model->patches();
    m_form->tableWidget->setRowCount(patches.size());
    for (int row = 0; row < patches.size(); ++row)
        fillPatchRow(row, patches.at(row));
    connectTableSignals(true);
    updateRowHeaderWidth(patches.size());
}

// Writes cells, which raises cellChanged, so callers disconnect the table signals first. A patch
// without a target colour leaves its row as it was.
void PatchSetEditorView::fillPatchRow(int row, const KcCT::Patch& patch)
{
    KcCT::ColorValue* target = nullptr;
    if (!patch.firstTargetColor(target) || !target)
        return;
    QTableWidget* table = m_form->tableWidget;
    table->setCellWidget(row, 0, swatchOf(*target));
    const QVector<double>& values = target->coordinates();
    // The 'g' format shows six significant digits, so 33.33333 reads 33.3333. The rounding is in
    // the text alone; the patch keeps its full value.
    for (int channel = 0; channel < values.size(); ++channel)
        table->setItem(row, channel + 1,
                       new QTableWidgetItem(QStringLiteral("%1").arg(values.at(channel), 0, 'g')));
}

void PatchSetEditorView::updateRowHeaderWidth(int count)
{
    // Makes room for the row number: 30 up to 99 patches, 34 from 100 to 999, and 38 from 1000.
    m_form->tableWidget->verticalHeader()->setFixedWidth(count < 100 ? 30 : count < 1000 ? 34 : 38);
}

// A typed value outside the colour space's range, or no number, puts the old value back.
void PatchSetEditorView::onCellChanged(int row, int column)
{
    // A reference to the model's own list, so the setTargetColor call below changes the stored
    // patch directly.
    KcCT::PatchList_t& patches = m_model->patches();
    KcCT::ColorValue* target = nullptr;
    if (row >= patches.size() || !patches[row].firstTargetColor(target) || !target) {
        updateMoveButtons(row);
        return;
    }
    // The other channels come from the patch and not from the cells, so editing one value does not
    // round the rest to their displayed digits.
    QVector<double> values = target->coordinates();
    if (column < 1 || column > values.size()) {
        updateMoveButtons(row);
        return;
    }
    QTableWidgetItem* item = m_form->tableWidget->item(row, column);
    bool number = false;
    const QString typed = item ? item->text() : QString();
    // An emptied cell gives no number and is refused like a letter. In RGB 300 is refused too, as
    // the limit is 255.
    const double value = typed.toDouble(&number);
    if (!number || value < 0.0 || value > channelMaximum(editedColorSpace())) {
        // Disconnected so that putting the old value back is not taken for another edit.
        connectTableSignals(false);
        if (item)
            item->setData(Qt::DisplayRole, values.at(column - 1));
        connectTableSignals(true);
        refuseValue(column, typed, values.at(column - 1));
        return;
    }
    values[column - 1] = value;
    // Serves here as a colour object of the right class for the channel count; its white is
    // overwritten with the edited values at once.
    std::unique_ptr<KcCT::ColorValue> edited = whiteOf(values.size());
    if (!edited)
        return;
    edited->setCoordinates(values);
    patches[row].setTargetColor(*edited);
    // A list of its own is passed, so that setPatches does not receive a reference to the very
    // list it is to replace.
    const KcCT::PatchList_t list = patches;
    m_model->setPatches(list);
    // Fetched again because target was taken before the colour and the list were set and may no
    // longer belong to the stored patch. Setting a cell widget does not raise cellChanged, so the
    // signals can stay connected.
    KcCT::ColorValue* stored = nullptr;
    if (m_model->patches().at(row).firstTargetColor(stored) && stored)
        m_form->tableWidget->setCellWidget(row, 0, swatchOf(*stored));
    updateMoveButtons(row);
}

// A refused value is said, so the user does not take the old value put back for the one typed.
void PatchSetEditorView::refuseValue(int column, const QString& typed, double kept)
{
    const QTableWidgetItem* header = m_form->tableWidget->horizontalHeaderItem(column);
    NativeMessageBox::showNativeWarning(
        NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
        tr("%1 takes a number from 0 to %2; \"%3\" was not taken and %4 is kept.")
            .arg(header ? header->text() : QString())
            .arg(channelMaximum(editedColorSpace()))
            .arg(typed)
            .arg(kept),
        QMessageBox::Ok, QMessageBox::Ok);
}

// Column 1 is the first channel; column 0 holds the swatch and has nothing to edit.
void PatchSetEditorView::onRowHeaderPressed(int row)
{
    m_form->tableWidget->setCurrentCell(row, 1);
}

// Tab from the last cell of the last row wraps to the first cell; there the user wants a new patch.
void PatchSetEditorView::onCurrentCellChanged(int currentRow, int currentColumn, int previousRow,
                                              int previousColumn)
{
    const int channels = TestChartEnums::channelCount(editedColorSpace());
    const int lastRow = m_form->tableWidget->rowCount() - 1;
    // With the swatch in column 0 the last channel's column equals the channel count. In CMYK with
    // three rows, going from row 2, column 4 to row 0, column 0 adds a patch, while leaving row 0,
    // column 4 leads to row 1, column 1 and so skips the swatch.
    if (previousColumn == channels && previousRow == lastRow && currentRow == 0 && currentColumn == 0)
        on__btnAddPatch_clicked();
    else if (previousColumn == channels && previousRow >= 0 && previousRow < lastRow)
        m_form->tableWidget->setCurrentCell(previousRow + 1, 1, QItemSelectionModel::SelectCurrent);
    // Asks the table again, since either branch above may have moved on from currentRow.
    updateMoveButtons(m_form->tableWidget->currentRow());
}

// Counts the model's patches, not the table rows. With three patches row 0 can go down, row 1 both
// ways and row 2 up; a single patch, or a row of -1, disables both buttons.
void PatchSetEditorView::updateMoveButtons(int row)
{
    const int count = m_model->patches().size();
    const bool inside = row >= 0 && row < count && count > 1;
    m_form->_btnMoveUp->setEnabled(inside && row > 0);
    m_form->_btnMoveDown->setEnabled(inside && row < count - 1);
}

// Changes the model first and the table second, because the new row is filled from the model's
// last patch. It does nothing when the colour space has no channel count between 3 and 8.
void PatchSetEditorView::on__btnAddPatch_clicked()
{
    const int channels = TestChartEnums::channelCount(editedColorSpace());
    std::unique_ptr<KcCT::ColorValue> white = whiteOf(channels);
    if (!white)
        return;
    KcCT::Patch patch;
    patch.setTargetColor(*white);
    KcCT::PatchList_t list = m_model->patches();
    list.append(patch);
    m_model->setPatches(list);
    updateRowHeaderWidth(list.size());
    QTableWidget* table = m_form->tableWidget;
    // This method is also called from onCurrentCellChanged, and selecting the new row with the
    // signals on would enter that slot again.
    connectTableSignals(false);
    table->insertRow(table->rowCount());
    fillPatchRow(table->rowCount() - 1, m_model->patches().last());
    table->setCurrentCell(table->rowCount() - 1, 1, QItemSelectionModel::SelectCurrent);
    connectTableSignals(true);
    emit sgEnableSaveButton(true);
    emitPatchCount();
}

void PatchSetEditorView::on__btnDeletePatch_clicked()
{
    const int row = m_form->tableWidget->currentRow();
    KcCT::PatchList_t& patches = m_model->patches();
    // The table reports -1 when no cell is current.
    if (row < 0 || row >= patches.size()) {
        updateMoveButtons(0);
        return;
    }
    // The list is edited where it lives: writing it back would refresh the whole chart for one row.
    patches.removeAt(row);
    // The list is already one patch shorter than the table, so the cell slots must stay silent
    // until the row is gone as well.
    connectTableSignals(false);
    m_form->tableWidget->removeRow(row);
    connectTableSignals(true);
    if (patches.isEmpty())
        emit sgEnableSaveButton(false);
    updateMoveButtons(row);
    emitPatchCount();
}

// Swaps two patches in the list and writes both rows again from it. Both indexes must be valid,
// which the two move handlers check. The current cell goes to the patch's new row, so repeated
// clicks carry the same patch further.
void PatchSetEditorView::swapRows(int row, int other)
{
    KcCT::PatchList_t list = m_model->patches();
    list.swapItemsAt(row, other);
    m_model->setPatches(list);
    connectTableSignals(false);
    fillPatchRow(other, m_model->patches().at(other));
    fillPatchRow(row, m_model->patches().at(row));
    m_form->tableWidget->setCurrentCell(other, 1);
    connectTableSignals(true);
    updateMoveButtons(other);
}

void PatchSetEditorView::on__btnMoveUp_clicked()
{
    const int row = m_form->tableWidget->currentRow();
    // The first row, or no row at all, has nowhere to go; the buttons are then just refreshed.
    if (row > 0 && row < m_model->patches().size())
        swapRows(row, row - 1);
    else
        updateMoveButtons(row);
}

void PatchSetEditorView::on__btnMoveDown_clicked()
{
    const int row = m_form->tableWidget->currentRow();
    if (row >= 0 && row < m_model->patches().size() - 1)
        swapRows(row, row + 1);
    else
        updateMoveButtons(row);
}

void PatchSetEditorView::on__btnClearPatches_clicked()
{
    int answer = QMessageBox::Cancel;
    {
        // A wait cursor left by an earlier step must not hang over the question.
        OverrideCursor arrow(Qt::ArrowCursor);
        answer = NativeMessageBox::showNativeInformation(
            NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
            tr("This action will remove all patches from the editor.\nAre you sure you want to proceed?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    }
    if (answer == QMessageBox::Cancel)
        return;
    m_model->setPatches({});
    emit sgEnableSaveButton(false);
    // The model is already empty, and the reset removes the rows, so no refill is needed.
    setupColorSpaceColumns(true);
    emitPatchCount();
}

void PatchSetEditorView::emitPatchCount()
{
    emit sgUpdateMetaInfo(QStringLiteral("%1").arg(m_model->patches().size()));
}

// ---- Extra inks -----------------------------------------------------------------------------------

QList<KcGlossyButton*> PatchSetEditorView::extraInkButtons() const
{
    // The order matters: position 0 is extra ink 1, which is the fifth channel.
    // setupExtraInkButtons and storeExtraInk find a button as ink number minus 1.
    return {m_form->_5Button, m_form->_6Button, m_form->_7Button, m_form->_8Button};
}

void PatchSetEditorView::setupExtraInkButtons(const QList<PlusNColor>& inks)
{
    const QList<KcGlossyButton*> buttons = extraInkButtons();
    for (KcGlossyButton* button : buttons)
        button->hide();
    // Two inks show _6Button with the text 2 and _5Button with the text 1; the others stay hidden.
    // The limit of 4 is the number of buttons.
    for (int i = std::min<int>(inks.size(), 4); i >= 1; --i) {
        KcGlossyButton* button = buttons.at(i - 1);
        button->show();
        button->setText(QString::number(i));
        KcCT::LabColorValue lab = inks.at(i - 1).lab();
        button->setColor(lab.displayRGB(-1));
    }
}

void PatchSetEditorView::selectExtraInk(int channel, bool applyPrevious)
{
    // Must run before m_selectedInk changes, since applyExtraInk stores the panel's values under
    // that number. It also hides the panel, which is shown again below. Zero means that no ink is
    // being edited.
    if (m_selectedInk != 0 && applyPrevious)
        applyExtraInk(false);
    m_selectedInk = channel;
    const PlusNColor ink = m_model->extraInkColor(channel);
    Ui::PatchSetEditorForm& f = *m_form;
    f._plusNColorWidget->show();
    f._LSlider->setData(ink.lab().L());
    f._ASlider->setData(ink.lab().a());
    f._BSlider->setData(ink.lab().b());
    f._plusNColorNameLineEdit->setText(ink.name());
    updateLabPreview();
    f._plusNColorNameLineEdit->selectAll();
    f._plusNColorNameLineEdit->setFocus();
    // The slider handlers hide these two labels, so their state is set after the sliders are
    // loaded.
    const bool stored = m_model->isStoredExtraInk(channel);
    f.dropBoxLabel->setVisible(stored);
    f.dropIconLabel->setVisible(stored);
}

void PatchSetEditorView::on__5Button_clicked()
{
    m_form->_plusNColorWidget->setBackgroundImage(extraInkCallout(1));
    // Clicking the ink that is already open keeps the slider values, which selecting it again
    // would replace with the stored ones. A different ink first applies the one being left. The
    // next three handlers work the same way.
    if (m_selectedInk != 1)
        selectExtraInk(1, true);
}

void PatchSetEditorView::on__6Button_clicked()
{
    m_form->_plusNColorWidget->setBackgroundImage(extraInkCallout(2));
    if (m_selectedInk != 2)
        selectExtraInk(2, true);
}

void PatchSetEditorView::on__7Button_clicked()
{
    m_form->_plusNColorWidget->setBackgroundImage(extraInkCallout(3));
    if (m_selectedInk != 3)
        selectExtraInk(3, true);
}

void PatchSetEditorView::on__8Button_clicked()
{
    m_form->_plusNColorWidget->setBackgroundImage(extraInkCallout(4));
    if (m_selectedInk != 4)
        selectExtraInk(4, true);
}

// Serves all three sliders. Once a value moves, the panel no longer shows the ink as it was
// loaded, so the drop labels go away.
void PatchSetEditorView::on__LSlider_dataChanged(float)
{
    updateLabPreview();
    m_form->dropBoxLabel->hide();
    m_form->dropIconLabel->hide();
}

void PatchSetEditorView::on__ASlider_dataChanged(float data)
{
    on__LSlider_dataChanged(data);
}

void PatchSetEditorView::on__BSlider_dataChanged(float data)
{
    on__LSlider_dataChanged(data);
}

void PatchSetEditorView::updateLabPreview()
{
    // The casts cut the fraction off towards zero, so 52.9 previews as 52 and -3.7 as -3.
    // applyExtraInk takes the slider values without these casts.
    const QColor colour = QuarzelSDKWrapper::labToQColor(static_cast<int>(m_form->_LSlider->value()),
                                                         static_cast<int>(m_form->_ASlider->value()),
                                                         static_cast<int>(m_form->_BSlider->value()));
    m_form->_colorLabel->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                                           .arg(colour.red())
                                           .arg(colour.green())
                                           .arg(colour.blue()));
    m_form->_colorLabel->update();
}

void PatchSetEditorView::on__applyButton_clicked()
{
    applyExtraInk(true);
}

// Stores the panel's values as the selected ink and closes the panel. With refill the table is
// rebuilt, which brings a changed ink name into the headers; selectExtraInk passes false, as
// another ink is opened straight after.
void PatchSetEditorView::applyExtraInk(bool refill)
{
    OverrideCursor wait(Qt::WaitCursor);
    if (m_selectedInk < 1 || m_selectedInk > 4)
        return;
    // Starts from the model's ink, so whatever the panel does not edit is carried over.
    PlusNColor ink = m_model->extraInkColor(m_selectedInk);
    ink.setChannel(m_selectedInk);
    ink.setName(m_form->_plusNColorNameLineEdit->text());
    ink.setLab(
        KcCT::LabColorValue(m_form->_LSlider->value(), m_form->_ASlider->value(), m_form->_BSlider->value()));
    storeExtraInk(ink);
    // Hidden before the columns are set up: setupColorSpaceColumns selects ink 1 when it finds the
    // panel visible, which would open it again.
    m_form->_plusNColorWidget->hide();
    m_selectedInk = 0;
    setupColorSpaceColumns(refill);
    if (refill)
        refillRows();
}

// An ink whose colour cannot be shown in sRGB is not stored.
void PatchSetEditorView::storeExtraInk(const PlusNColor& ink)
{
    QColor srgb;
    if (!extraInkSrgb(ink, srgb))
        return;
    // The channel has to be 1 to 4 to find its button; applyExtraInk checks that before it gets
    // here.
    extraInkButtons().at(ink.channel() - 1)->setColor(srgb);
    m_model->setExtraInkColor(ink.channel(), ink);
    m_model->refreshExtraInkPreview();
}

void PatchSetEditorView::on__cancelButton_clicked()
{
    // Nothing is written to the model. With the number at 0 the next ink chosen does not apply the
    // values dropped here.
    m_selectedInk = 0;
    m_form->_plusNColorWidget->hide();
    for (KcGlossyButton* button : extraInkButtons())
        button->setEnabled(true);
}

// ---- Loading and saving ---------------------------------------------------------------------------

void PatchSetEditorView::onPatchSetDropped(const QString& path, const QString& selectedFilter)
{
    // Acts for the patch set editor's workflow alone; during another one the file is ignored
    // without a message.
    if (WorkflowModel::workflowType() != T::PatchSetEditor)
        return;
    if (m_model->loadPatchSetFile(path, selectedFilter)) {
        m_form->_titleLabel->setText(m_model->patchSetTitle());
        emit sgEnableSaveButton(true);
    } else {
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
            tr("Cannot load patch set file") + QStringLiteral("\n\n") +
                PatchSetFiles::loadFailureReason(path, {QStringLiteral("txt"), QStringLiteral("cxf"),
                                                        QStringLiteral("xml"), QStringLiteral("pxf")}),
            QMessageBox::Ok, QMessageBox::Ok);
    }
    emitPatchCount();
}

void PatchSetEditorView::onProfileDropped(const QString& profilePath)
{
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    // The second argument is true for every space but RGB. A profile that does not pass ends the
    // call here, with the list and the Save button untouched.
    if (!engine || !engine->checkProfileForWorkflow(profilePath, editedColorSpace() != ColorSpaceRGB,
                                                    toInt(WorkflowModel::workflowType())))
        return;
    bool loaded = false;
    {
        // The block ends the wait cursor before a warning can appear.
        OverrideCursor wait(Qt::WaitCursor);
        loaded = m_model->loadPatchSetFromProfile(profilePath);
    }
    if (!loaded)
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
            tr("Cannot load patch set from profile."), QMessageBox::Ok, QMessageBox::Ok);
    emitPatchCount();
    emit sgEnableSaveButton(loaded);
}

void PatchSetEditorView::onLoadInPatchSetEditorPage(const QString& path)
{
    // Profiles are told by their ending in any letter case, so "Press.ICC" counts as one.
    // Everything else is loaded as a patch set, with an empty filter because no file dialog was
    // involved.
    if (path.endsWith(QLatin1String(".icc"), Qt::CaseInsensitive) ||
        path.endsWith(QLatin1String(".icm"), Qt::CaseInsensitive))
        onProfileDropped(path);
    else
        onPatchSetDropped(path, QString());
}

void PatchSetEditorView::onImportButtonPressed(eWorkflowStep step)
{
    if (step != eWorkflowStep::PatchSetEditor)
        return;
    // Two of the filters end in *.txt, so the path alone does not tell which one the user picked;
    // the chosen filter goes along to the loader.
    QString selected;
    const QString path = FileChoice::openFile(this, tr("Select patch set"),
                                              WorkspaceUtilities::patchSetsPath(editedColorSpace()),
                                              tr("Patch sets (*.pxf );;CGATS files (*.txt);;Cxf files "
                                                 "(*.cxf);;Quorlet XML files (*.xml);;Tab Delimited "
                                                 "Text files (TDT) (*.txt)"),
                                              &selected);
    if (!path.isEmpty())
        onPatchSetDropped(path, selected);
}

void PatchSetEditorView::onSaveButtonPressed(eWorkflowStep step)
{
    // The signal carries the step it is meant for, and other steps are ignored.
    if (step != eWorkflowStep::PatchSetEditor)
        return;
    QString name = m_form->_titleLabel->text();
    if (name.isEmpty())
        name = tr("My patch set");
    // Four of the formats share the ending .txt, so the model needs the chosen filter to know
    // which one to write.
    QString selected;
    const QString path = FileChoice::saveFile(
        this, tr("Save patch set"), WorkspaceUtilities::patchSetsPath(editedColorSpace()) + name + ".pxf",
        tr("Patch set files (*.pxf);;Cxf files (*.cxf);;Palvix CGATS(*.txt);;Custom CGATS(*.txt);;Tessaly5 "
           "CGATS(*.txt);;Tab Delimited Text files (TDT) (*.txt)"),
        &selected);
    // An empty path means that the dialog was cancelled; title and list stay as they are.
    if (path.isEmpty())
        return;
    bool saved = false;
    {
        OverrideCursor wait(Qt::WaitCursor);
        saved = m_model->savePatchSetFile(path, selected);
    }
    if (!saved) {
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                                tr("Unable to save patch set file."), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    // Set after a successful save, so a failed one keeps the old title. Only the last ending is
    // cut: "Proof.v2.pxf" gives "Proof.v2", which is also the name offered at the next save.
    m_form->_titleLabel->setText(QFileInfo(path).completeBaseName());
    emit sgRebuildAssetView(WorkflowModel::workflowType());
}
