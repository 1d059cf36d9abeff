// Shows the custom widgets side by side under the product style and writes a picture of them, so the look
// can be reviewed without running the whole program:
//     QT_QPA_PLATFORM=offscreen widget_gallery docs/gallery.png
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "shell/QOcProxyStyle.h"
#include "widgets/ColorChart.h"
#include "widgets/ColorChartView.h"
#include "widgets/ColorSample.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/GlintStyleSliderWidget.h"
#include "widgets/HeadsUpHelpWidget.h"
#include "widgets/KcGlossyButton.h"
#include "widgets/LockLabel.h"
#include "widgets/ProductImages.h"
#include "widgets/QGlintCheckableButton.h"
#include "widgets/iPhotoButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtMath>
#include <cstdio>

namespace {

// Puts a widget above its caption in a new box. The layout reparents both to the box, so the
// caller has just the box to place and owns nothing else; the widget passed in should therefore be
// a heap object without another owner.
QWidget* captioned(QWidget* widget, const QString& caption)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(widget, 0, Qt::AlignHCenter);
    auto* label = new QLabel(caption);
    label->setStyleSheet("font-size: 11px; color: rgba(255, 255, 255, 70%); background: transparent;");
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
    return box;
}

// The button is returned without a parent; captioned() gives it one. The fixed square keeps the
// buttons of the row alike in size, so that what differs between them is their colour and state.
KcGlossyButton* glossy(const QString& text, const QColor& colour)
{
    auto* button = new KcGlossyButton;
    button->setFixedSize(100, 100);
    button->setText(text);
    button->setColor(colour);
    return button;
}

QWidget* glossyRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    const QColor accent(0xF4, 0x82, 0x22), blue(0x3F, 0xA9, 0xF6), grey(0x5a, 0x5a, 0x5a);

    layout->addWidget(captioned(glossy("Patches", blue), "plain"));
    auto* checked = glossy("Chart", accent);
    // The order matters: Qt ignores setChecked(true) on a button that is not checkable yet.
    checked->setCheckable(true);
    checked->setChecked(true);
    layout->addWidget(captioned(checked, "checked"));
    auto* mark = glossy("Measure", grey);
    mark->setUseCheck(true);
    layout->addWidget(captioned(mark, "attention mark"));
    auto* progress = glossy("Profile", blue);
    progress->onRunProgressTimer(true);
    // The value is repeated by hand in the caption below; change both together.
    progress->onUpdateProgressValue(60);
    layout->addWidget(captioned(progress, "working, 60 %"));
    auto* badge = glossy("Sheets", accent);
    badge->setStateFlag(true);
    badge->onUpdateMetaInfo("3/5");
    layout->addWidget(captioned(badge, "badge"));
    auto* disabled = glossy("Links", blue);
    disabled->setEnabled(false);
    layout->addWidget(captioned(disabled, "disabled"));
    return row;
}

// Lays the page out on three columns: names in column 0, their controls in column 1 and the check
// and radio buttons in column 2. The headline in row 0 and the push buttons in row 5 span all
// three. A new setting between them needs its own row and a longer span for column 2.
QWidget* controlsPage()
{
    auto* page = new QWidget;
    page->setStyleSheet("setuppage");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(24);

    auto* headline = new QLabel(QObject::tr("Profile settings"));
    headline->setStyleSheet("headline");
    grid->addWidget(headline, 0, 0, 1, 3);

    auto* slider = new GlintStyleSliderWidget;
    slider->setNumDecimal(1);
    slider->setUpperLimit(10);
    slider->setData(6.5f);
    slider->setMinimumWidth(260);
    grid->addWidget(new QLabel(QObject::tr("Gamma")), 1, 0);
    grid->addWidget(slider, 1, 1);

    auto* steps = new GlintStyleSliderWidget;
    steps->setUseText(true);
    // Five words take the positions 0 to 4, which is why the upper limit is 4 and not 5; position
    // 2 is "mid".
    steps->setTextList({"min", "low", "mid", "high", "max"});
    steps->setUpperLimit(4);
    steps->setData(2);
    grid->addWidget(new QLabel(QObject::tr("Strength")), 2, 0);
    grid->addWidget(steps, 2, 1);

    auto* combo = new QComboBox;
    combo->addItems({"D50", "D65", "Native"});
    grid->addWidget(new QLabel(QObject::tr("White point")), 3, 0);
    grid->addWidget(combo, 3, 1);

    auto* edit = new QLineEdit("Office display");
    grid->addWidget(new QLabel(QObject::tr("Name")), 4, 0);
    grid->addWidget(edit, 4, 1);

    auto* options = new QWidget;
    auto* optionsLayout = new QVBoxLayout(options);
    auto* on = new QCheckBox(QObject::tr("Measure ambient light"));
    on->setChecked(true);
    optionsLayout->addWidget(on);
    optionsLayout->addWidget(new QCheckBox(QObject::tr("Keep calibration")));
    // Both radio buttons end up as children of the options widget, and Qt makes radio buttons of
    // one parent exclusive. Checking this one leaves the other off; a further pair of choices
    // would need a parent or button group of its own.
    auto* radio = new QRadioButton(QObject::tr("Matrix profile"));
    radio->setChecked(true);
    optionsLayout->addWidget(radio);
    optionsLayout->addWidget(new QRadioButton(QObject::tr("Table profile")));
    // Starts in row 1 and spans four rows, beside the four settings from Gamma to Name.
    grid->addWidget(options, 1, 2, 4, 1);

    auto* buttons = new QWidget;
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->addWidget(new QPushButton(QObject::tr("Create profile")));
    auto* light = new QPushButton(QObject::tr("Load workflow"));
    light->setStyleSheet("btn_workflow");
    buttonLayout->addWidget(light);
    auto* disabled = new QPushButton(QObject::tr("Print chart"));
    disabled->setEnabled(false);
    buttonLayout->addWidget(disabled);
    grid->addWidget(buttons, 5, 0, 1, 3);
    return page;
}

