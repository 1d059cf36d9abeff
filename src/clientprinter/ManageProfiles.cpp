/*
 * Keeps two lists: the device links found in local folders and the corrections reported by the
 * selected printer. Showing or resizing the page scans the folders again and, if there is a
 * printer, starts an asynchronous query that ends in onDoneParsing or is given up by
 * startPainting. Adding and deleting both build a PostScript job, pass it to the shared
 * PrintSender and go through retryLater to a new query, so the printer's own answer settles what
 * its list shows. The names remembered for each list let an unchanged one keep its rows and
 * selection.
 */
#include "clientprinter/ManageProfiles.h"

#include "ui_ManageProfilesForm.h"

#include "assets/WorkspaceUtilities.h"
#include "clientprinter/LinkProfileReader.h"
#include "clientprinter/PrintSender.h"
#include "clientprinter/PrinterMessageBox.h"
#include "clientprinter/VCDUtil.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "services/Customization.h"
#include "services/HTTPHandler.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>

namespace {

constexpr int kDeviceLinkKind = 256;

void logLinkError(const QString& text)
{
    loggerForFile(Customization::linkLogFileName())->error(TINTORRA_LOG_LOCATION, text);
}

QString spinnerPicture(int frame)
{
    return QStringLiteral(":/Nqg2style/glossybutton/spinwheel/progressImage_%1.png").arg(frame);
}

} // namespace

ManageProfiles::ManageProfiles(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::ManageProfilesForm>()),
      m_query(std::make_unique<HTTPHandler>())
{
    // setupUi also connects the slots named on_<widget>_<signal>, so renaming such a slot or its
    // widget in the form silently breaks the connection.
    m_form->setupUi(this);
    m_form->stackedWidget->setCurrentIndex(1);
    m_form->btnDelete->setEnabled(false);
    m_form->btnAdd->setEnabled(false);
    m_form->btnSave->setEnabled(false);
    connect(m_query.get(), &HTTPHandler::sgDoneParsing, this, &ManageProfiles::onDoneParsing);
    m_spinnerTimer.setInterval(m_timings.tickMs);
    connect(&m_spinnerTimer, &QTimer::timeout, this, &ManageProfiles::startPainting);
    // Single-shot, so one failure or sent job leads to one new query; starting the timer again
    // while it runs replaces the pending wait.
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &ManageProfiles::refreshColorCorrections);
    m_askSaveFile = [](const QString& proposed) {
        return FileChoice::saveFile(nullptr, tr("Save postscript as"), proposed, QStringLiteral("*.ps"));
    };
    fillPrinterList();
}

ManageProfiles::~ManageProfiles()
{
    if (m_senderConnected)
        disconnect(PrintSender::getInstance(), &PrintSender::sgDone, this, &ManageProfiles::onPostscriptSent);
}

QString ManageProfiles::attributePath()
{
    return QStringLiteral("/get-printer-attributes?requested-attributes=undefined-source-cmyk-text-supported,"
                          "undefined-source-rgb-text-supported");
}

void ManageProfiles::fillPrinterList()
{
    m_printers = PrinterListUtil::getInstance()->getClientPrinters();
    m_form->cbPrinter->clear();
    for (auto it = m_printers.cbegin(); it != m_printers.cend(); ++it) {
        if (!it.value().ipAddress.isEmpty())
            m_form->cbPrinter->addItem(it.key());
    }
    if (m_form->cbPrinter->count() == 0) {
        m_form->pushButton->hide();
        // The hidden box also serves as the sign that there is no printer: refreshLocalProfiles
        // and the Add button test it with isVisibleTo(this), which gives the right answer even
        // while the page itself is not shown.
        m_form->cbPrinter->hide();
        m_form->lblError->show();
        m_form->lblMsg->setText(m_form->lblError->text());
        m_form->label_7->hide();
        m_form->btnRefresh->setEnabled(false);
        return;
    }
    m_form->lblError->hide();
    m_form->cbPrinter->setCurrentIndex(0);
    const QString name = m_form->cbPrinter->currentText();
    m_form->label_4->setText(tr("Color corrections on ") + name);
    m_printerAddress = m_printers.value(name).ipAddress;
}

void ManageProfiles::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshLocalProfiles();
}

void ManageProfiles::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A size change before the page is shown needs no scan, because showEvent does one anyway.
    if (isVisible())
        refreshLocalProfiles();
}

