/*
 * Lets the user choose the source profile, the destination profile or both for a device link, from
 * a list, by dropping a file or through the import button. Whichever way a profile comes in, it
 * ends in onSourceChosen() or onDestinationChosen(), which write it to the link record through the
 * model and then call chosen(). That method renews the link's name, the warning and the step's
 * done state. The lists are filled when the page is shown, not when it is built.
 */
#include "devicelinkpage/LinkProfileChoiceView.h"

#include "assets/WorkspaceUtilities.h"
#include "profiling/devicelink/LinkProfileSettingsModel.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Creates only the rows the choice calls for. The other methods test m_source and m_destination
// for null to learn which rows this page has.
LinkProfileChoiceView::LinkProfileChoiceView(LinkProfileSettingsModel* model, Choice choice,
                                             eWorkflowStep step, QWidget* parent)
    : QWidget(parent), m_model(model), m_step(step)
{
    // Each step's page takes part in the window's wiring under a name of its own.
    setObjectName(choice == Choice::Both     ? QStringLiteral("SelectProfilesView")
                  : choice == Choice::Source ? QStringLiteral("SelectSourceProfileView")
                                             : QStringLiteral("SelectDestinationProfileView"));
    // The pages' dark ground, which the white texts of the application style are written for.
    setStyleSheet(QStringLiteral("setuppage"));
    // This layout has to exist before addRow() is called, which fetches it through layout() and
    // casts it to QVBoxLayout.
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Select Profiles"), this);
    title->setObjectName(QStringLiteral("_titleLabel"));
    title->setProperty("styleClass", QStringLiteral("headline"));
    column->addWidget(title);
    if (choice != Choice::Destination) {
        m_source = addRow(tr("Source Profile:"), QStringLiteral("cbSourceProfile"));
        // activated() fires only when the user picks an entry, so filling the box or setting its
        // index from code does not write to the record.
        connect(m_source, qOverload<int>(&QComboBox::activated), this,
                &LinkProfileChoiceView::onSourceChosen);
        m_sourceNote = new QLabel(this);
        m_sourceNote->setObjectName(QStringLiteral("lblSourceNote"));
        m_sourceNote->setWordWrap(true);
        m_sourceNote->hide();
        column->addWidget(m_sourceNote);
    }
    if (choice != Choice::Source) {
        m_destination = addRow(tr("Destination Profile:"), QStringLiteral("cbDestinationProfile"));
        connect(m_destination, qOverload<int>(&QComboBox::activated), this,
                &LinkProfileChoiceView::onDestinationChosen);
    }
    m_linkName = new QLabel(this);
    m_linkName->setObjectName(QStringLiteral("lblLinkName"));
    column->addWidget(m_linkName);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblChoiceProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    column->addWidget(m_problem);
    column->addStretch();
}

QComboBox* LinkProfileChoiceView::addRow(const QString& caption, const QString& name)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption, this);
    label->setMinimumWidth(180);
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->setMinimumWidth(260);
    row->addWidget(label);
    row->addWidget(box);
    row->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    return box;
}

// Each entry carries its absolute path as item data, and the leading "None" carries an empty one.
// A file "press.v2.icc" is listed as "press.v2", as completeBaseName() drops just the last suffix.
void LinkProfileChoiceView::fill(QComboBox* box, const QMap<QString, QFileInfo>& profiles,
                                 const QString& current)
{
    box->clear();
    box->addItem(tr("None"), QString());
    for (const QFileInfo& profile : profiles)
        box->addItem(profile.completeBaseName(), profile.absoluteFilePath());
    // The stored path is made absolute as well, because findData() has to match the entries' data
    // exactly.
    const int index = current.isEmpty() ? 0 : box->findData(QFileInfo(current).absoluteFilePath());
    box->setCurrentIndex(index < 0 ? 0 : index);
}

// The lists are read again on every visit: profiles may have been made or copied meanwhile.
void LinkProfileChoiceView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const LinkProfileInfo& info = m_model->info();
    if (m_source) {
        // Receives from the model how many profiles were left out; the note appears only when
        // there are some.
        int unfit = 0;
        fill(m_source, m_model->sourceProfileCandidates(&unfit), info.sourceProfile);
        // A profile left out of the list is explained, so a user who looks for it knows why.
        m_sourceNote->setText(tr("Profiles that do not hold the measured colours they were made from are not "
                                 "listed: a link's source needs them, as the printer profiles made by this "
                                 "program hold them."));
        m_sourceNote->setVisible(unfit > 0);
    }
    if (m_destination)
        fill(m_destination, m_model->destinationProfileCandidates(WorkflowModel::colorSpace()),
             info.targetProfile);
    // Filling the boxes triggers no handler, so the name, the warning and the step state are
    // renewed here.
    chosen();
}

