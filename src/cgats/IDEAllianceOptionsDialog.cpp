/*
 * Keeps a copy of the job facts and lets the user edit it through the form. A list number from 0
 * to 5 ties together a combo box, its minus button, a pair of WorkflowSettings accessors and a
 * field of the copy, so one set of functions serves all six lists. Showing the dialog refreshes
 * the lists from the preferences; adding or removing a name changes the field and the stored list
 * first and then refreshes the box. The caller reads the result through options().
 */
#include "cgats/IDEAllianceOptionsDialog.h"

#include "services/WorkflowSettings.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// Gives an empty string when the user cancels, which add() takes as "no name".
QString askName(QWidget* parent, const QString& title, const QString& label)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString());
}

// Shared by all dialogs of this class, so a prompt set by setNamePrompt() stays in force until it
// is set again; null brings askName back.
QString (*g_prompt)(QWidget*, const QString&, const QString&) = askName;

// The report gets this text and not a date, so day and month names follow the system's locale.
QString dateText(const QDate& date)
{
    return QLocale::system().toString(date, QStringLiteral("ddd MMM d yyyy"));
}

} // namespace

// One list of the table: where its names are stored and the prompt that adds one.
struct IDEAllianceOptionsDialog::NameList
{
    // Title and prompt are only marked for translation in the table; add() translates them when it
    // asks, in the language then in use.
    const char* title;
    const char* prompt;
    QStringList (WorkflowSettings::*names)() const;
    void (WorkflowSettings::*setNames)(const QStringList&);
};

IDEAllianceOptionsDialog::IDEAllianceOptionsDialog(const IDEAllianceOptionsInfo& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    // The widgets exist only after setupUi(), so takeForm() has to follow it.
    setupUi(this);
    takeForm();
    dateEditPrintedOn->setDate(QDate::currentDate());
    // Set directly as well, because dateChanged is not emitted when the edit already shows today.
    // A PrintedOn passed in by the caller is replaced by today's date.
    m_options.PrintedOn = dateText(QDate::currentDate());
}

IDEAllianceOptionsDialog::~IDEAllianceOptionsDialog() = default;

void IDEAllianceOptionsDialog::setNamePrompt(QString (*prompt)(QWidget*, const QString&, const QString&))
{
    g_prompt = prompt ? prompt : askName;
}

// The order is a contract: company, location, client, brand, job ID, substrate. m_lists, m_minus,
// field() and the numbers in the button slots count the same way, so a new or moved entry must
// change in all of them.
const IDEAllianceOptionsDialog::NameList* IDEAllianceOptionsDialog::nameLists()
{
    static const IDEAllianceOptionsDialog::NameList lists[] = {
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Company"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Company name:"), &WorkflowSettings::companyNames,
         &WorkflowSettings::setCompanyNames},
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Location"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Location name:"), &WorkflowSettings::locationNames,
         &WorkflowSettings::setLocationNames},
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Client"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Client name:"), &WorkflowSettings::clientNames,
         &WorkflowSettings::setClientNames},
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Program"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Program name:"), &WorkflowSettings::brandNames,
         &WorkflowSettings::setBrandNames},
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Process"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Process Name:"), &WorkflowSettings::jobIDNames,
         &WorkflowSettings::setJobIDNames},
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Substrate"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Substrate name:"), &WorkflowSettings::substrateNames,
         &WorkflowSettings::setSubstrateNames}};
    return lists;
}

void IDEAllianceOptionsDialog::takeForm()
{
    connect(_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_lists = {cbCompany, cbLocation, cbClient, cbBrand, cbJobID, cbSubstrate};
    m_minus = {btnCompanyMinus, btnLocationMinus, btnClientMinus,
               btnBrandMinus,   btnJobIDMinus,    btnSubstrateMinus};
    // The name the user picks is the one the report names; refreshing the lists changes no choice.
    for (int list = 0; list < m_lists.size(); ++list) {
        QComboBox* box = m_lists.at(list);
        // activated comes from a user's choice only, not from clear() or setCurrentIndex(), so
        // refresh() can rebuild a box without overwriting the field.
        connect(box, QOverload<int>::of(&QComboBox::activated), this,
                [this, box, list](int index) { field(list) = box->itemText(index); });
    }
    // The section buttons only show their state; both sections stay visible.
    for (QPushButton* section : {_printerInfoButton, _jobButton}) {
        section->setIcon(QIcon(QStringLiteral(":/Expert open.png")));
        connect(section, &QPushButton::toggled, section, [section](bool checked) {
            section->setIcon(
                QIcon(checked ? QStringLiteral(":/Expert open.png") : QStringLiteral(":/Expert close.png")));
        });
    }
}

// Returns a reference into m_options, so assigning to it changes the result. The number is not
// checked and must be 0 to 5.
QString& IDEAllianceOptionsDialog::field(int list)
{
    QString* fields[] = {&m_options.CompanyName, &m_options.Location, &m_options.Client,
                         &m_options.Brand,       &m_options.JobID,    &m_options.Substrate};
    return *fields[list];
}

void IDEAllianceOptionsDialog::showEvent(QShowEvent* event)
{
    // Read again at each showing, so names changed in the preferences meanwhile appear.
    for (int list = 0; list < 6; ++list)
        refresh(list);
    QDialog::showEvent(event);
}

void IDEAllianceOptionsDialog::refresh(int list)
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    QStringList names = (settings->*nameLists()[list].names)();
    names.removeAll(QString());
    // This copy stays empty when the field takes the first name; indexOf() then gives -1 and
    // qMax() selects row 0, that same name. With stored names A and B and a field of C, C is
    // appended to the box at row 2 but not to the preferences.
    const QString current = field(list);
    if (current.isEmpty() && !names.isEmpty())
        field(list) = names.first();
    else if (!current.isEmpty() && !names.contains(current))
        names.append(current);
    QComboBox* box = m_lists.at(list);
    box->clear();
    box->addItems(names);
    box->setCurrentIndex(qMax(0, names.indexOf(current)));
    m_minus.at(list)->setEnabled(box->count() > 0);
}

void IDEAllianceOptionsDialog::add(int list)
{
    const NameList& table = nameLists()[list];
    const QString name = g_prompt(this, QCoreApplication::translate("IDEAllianceOptionsForm", table.title),
                                  QCoreApplication::translate("IDEAllianceOptionsForm", table.prompt));
    if (name.isEmpty())
        return;
    // The field is set before refresh(), which selects the row that matches it.
    field(list) = name;
    WorkflowSettings* settings = WorkflowSettings::instance();
    QStringList names = (settings->*table.names)();
    names.append(name);
    (settings->*table.setNames)(names);
    refresh(list);
}

void IDEAllianceOptionsDialog::remove(int list)
{
    const QString shown = m_lists.at(list)->currentText();
    if (shown.isEmpty())
        return;
    const NameList& table = nameLists()[list];
    WorkflowSettings* settings = WorkflowSettings::instance();
    QStringList names = (settings->*table.names)();
    // A name that refresh() added for display alone is not in the stored list; removing it leaves
    // the list as it was.
    names.removeOne(shown);
    (settings->*table.setNames)(names);
    // The choice falls back to the first name left, or to none, and refresh() then disables the
    // minus button of an empty box.
    field(list) = names.isEmpty() ? QString() : names.first();
    refresh(list);
}

void IDEAllianceOptionsDialog::on_dateEditPrintedOn_dateChanged(const QDate& date)
{
    m_options.PrintedOn = dateText(date);
}

void IDEAllianceOptionsDialog::on_lineEditDescription_editingFinished()
{
    m_options.Description = lineEditDescription->text();
}