void ManageProfiles::refreshLocalProfiles()
{
    // The old names must be kept before the map is cleared; rebuildLocalList compares them with
    // the new scan.
    m_rememberedLocalKeys = m_localCorrections.keys();
    m_localCorrections.clear();
    const QString system = WorkspaceUtilities::systemProfilesFolder();
    WorkspaceUtilities::iccProfileFiles(system, {kDeviceLinkKind}, m_localCorrections, true, true);
    for (const QString& hotFolder : WorkflowSettings::instance()->hotFolders()) {
        const QString folder = QDir::toNativeSeparators(hotFolder);
        // Skips the translated placeholder for an unset hot folder, and folders at or below the
        // system profile folder, which was scanned just above.
        if (folder == tr("None") || folder.contains(QDir::toNativeSeparators(system)))
            continue;
        WorkspaceUtilities::iccProfileFiles(folder, {kDeviceLinkKind}, m_localCorrections, true, false);
    }
    if (m_form->cbPrinter->isVisibleTo(this))
        refreshColorCorrections();
    rebuildLocalList();
}

void ManageProfiles::rebuildLocalList()
{
    // Filling the list opens each profile through the link reader to learn its inputs, so the same
    // set of names leaves the rows, and the user's selection, as they are.
    if (m_localCorrections.keys() == m_rememberedLocalKeys && m_form->hostTable->count() > 0)
        return;
    m_form->hostTable->clear();
    for (auto it = m_localCorrections.cbegin(); it != m_localCorrections.cend(); ++it)
        addRow(m_form->hostTable, it.key(), isCmykProfile(it.value()),
               QDir::toNativeSeparators(it.value().absoluteFilePath()));
    m_rememberedLocalKeys = m_localCorrections.keys();
    // Clearing the list dropped the selection, so the buttons that act on a selected row go off
    // with it.
    m_form->btnAdd->setEnabled(false);
    m_form->btnSave->setEnabled(false);
}

// A correction applies to CMYK sources when its link takes four inputs.
bool ManageProfiles::isCmykProfile(const QFileInfo& file)
{
    LinkProfileReader reader;
    // A file that cannot be opened counts as not CMYK and gets the RGB picture.
    return reader.open(file.absoluteFilePath()) && reader.inputChannelCount() == 4;
}

