#include "cgats/IDEAllianceOptionsDialog.h"

#include "services/WorkflowSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString askName(QWidget* parent, const QString& title, const QString& label)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString());
}

QString (*g_prompt)(QWidget*, const QString&, const QString&) = askName;

QString dateText(const QDate& date)
{
    return QLocale::system().toString(date, QStringLiteral("ddd MMM d yyyy"));
}

} // namespace

// One list of the table: its widgets, where its names are stored and its prompt.
struct IDEAllianceOptionsDialog::NameList
{
    const char* label;
    const char* list;
    const char* plus;
    const char* minus;
    const char* title;
    const char* prompt;
    QStringList (WorkflowSettings::*names)() const;
    void (WorkflowSettings::*setNames)(const QStringList&);
};

IDEAllianceOptionsDialog::IDEAllianceOptionsDialog(const IDEAllianceOptionsInfo& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    buildForm();
    QMetaObject::connectSlotsByName(this);
    m_date->setDate(QDate::currentDate());
    m_options.PrintedOn = dateText(QDate::currentDate());
}

IDEAllianceOptionsDialog::~IDEAllianceOptionsDialog() = default;

void IDEAllianceOptionsDialog::setNamePrompt(QString (*prompt)(QWidget*, const QString&, const QString&))
{
    g_prompt = prompt ? prompt : askName;
}

const IDEAllianceOptionsDialog::NameList* IDEAllianceOptionsDialog::nameLists()
{
    static const IDEAllianceOptionsDialog::NameList lists[] = {
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Company Name:"), "cbCompany", "btnCompanyPlus",
         "btnCompanyMinus", QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Company"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Company name:"), &WorkflowSettings::companyNames,
         &WorkflowSettings::setCompanyNames},
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Company Location:"), "cbLocation", "btnLocationPlus",
         "btnLocationMinus", QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Location"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Location name:"), &WorkflowSettings::locationNames,
         &WorkflowSettings::setLocationNames},
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Created For:"), "cbClient", "btnClientPlus",
         "btnClientMinus", QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Client"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Client name:"), &WorkflowSettings::clientNames,
         &WorkflowSettings::setClientNames},
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Program:"), "cbBrand", "btnBrandPlus", "btnBrandMinus",
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Program"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Program name:"), &WorkflowSettings::brandNames,
         &WorkflowSettings::setBrandNames},
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Print Process:"), "cbJobID", "btnJobIDPlus",
         "btnJobIDMinus", QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Process"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Process Name:"), &WorkflowSettings::jobIDNames,
         &WorkflowSettings::setJobIDNames},
        {QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Substrate:"), "cbSubstrate", "btnSubstratePlus",
         "btnSubstrateMinus", QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Add Substrate"),
         QT_TRANSLATE_NOOP("IDEAllianceOptionsForm", "Substrate name:"), &WorkflowSettings::substrateNames,
         &WorkflowSettings::setSubstrateNames}};
    return lists;
}

void IDEAllianceOptionsDialog::buildForm()
{
    auto tr = [](const char* text) { return QCoreApplication::translate("IDEAllianceOptionsForm", text); };
    setObjectName(QStringLiteral("IDEAllianceOptionsForm"));
    setWindowTitle(tr("IDEAlliance G7 options"));
    setWindowModality(Qt::ApplicationModal);
    resize(761, 526);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    // The section buttons only show their state; both sections stay visible.
    auto section = [this, grid](const char* name, const QString& text, int row) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setFlat(true);
        button->setCheckable(true);
        button->setChecked(true);
        button->setIcon(QIcon(QStringLiteral(":/Expert close.png")));
        connect(button, &QPushButton::toggled, button, [button](bool checked) {
            button->setIcon(
                QIcon(checked ? QStringLiteral(":/Expert close.png") : QStringLiteral(":/Expert open.png")));
        });
        grid->addWidget(button, row, 0, 1, 4);
    };
    section("_printerInfoButton", tr("Printer Information"), 0);
    section("_jobButton", tr("Job"), 3);
    for (int i = 0; i < 6; ++i) {
        const NameList& list = nameLists()[i];
        const int row = i < 2 ? i + 1 : i + 2;
        grid->addWidget(new QLabel(tr(list.label), this), row, 0);
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(list.list));
        box->setEditable(false);
        grid->addWidget(box, row, 1);
        auto* plus = new QPushButton(this);
        plus->setObjectName(QLatin1String(list.plus));
        plus->setFlat(true);
        grid->addWidget(plus, row, 2);
        auto* minus = new QPushButton(this);
        minus->setObjectName(QLatin1String(list.minus));
        minus->setFlat(true);
        grid->addWidget(minus, row, 3);
        m_lists.append(box);
        m_minus.append(minus);
    }
    grid->addWidget(new QLabel(tr("Printed on:"), this), 8, 0);
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("dateEditPrintedOn"));
    grid->addWidget(m_date, 8, 1);
    grid->addWidget(new QLabel(tr("Description:"), this), 9, 0);
    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("lineEditDescription"));
    grid->addWidget(m_description, 9, 1, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("_buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString& IDEAllianceOptionsDialog::field(int list)
{
    QString* fields[] = {&m_options.CompanyName, &m_options.Location, &m_options.Client,
                         &m_options.Brand,       &m_options.JobID,    &m_options.Substrate};
    return *fields[list];
}

void IDEAllianceOptionsDialog::showEvent(QShowEvent* event)
{
    for (int list = 0; list < 6; ++list)
        refresh(list);
    QDialog::showEvent(event);
}

void IDEAllianceOptionsDialog::refresh(int list)
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    QStringList names = (settings->*nameLists()[list].names)();
    names.removeAll(QString());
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
    names.removeOne(shown);
    (settings->*table.setNames)(names);
    field(list) = names.isEmpty() ? QString() : names.first();
    refresh(list);
}

void IDEAllianceOptionsDialog::on_dateEditPrintedOn_dateChanged(const QDate& date)
{
    m_options.PrintedOn = dateText(date);
}

void IDEAllianceOptionsDialog::on_lineEditDescription_editingFinished()
{
    m_options.Description = m_description->text();
}
