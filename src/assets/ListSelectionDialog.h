#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// Lists the saved sessions by their shown names, optionally with a button
// that deletes the selected session's file.
class ListSelectionDialog : public QDialog
{
    Q_OBJECT
public:
    enum Option
    {
        OfferDelete = 1
    };

    explicit ListSelectionDialog(QWidget* parent = nullptr);
    ~ListSelectionDialog() override;

    // Adds option bits; must come before setup.
    void setOptions(int options);
    void setup(const QStringList& files, const QString& prefix);
    void fillList(const QStringList& files);
    QString selectedFile() const;
    QString selectedText() const;

    QListWidget* list() const { return m_list; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* deleteButton() const { return m_deleteButton; }

    // The folder sessions are kept in, ending with '/'; created when missing.
    // Empty, after a warning, when it cannot be made.
    static QString sessionFolderPath();
    static QString sessionFileExtension();

private slots:
    void on_deleteBtn_clicked();

private:
    int m_options = 0;
    QListWidget* m_list = nullptr;
    QStringList m_files;
    QString m_prefix;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
};