QWidget* smallWidgetsRow()
{
    auto* row = new QWidget;
    // The name is what the #navigationRow rule in main() matches, so renaming one without the
    // other loses the dark background. The attribute has the widget draw its background from the
    // style sheet.
    row->setObjectName("navigationRow");
    row->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(row);

    for (bool checked : {false, true}) {
        auto* lock = new QGlintCheckableButton;
        lock->setFixedSize(35, 16);
        lock->setChecked(checked);
        layout->addWidget(captioned(lock, checked ? "locked" : "unlocked"));
    }
    auto* plainSwitch = new QGlintCheckableButton;
    plainSwitch->setUseLockIcon(false);
    plainSwitch->setFixedSize(35, 16);
    plainSwitch->setChecked(true);
    layout->addWidget(captioned(plainSwitch, "switch"));

    auto* lockLabel = new LockLabel;
    lockLabel->setFixedSize(45, 45);
    lockLabel->setLocked(true);
    lockLabel->setLabelText("K");
    layout->addWidget(captioned(lockLabel, "lock label"));

    auto* home = new iPhotoButton(nullptr, ":/Nqg2style/Tintorra/Home-32x20.png",
                                  ":/Nqg2style/Tintorra/Home-32x20.png", QObject::tr("Home"), true);
    home->setFixedSize(60, 44);
    layout->addWidget(captioned(home, "photo button"));

    auto* wizard = new QWidget;
    auto* wizardLayout = new QHBoxLayout(wizard);
    for (const char* word :
         {"wizard_btn_home", "wizard_btn_back", "wizard_btn_next", "wizard_btn_next_active"}) {
        auto* button = new QPushButton;
        button->setStyleSheet(word);
        button->setFixedSize(44, 22);
        wizardLayout->addWidget(button);
    }
    layout->addWidget(captioned(wizard, "wizard buttons"));
    layout->addStretch();
    return row;
}

// Shows a real message box just long enough to photograph it. It is opened with show() rather than
// exec(), which would wait for an answer, and the events are processed so that it is laid out
// before the grab. The label holds a pixmap, so the box can go out of scope on return.
QWidget* dialogPicture()
{
    ConfirmationMessage box(QObject::tr("Replace the measurements of this chart?"),
                            QObject::tr("The chart was measured before."), nullptr,
                            QMessageBox::Yes | QMessageBox::No);
    box.show();
    QApplication::processEvents();
    auto* label = new QLabel;
    label->setPixmap(box.grab());
    box.hide();
    return captioned(label, "confirmation message");
}