void LinkProfileChoiceView::onSourceChosen(int index)
{
    // Picking "None" passes an empty path, which clears the source and leaves the step not done.
    m_model->setSourceProfile(m_source->itemData(index).toString());
    chosen();
}

void LinkProfileChoiceView::onDestinationChosen(int index)
{
    m_model->setTargetProfile(m_destination->itemData(index).toString());
    chosen();
}

void LinkProfileChoiceView::onSourceProfileDropped(const QString& path)
{
    if (!takeProfile(m_source, path, m_model->fitsAsSource(path)))
        refuseProfile(path, tr("A link's source is a printer or display profile that holds the measured "
                               "colours it was made from, as the printer profiles made by this program do."));
}

void LinkProfileChoiceView::onDestinationProfileDropped(const QString& path)
{
    // Both the fitness test and the wording of the refusal depend on the workflow's colour space:
    // 0 asks for RGB, 1 and above for CMYK, and a negative value names no colour space.
    const int device = WorkflowModel::colorSpace();
    if (takeProfile(m_destination, path, m_model->fitsAsDestination(path, device)))
        return;
    refuseProfile(path, device == 0   ? tr("The destination is an RGB printer profile other than the source.")
                        : device >= 1 ? tr("The destination is a CMYK printer profile other than the source.")
                                      : tr("The destination is a printer profile other than the source."));
}

void LinkProfileChoiceView::onImportButtonPressed(eWorkflowStep step)
{
    // The request names the step it is meant for, and pages of other steps ignore it.
    if (step != m_step)
        return;
    const QString path =
        FileChoice::openFile(this, tr("Select profile"), WorkspaceUtilities::systemProfilesFolder(),
                             tr("ICC profiles (*.icc *.icm)"));
    if (path.isEmpty())
        return;
    // With both rows present, the first import fills the empty source and the next goes to the
    // destination. Once a source is set, further imports replace the destination, so changing the
    // source takes the list or a drop.
    if (m_source && (!m_destination || m_model->info().sourceProfile.isEmpty()))
        onSourceProfileDropped(path);
    else
        onDestinationProfileDropped(path);
}

// A fitting profile from outside the listed folders joins the list, so that the list shows the choice.
bool LinkProfileChoiceView::takeProfile(QComboBox* box, const QString& path, bool fits)
{
    // False covers both a page without this row and a profile that does not fit; nothing has been
    // changed by then.
    if (!box || !fits)
        return false;
    const QString file = QFileInfo(path).absoluteFilePath();
    int index = box->findData(file);
    if (index < 0) {
        box->addItem(QFileInfo(path).completeBaseName(), file);
        // The new entry is the last one: with "None" and two profiles listed, the count becomes 4
        // and the index 3.
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), so the handler that writes the record is called
    // directly.
    if (box == m_source)
        onSourceChosen(index);
    else
        onDestinationChosen(index);
    return true;
}

void LinkProfileChoiceView::refuseProfile(const QString& path, const QString& why)
{
    NativeMessageBox::showNativeWarning(
        NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
        tr("\"%1\" cannot be taken here.").arg(QFileInfo(path).fileName()) + QStringLiteral("\n\n") + why,
        QMessageBox::Ok, QMessageBox::Ok);
}

// The link takes its default name from the two profiles; a profile linked to itself is refused, and the
// step is done once every choice this page offers is made.
void LinkProfileChoiceView::chosen()
{
    const LinkProfileInfo& info = m_model->info();
    // Composing comes first because the label below shows the resulting name; the return value
    // tells whether the two profiles differ.
    const bool distinct = m_model->composeProfileName();
    m_linkName->setText(tr("Device Link Profile: %1").arg(info.profileName));
    m_problem->setVisible(!distinct);
    m_problem->setText(distinct ? QString() : tr("The source and the destination are the same profile."));
    // A row the page lacks counts as settled: a source-only page is done with a source chosen,
    // even while the destination is still empty.
    const bool done = distinct && (!m_source || !info.sourceProfile.isEmpty()) &&
                      (!m_destination || !info.targetProfile.isEmpty());
    emit sgWorkflowStepSetGreen(m_step, done);
}

// An empty text means the user may go on. Only the choices this page offers are asked for.
QString LinkProfileChoiceView::forwardRefusal() const
{
    const LinkProfileInfo& info = m_model->info();
    if (m_source && info.sourceProfile.isEmpty())
        return tr("Choose the source profile of the device link before going on.");
    if (m_destination && info.targetProfile.isEmpty())
        return tr("Choose the destination profile of the device link before going on.");
    // Relies on chosen() having run since the last change: it leaves this text empty when the
    // profiles differ and otherwise holds the warning.
    return m_problem->text();
}