QWidget* ManageProfiles::createRowWidget(bool cmyk) const
{
    auto* row = new QWidget();
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(3, 3, 3, 3);
    // The empty splitter expands and takes the spare width, which pushes the picture to the right
    // end of the row.
    layout->addWidget(new QSplitter(Qt::Horizontal));
    auto* picture = new QLabel();
    const QPixmap image(Customization::instance()->imageFolder() +
                        (cmyk ? QStringLiteral("CMYK.png") : QStringLiteral("RGB.png")));
    // The picture fits inside 60 by 15 pixels with its proportions kept: one of 120 by 60 becomes
    // 30 by 15.
    picture->setPixmap(image.scaled(60, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(picture);
    auto* end = new QSplitter(Qt::Horizontal);
    end->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(end);
    return row;
}

void ManageProfiles::addRow(QListWidget* list, const QString& name, bool cmyk, const QString& toolTip) const
{
    auto* item = new QListWidgetItem(name, list);
    item->setToolTip(toolTip);
    QWidget* row = createRowWidget(cmyk);
    // The list sizes a row by its item's hint and not by the widget laid over it, so the hint is
    // copied; setItemWidget then gives the list ownership of the widget.
    item->setSizeHint(row->sizeHint());
    list->setItemWidget(item, row);
}

void ManageProfiles::showMessage(const QString& text)
{
    m_form->lblMsg->setText(text);
    // Painted at once, because a caller such as on_btnAdd_clicked goes on working before the event
    // loop could paint the label.
    m_form->lblMsg->repaint();
}

void ManageProfiles::refreshColorCorrections()
{
    // Both timers stop first, so that a refresh asked for by hand replaces a waiting retry and the
    // tick count starts again from zero.
    m_spinnerTimer.stop();
    m_retryTimer.stop();
    m_form->stackedWidget->setCurrentIndex(1);
    showMessage(tr("Refreshing Color Corrections..."));
    m_spinnerTimer.setInterval(m_timings.tickMs);
    m_ticks = 0;
    m_form->label_7->show();
    m_spinnerTimer.start();
    const QString address = m_attributePort > 0
                                ? m_printerAddress + QStringLiteral(":%1").arg(m_attributePort)
                                : m_printerAddress;
    // The page gives up on the query by its own ticks; the handler's limit only backs that up.
    m_query->setTimeout(2 * m_timings.tickMs * m_timings.ticksToGiveUp + 1000);
    m_query->requestPage(attributePath(), address);
}

void ManageProfiles::retryLater(int milliseconds)
{
    m_retryTimer.start(milliseconds);
}

void ManageProfiles::startPainting()
{
    // With the default timings the 120th tick of 100 ms ends the query after about 12 s, well
    // before the handler's own limit of 2 * 100 * 120 + 1000 = 25000 ms. The next query follows 5
    // s later.
    if (++m_ticks >= m_timings.ticksToGiveUp) {
        m_spinnerTimer.stop();
        m_query->cancel();
        showMessage(tr("Could not get data from printer... Request timed out."));
        m_ticks = 0;
        retryLater(m_timings.retryMs);
        return;
    }
    // Frames run from 0 to 11, and after 11 the picture starts again at 0.
    m_spinnerFrame = (m_spinnerFrame + 1) % 12;
    m_form->label_7->setPixmap(QPixmap(spinnerPicture(m_spinnerFrame)));
    m_form->label_7->repaint();
    showMessage(tr("Refreshing Color Corrections..."));
}

void ManageProfiles::onDoneParsing(QMap<QString, bool> list, bool error)
{
    // An answer of either kind ends the wait; ticks left running would later report a time-out for
    // a query that was answered.
    m_spinnerTimer.stop();
    if (error) {
        showMessage(tr("Error connecting to printer"));
        retryLater(m_timings.retryMs);
        return;
    }
    if (list.isEmpty()) {
        m_form->stackedWidget->setCurrentIndex(1);
        showMessage(tr("No color corrections found"));
        m_form->label_7->hide();
        m_form->printerTable->clear();
        // Forgotten together with the rows, so that the next answer with names in it fills the
        // table again instead of matching names whose rows are gone.
        m_rememberedPrinterNames.clear();
        return;
    }
    m_form->stackedWidget->setCurrentIndex(0);
    // The same names as before keep their rows and selection. After a deletion this match also
    // shows that the printer has dropped the name, so deleting is allowed again. The keys of a
    // QMap are sorted, so their order cannot cause a false difference.
    if (list.keys() == m_rememberedPrinterNames) {
        m_deleteAllowed = true;
        on_printerTable_itemSelectionChanged();
        return;
    }
    m_form->btnDelete->setEnabled(false);
    m_form->printerTable->clear();
    for (auto it = list.cbegin(); it != list.cend(); ++it)
        addRow(m_form->printerTable, it.key(), it.value(), QString());
    m_form->printerTable->repaint();
    on_printerTable_itemSelectionChanged();
    m_rememberedPrinterNames = list.keys();
}

void ManageProfiles::on_hostTable_itemSelectionChanged()
{
    QListWidgetItem* item = m_form->hostTable->currentItem();
    const QString text = item ? item->text() : QString();
    m_form->_hostSelected->setText(text);
    m_form->_hostSelected->setToolTip(item ? item->toolTip() : QString());
    m_form->btnAdd->setEnabled(!text.isEmpty() && m_form->cbPrinter->isVisibleTo(this));
    m_form->btnSave->setEnabled(!text.isEmpty());
}

void ManageProfiles::on_printerTable_itemSelectionChanged()
{
    QListWidgetItem* item = m_form->printerTable->currentItem();
    const QString text = item ? item->text() : QString();
    m_form->_printerSelected->setText(text);
    m_form->_printerSelected->repaint();
    m_form->btnDelete->setEnabled(!text.isEmpty() && m_deleteAllowed);
}

void ManageProfiles::on_cbPrinter_activated(const QString& printerName)
{
    m_printerAddress = m_printers.value(printerName).ipAddress;
    m_form->label_4->setText(tr("Color corrections on %1").arg(printerName));
    refreshColorCorrections();
}

void ManageProfiles::on_btnRefresh_clicked()
{
    refreshColorCorrections();
}

void ManageProfiles::on_btnAdd_clicked()
{
    QListWidgetItem* item = m_form->hostTable->currentItem();
    if (!item)
        return;
    // The tool tip holds the full path of the profile, set in rebuildLocalList; the row's text is
    // only its name.
    const QString path = item->toolTip();
    const QString name = QFileInfo(path).completeBaseName();
    // MatchFixedString ignores case, so "Gloss" also asks before replacing "gloss".
    if (!m_form->printerTable->findItems(name, Qt::MatchFixedString).isEmpty() &&
        !PrinterMessageBox::ask(nullptr, QMessageBox::Warning, QCoreApplication::applicationName(),
                                tr("Color correction %1 already exists on %2.\nIt will be overwritten.")
                                    .arg(name, m_form->cbPrinter->currentText()),
                                QStringLiteral("OK"), true))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_form->stackedWidget->setCurrentIndex(1);
    showMessage(tr("Sending color correction...\nPlease wait..."));
    sendColorCorrection(path);
    QApplication::restoreOverrideCursor();
}

void ManageProfiles::sendColorCorrection(const QString& path)
{
    QString download;
    if (!VCDUtil::getInstance()->createVcdFromProfile(path, download)) {
        logLinkError(QStringLiteral("Error getting PS for %1").arg(path));
        // No job went out, so no sgDone will come; the delayed refresh is what takes the page off
        // its "Sending" message.
        retryLater(m_timings.afterSendMs);
        return;
    }
    sendPostscript(download);
}

void ManageProfiles::sendPostscript(const QString& job)
{
    PrintSender* sender = PrintSender::getInstance();
    // A second connection to the same slot would call it twice for one signal, so the flag allows
    // one at a time. It is kept even when the sender has to ask for an address first, and the
    // result of that later job still arrives here.
    if (!m_senderConnected) {
        connect(sender, &PrintSender::sgDone, this, &ManageProfiles::onPostscriptSent);
        m_senderConnected = true;
    }
    sender->sendToPrinter(m_printerAddress, job, QStringLiteral("Manage.txt"), true);
}

void ManageProfiles::onPostscriptSent(bool)
{
    if (m_senderConnected) {
        disconnect(PrintSender::getInstance(), &PrintSender::sgDone, this, &ManageProfiles::onPostscriptSent);
        m_senderConnected = false;
    }
    // The outcome is not examined: after success or failure the printer is asked again, 2 s later
    // by default, and its answer shows whether the job took effect.
    retryLater(m_timings.afterSendMs);
}

void ManageProfiles::on_btnDelete_clicked()
{
    QListWidgetItem* item = m_form->printerTable->currentItem();
    m_form->btnDelete->setEnabled(false);
    if (!item) {
        NativeMessageBox::showNativeInformation(this, QCoreApplication::applicationName(),
                                                tr("No color correction selected to delete."),
                                                QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (!PrinterMessageBox::ask(
            nullptr, QMessageBox::Warning, QCoreApplication::applicationName(),
            tr("You are about to delete a color correction from %1!").arg(m_form->cbPrinter->currentText()),
            QStringLiteral("OK"), true))
        return;
    const QString name = item->text();
    if (name.isEmpty())
        return;
    // Keeps the Delete button off, even if another row is selected, until an answer from the
    // printer matches the remembered names.
    m_deleteAllowed = false;
    // Taking the row out moves the selection, which would run on_printerTable_itemSelectionChanged
    // in the middle of the removal; with signals blocked, the selected-name field is cleared by
    // hand below. takeItem hands over ownership, hence the delete.
    const QSignalBlocker blocker(m_form->printerTable);
    delete m_form->printerTable->takeItem(m_form->printerTable->row(item));
    m_form->_printerSelected->clear();
    m_form->_printerSelected->setToolTip(QString());
    // With A, B and C listed, deleting B leaves A and C remembered. If the printer then answers A
    // and C, the rows stay; if it still reports B, the lists differ and B's row comes back.
    m_rememberedPrinterNames.removeAll(name);
    sendRemoval(name);
}

// A name from the printer's list goes into the job only when it is a plain name.
void ManageProfiles::sendRemoval(const QString& name)
{
    QString job;
    if (!VCDUtil::getInstance()->makeRemoveTableJob(name, job)) {
        logLinkError(QStringLiteral("Error getting PS for deleting %1").arg(name));
        // The row has already left the table, so this refresh is what brings it back when no
        // removal job could be made.
        retryLater(m_timings.afterSendMs);
        return;
    }
    sendPostscript(job);
}

void ManageProfiles::on_btnSave_clicked()
{
    QListWidgetItem* item = m_form->hostTable->currentItem();
    if (!item)
        return;
    QString proposed = item->text();
    Utilities::isValidProfileFileName(proposed);
    const QString chosen = m_askSaveFile(proposed);
    if (chosen.isEmpty())
        return;
    QString base = QFileInfo(chosen).completeBaseName();
    // A name left as proposed is accepted as it is; a changed one has to pass the check.
    // completeBaseName drops only the last suffix, so "Gloss.v2.ps" is checked as "Gloss.v2".
    if (base != proposed && !Utilities::isValidProfileFileName(base)) {
        NativeMessageBox::showNativeCritical(
            this, QCoreApplication::applicationName(),
            tr("The file name can only be 60 characters long and can only contain the following characters: "
               "\n [a-z][A-Z][0-9]. _-+,\n Please remove all other characters from the name and try again."),
            QMessageBox::Ok);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QFileInfo profile = m_localCorrections.value(item->text());
    if (!VCDUtil::getInstance()->createVcd(profile.absoluteFilePath(), chosen)) {
        NativeMessageBox::showNativeCritical(
            this, QCoreApplication::applicationName(),
            tr("Error creating color correction from profile %1.").arg(profile.absoluteFilePath()),
            QMessageBox::Ok);
        logLinkError(QStringLiteral("Error creating VCD from profile %1.").arg(profile.absoluteFilePath()));
    }
    QApplication::restoreOverrideCursor();
}