// A small chart: targets along the hue circle, every second one measured a little off.
QWidget* chartPicture()
{
    // Builds 24 patches in three rows of eight. The hue advances by 15 degrees a patch, a full
    // circle in all, and the integer division i / 8 gives the rows the lightnesses 35, 45 and 55.
    // Patch 10, for example, has the angle 150 degrees and lightness 45, so its target is about
    // (45, -52, 30), and it lies in column 2 of row 1 at (96, 48).
    auto* chart = new ColorChart;
    const int side = 40, gap = 8;
    for (int i = 0; i < 24; ++i) {
        const double angle = qDegreesToRadians(15.0 * i);
        const double lightness = 35 + 10 * (i / 8);
        KcCT::Patch patch;
        patch.setIndex(i);
        patch.addTargetColor(KcCT::LabColorValue(lightness, 60 * qCos(angle), 60 * qSin(angle)));
        // Odd patches keep their target alone. An even one also gets a reading that is 6 lighter,
        // 0.2 radians further round and 55 instead of 60 from the neutral axis: patch 10 reads
        // about (51, -52, 17).
        if (i % 2 == 0)
            patch.addMeasurement(
                0, new KcCT::LabColorValue(lightness + 6, 55 * qCos(angle + 0.2), 55 * qSin(angle + 0.2)));
        auto* sample = new ColorSample(patch, side);
        sample->setPenWidth(2);
        sample->setPenColor(QColor(0x21, 0x21, 0x21));
        sample->setPos((i % 8) * (side + gap), (i / 8) * (side + gap));
        chart->addItem(sample);
    }
    auto* view = new ColorChartView;
    view->setScene(chart);
    // QGraphicsView does not take ownership of its scene; the parent makes the chart go when the
    // view does.
    chart->setParent(view);
    // A patch and its gap take 48, so the chart needs 384 by 144. The view is 10 larger each way,
    // 394 by 154, and the scene rectangle set next fits into it without scroll bars.
    view->setFixedSize(8 * (side + gap) + 10, 3 * (side + gap) + 10);
    view->setSceneRect(-5, -5, 8 * (side + gap), 3 * (side + gap));
    view->setFrameShape(QFrame::NoFrame);
    view->setStyleSheet("background: transparent;");
    return captioned(view, "patch chart");
}

QWidget* overlayPicture()
{
    auto* holder = new QWidget;
    holder->setFixedSize(520, 280);
    holder->setObjectName("overlayHolder");
    holder->setAttribute(Qt::WA_StyledBackground);
    auto* help = new HeadsUpHelpWidget(holder);
    // The holder has no layout, so the help widget is sized by hand to cover it. These numbers
    // have to follow the holder's fixed size.
    help->setGeometry(0, 0, 520, 280);
    help->setOpacity(200);
    help->show();
    return captioned(holder, "heads-up help");
}

} // namespace

// Returns 2 for a wrong command line, 1 when the style sheet cannot be opened or the picture
// cannot be saved, and 0 once the picture is written.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Checked after QApplication is built, because that removes the options Qt knows, such as
    // -platform, from argc and argv. What remains must be the program name and one path.
    if (argc != 2) {
        std::fprintf(stderr, "usage: widget_gallery <picture.png>\n");
        return 2;
    }
    // Comes before the first use of a ":/" path here, the style sheet below and later the home
    // button's pictures.
    ProductImages::registerResources();
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    QApplication::setStyle(new QOcProxyStyle);
    QFile sheet(":/stylesheet_Tintorra.qss");
    if (!sheet.open(QIODevice::ReadOnly))
        return 1;
    // The gallery's own backgrounds are named rules, so they do not cascade into the widgets shown.
    app.setStyleSheet(QString::fromLatin1(sheet.readAll()) +
                      "#gallery, #overlayHolder { background-color: #303030; }"
                      "#navigationRow { background-color: #212121; }");

    // Declared after app, so the window and the widgets its layout adopts are destroyed while the
    // application still exists. The rows are built after the style and style sheet are set, which
    // matters most for the dialog, as it is grabbed while the layout is being filled.
    QWidget gallery;
    gallery.setObjectName("gallery");
    auto* layout = new QGridLayout(&gallery);
    layout->addWidget(glossyRow(), 0, 0, 1, 2);
    layout->addWidget(controlsPage(), 1, 0);
    layout->addWidget(dialogPicture(), 1, 1, Qt::AlignTop);
    layout->addWidget(smallWidgetsRow(), 2, 0, 1, 2);
    layout->addWidget(overlayPicture(), 3, 0, Qt::AlignLeft);
    layout->addWidget(chartPicture(), 3, 1, Qt::AlignTop);
    gallery.show();

    // Let the animations settle before the picture is taken.
    QTimer::singleShot(700, &app, [&] {
        // The widget is rendered directly rather than read from a screen, so this also works on
        // the offscreen platform. The format is PNG whatever suffix the path has. The captured
        // references stay valid because main() remains in app.exec() until exit() is called here.
        const bool saved = gallery.grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
