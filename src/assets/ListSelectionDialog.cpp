/*
 * Shows session files in a list, lets the user pick or delete one, and answers the pick as a file
 * name or as the shown text. setup() builds the widgets and then calls fillList(), which deletion
 * calls again with the shortened list. Row numbers tie the two together: row i of the list widget
 * is entry i of m_files. The static functions name the session folder and extension that saving
 * and loading share.
 */
#include "assets/ListSelectionDialog.h"

#include "assets/FileUtilities.h"
#include "widgets/NativeMessageBox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ListSelectionDialog::ListSelectionDialog(QWidget* parent) : QDialog(parent) {}

ListSelectionDialog::~ListSelectionDialog() = default;

QString ListSelectionDialog::sessionFileExtension()
{
    return QStringLiteral(".tppwxf");
}

QString ListSelectionDialog::sessionFolderPath()
{
    // "Sessions/" is appended directly, so userDataPath() has to end with a separator.
    const QString folder = FileUtilities::instance()->userDataPath() + QStringLiteral("Sessions/");
    if (FileUtilities::instance()->ensureFolderExists(folder)) {
        return folder;
    }
    const QString application = QCoreApplication::applicationName();
    NativeMessageBox::showNativeWarning(
        NativeMessageBox::parentFor(nullptr), application,
        tr("%1 Failed to create session file at %2, please check your permissions.").arg(application, folder),
        QMessageBox::Ok, QMessageBox::Ok);
    return QString();
}

void ListSelectionDialog::setOptions(int options)
{
    m_options |= options;
}

void ListSelectionDialog::setup(const QStringList& files, const QString& prefix)
{
    m_prefix = prefix;
    setMinimumSize(400, 300);
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    layout->addWidget(m_list);
    auto* row = new QHBoxLayout;
    if (m_options & OfferDelete) {
        m_deleteButton = new QPushButton(tr("Delete Session"), this);
        m_deleteButton->setObjectName(QStringLiteral("deleteBtn"));
        connect(m_deleteButton, &QPushButton::clicked, this, &ListSelectionDialog::on_deleteBtn_clicked);
        row->addWidget(m_deleteButton);
        row->addStretch();
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    row->addWidget(buttons);
    layout->addLayout(row);
    // Comes last because fillList() uses m_list and m_okButton without a null check.
    fillList(files);
}

void ListSelectionDialog::fillList(const QStringList& files)
{
    // Both buttons start disabled and come back only when there is a row to act on.
    m_okButton->setEnabled(false);
    if (m_deleteButton) {
        m_deleteButton->setEnabled(false);
    }
    m_list->clear();
    m_files = files;
    for (const QString& file : files) {
        // Cuts the name at its first dot and then drops the prefix: with "_BW_",
        // "_BW_Night.tppwxf" shows as "Night". The widget stays unsorted, since sorting would part
        // its rows from m_files.
        m_list->addItem(file.section(QLatin1Char('.'), 0, 0).mid(m_prefix.size()));
    }
    if (m_list->count() > 0) {
        m_okButton->setEnabled(true);
        if (m_deleteButton) {
            m_deleteButton->setEnabled(true);
        }
        m_list->setCurrentRow(0);
    }
}

QString ListSelectionDialog::selectedFile() const
{
    // Without a current row the index is -1, for which value() answers an empty string.
    return m_files.value(m_list->currentRow());
}

QString ListSelectionDialog::selectedText() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->text() : QString();
}

void ListSelectionDialog::on_deleteBtn_clicked()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_files.size()) {
        return;
    }
    const QString folder = sessionFolderPath();
    if (!folder.isEmpty()) {
        QFile::remove(folder + m_files.at(row));
    }
    QStringList remaining = m_files;
    remaining.removeAt(row);
    fillList(remaining);
}
