/*
 * Works out which blocks the chart can supply, lets the user drop some of them and hands the file
 * work to TabDelimitedFile. m_info is the shared state: saveFile() presets it, the check box slots
 * change it while the dialog runs, and the writer then gets it.
 */
#include "cgats/TabDelimitedFileDialog.h"

#include "cgats/TabDelimitedFile.h"
#include "records/charts/TestChartInfo.h"
#include "widgets/ModalAnswerer.h"

#include <QApplication>
#include <QDialogButtonBox>

TabDelimitedFileDialog::TabDelimitedFileDialog(TestChartInfo& chart, const TabDelimitedInfo& info,
                                               QWidget* parent)
    : QDialog(parent), m_chart(chart), m_info(info)
{
    setupUi(this);
    connect(_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    _inkColorSpaceComboBox->setCurrentIndex(m_info.inkColorSpace);
}

bool TabDelimitedFileDialog::saveFile(const QString& path)
{
    const bool inks = TabDelimitedFile::hasInkValues(m_chart, m_info.inkColorSpace);
    const bool lab = TabDelimitedFile::hasLabValues(m_chart);
    const bool spectrum = TabDelimitedFile::hasSpectralValues(m_chart);
    // Set directly, because setChecked() signals nothing when a box already has that state and the
    // slots would then leave an old value.
    m_info.inks = inks;
    m_info.lab = lab;
    m_info.spectrum = spectrum;
    _inkColorsCheckBox->setChecked(inks);
    _LabCheckBox->setChecked(lab);
    _spectrumCheckBox->setChecked(spectrum);
    // Device values are not optional, so their box only shows what was found.
    _inkColorsCheckBox->setEnabled(false);
    _inkColorSpaceComboBox->setEnabled(false);
    _LabCheckBox->setEnabled(lab);
    _LabLabel->setEnabled(lab);
    _spectrumCheckBox->setEnabled(spectrum);
    _spectrumLabel->setEnabled(spectrum);
    // The user is asked only if there is something to choose: device values plus at least one
    // other block. Otherwise whatever was found is written at once.
    if (inks && (lab || spectrum) &&
        ModalAnswerer::current().runModal(this, [this] { return exec(); }) != QDialog::Accepted)
        return true;
    return TabDelimitedFile::write(path, m_chart, m_info);
}

int TabDelimitedFileDialog::loadFile(const QString& path, TestChartInfo& chart, bool askCondition)
{
    m_info.inkColorSpace = chart.colorSpace();
    return TabDelimitedFile::load(path, chart, askCondition);
}

void TabDelimitedFileDialog::showEvent(QShowEvent* event)
{
    // Takes back a busy cursor set before the dialog opened, so the user does not meet it while
    // choosing.
    QApplication::restoreOverrideCursor();
    QDialog::showEvent(event);
}

void TabDelimitedFileDialog::on__inkColorsCheckBox_stateChanged(int state)
{
    m_info.inks = state == Qt::Checked;
}

void TabDelimitedFileDialog::on__LabCheckBox_stateChanged(int state)
{
    m_info.lab = state == Qt::Checked;
}

void TabDelimitedFileDialog::on__spectrumCheckBox_stateChanged(int state)
{
    m_info.spectrum = state == Qt::Checked;
}

void TabDelimitedFileDialog::on__inkColorSpaceComboBox_activated(int row)
{
    // The rows of the box stand in the order of the ink colour space numbers, which the
    // constructor relies on as well.
    m_info.inkColorSpace = row;
}
