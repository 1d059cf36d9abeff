#include "cgats/TabDelimitedFileDialog.h"

#include "cgats/TabDelimitedFile.h"
#include "printer/charts/TestChartInfo.h"
#include "widgets/ModalAnswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TabDelimitedFileDialog::TabDelimitedFileDialog(TestChartInfo& chart, const TabDelimitedInfo& info,
                                               QWidget* parent)
    : QDialog(parent), m_chart(chart), m_info(info)
{
    buildForm();
    QMetaObject::connectSlotsByName(this);
    m_inkColorSpace->setCurrentIndex(m_info.inkColorSpace);
}

void TabDelimitedFileDialog::buildForm()
{
    setObjectName(QStringLiteral("TabDelimitedFileForm"));
    setWindowTitle(tr("CGATS file format options"));
    resize(466, 255);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* headline = new QLabel(tr("Export Options"), this);
    headline->setObjectName(QStringLiteral("label_11"));
    layout->addWidget(headline);
    auto* fields = new QLabel(tr("Data fields:"), this);
    fields->setObjectName(QStringLiteral("label_12"));
    layout->addWidget(fields);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    layout->addLayout(grid);
    auto check = [this, grid](const char* name, int row) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QLatin1String(name));
        box->setChecked(true);
        grid->addWidget(box, row, 0);
        return box;
    };
    m_inks = check("_inkColorsCheckBox", 1);
    m_lab = check("_LabCheckBox", 2);
    m_spectrum = check("_spectrumCheckBox", 3);
    m_inkColorSpace = new QComboBox(this);
    m_inkColorSpace->setObjectName(QStringLiteral("_inkColorSpaceComboBox"));
    m_inkColorSpace->addItems(
        {tr("RGB"), tr("CMYK"), tr("5 Color"), tr("6 Color"), tr("7 Color"), tr("8 Color")});
    grid->addWidget(m_inkColorSpace, 1, 2);
    m_labLabel = new QLabel(tr("L*a*b*"), this);
    m_labLabel->setObjectName(QStringLiteral("_LabLabel"));
    grid->addWidget(m_labLabel, 2, 2);
    m_spectrumLabel = new QLabel(tr("Reflectance Spectrum"), this);
    m_spectrumLabel->setObjectName(QStringLiteral("_spectrumLabel"));
    grid->addWidget(m_spectrumLabel, 3, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("_buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool TabDelimitedFileDialog::saveFile(const QString& path)
{
    const bool inks = TabDelimitedFile::hasInkValues(m_chart, m_info.inkColorSpace);
    const bool lab = TabDelimitedFile::hasLabValues(m_chart);
    const bool spectrum = TabDelimitedFile::hasSpectralValues(m_chart);
    m_info.inks = inks;
    m_info.lab = lab;
    m_info.spectrum = spectrum;
    m_inks->setChecked(inks);
    m_lab->setChecked(lab);
    m_spectrum->setChecked(spectrum);
    m_inks->setEnabled(false);
    m_inkColorSpace->setEnabled(false);
    m_lab->setEnabled(lab);
    m_labLabel->setEnabled(lab);
    m_spectrum->setEnabled(spectrum);
    m_spectrumLabel->setEnabled(spectrum);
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
    m_info.inkColorSpace = row;
}
