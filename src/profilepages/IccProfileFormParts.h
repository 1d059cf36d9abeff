/*
 * Builds the widgets, layouts and spacers of a form in code. The widget builders create their
 * widget through make, which gives it its parent and object name, then set its size, font and
 * pictures. hbox and vbox install layouts without margins, and gap and stretch add the space
 * between items according to the layout they are given. levelRow puts these pieces together into a
 * whole row and hands back its widgets in a LevelRow. The pointers returned belong to the Qt
 * parent passed in, so a caller keeps them for access and does not delete them while that parent
 * lives.
 */
#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The small builders the profile page's code-built form is made of.
namespace iccform {

// Equal to Qt's QWIDGETSIZE_MAX, (1 << 24) - 1, the maximum a widget has by default; setting it as
// a maximum lifts an earlier limit.
inline constexpr int kUnbounded = 16777215;
inline const char* const kWarningIcon = ":/Nqg2style/LandingPage/Update-27x27 Kopie.png";

// W needs a constructor that takes the parent alone. The object name is what style sheet
// selectors, findChild and connection by name look up, so changing a name breaks those without a
// build error. With a null styleClass the widget keeps an empty style sheet of its own and follows
// its parents'.
template <class W> W* make(QWidget* parent, const char* name, const char* styleClass = nullptr)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    if (styleClass) {
        w->setStyleSheet(QLatin1String(styleClass));
    }
    return w;
}

// Constructing the layout with an owner installs it there, so the owner must not have a layout
// yet: Qt refuses a second one. Margins are zeroed because the style's defaults would add up in
// nested rows.
inline QHBoxLayout* hbox(QWidget* owner, int spacing = 0)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

inline QVBoxLayout* vbox(QWidget* owner, int spacing = 0)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The direction is told by the layout's class, so a plain QBoxLayout counts as vertical. In a
// horizontal row, gap(line, 7) adds an item fixed at 7 wide, whose 20 of height is just a hint.
// The layout owns the item.
inline void gap(QBoxLayout* layout, int size)
{
    if (qobject_cast<QHBoxLayout*>(layout)) {
        layout->addItem(new QSpacerItem(size, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    } else {
        layout->addItem(new QSpacerItem(20, size, QSizePolicy::Minimum, QSizePolicy::Fixed));
    }
}

// Works like gap, but the item expands along the layout. Its 40 is a preferred length that can
// shrink to nothing when space is short.
inline void stretch(QBoxLayout* layout)
{
    if (qobject_cast<QHBoxLayout*>(layout)) {
        layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    } else {
        layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
}

inline QFont points(int size, bool bold = false)
{
    QFont font;
    font.setPointSize(size);
    if (bold) {
        font.setBold(true);
        // On the 0 to 99 weight scale of Qt 5, 75 is QFont::Bold, so this agrees with setBold.
        font.setWeight(75);
    }
    return font;
}

inline QFrame* divider(QWidget* parent, const char* name)
{
    auto* line = make<QFrame>(parent, name, "imageline");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMinimumHeight(10);
    return line;
}

inline QPushButton* sectionButton(QWidget* parent, const char* name, const char* help)
{
    auto* button = make<QPushButton>(parent, name, "expandablebutton");
    button->setFlat(true);
    button->setFont(points(11, true));
    button->setFixedHeight(24);
    // The picture of a closed section, the same one IccProfileView::toggleSection sets when it
    // closes a section.
    button->setIcon(QIcon(QStringLiteral(":/Expert close.png")));
    button->setWhatsThis(QLatin1String(help));
    return button;
}

inline QLabel* caption(QWidget* parent, const char* name, const char* help, int height = 24)
{
    auto* label = make<QLabel>(parent, name);
    label->setFont(points(11));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(160);
    label->setMaximumWidth(160);
    // A height of 0 or less leaves the label's height to the layout; a positive one fixes it. The
    // width is fixed at 160 either way, so right-aligned captions in different rows end at the
    // same edge.
    if (height > 0) {
        label->setMinimumHeight(height);
        label->setMaximumHeight(height);
    }
    label->setWhatsThis(QLatin1String(help));
    return label;
}

inline QLabel* warningIcon(QWidget* parent, const char* name)
{
    auto* label = make<QLabel>(parent, name);
    label->setPixmap(QPixmap(QLatin1String(kWarningIcon)));
    label->setFixedSize(27, 27);
    return label;
}

inline QLabel* warningText(QWidget* parent, const char* name)
{
    auto* label = make<QLabel>(parent, name);
    label->setMinimumWidth(175);
    label->setWordWrap(false);
    return label;
}

inline QComboBox* comboRow(QWidget* parent, const char* name, const char* help)
{
    auto* combo = make<QComboBox>(parent, name);
    combo->setFont(points(11));
    // The height comes from the style sheet, whose margins a fixed height would push outside the row.
    combo->setFixedWidth(190);
    combo->setWhatsThis(QLatin1String(help));
    return combo;
}

inline QLabel* centredPicture(QWidget* parent, const char* name, const char* resource)
{
    auto* label = make<QLabel>(parent, name);
    label->setPixmap(QPixmap(QLatin1String(resource)));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

inline QLabel* grayText(QWidget* parent, const char* name)
{
    auto* label = make<QLabel>(parent, name, "gray_text");
    label->setAlignment(Qt::AlignCenter);
    return label;
}

inline QPushButton* miniButton(QWidget* parent, const char* name, const char* styleClass, const char* icon,
                               QSize size, QSize iconSize)
{
    auto* button = make<QPushButton>(parent, name, styleClass);
    button->setFlat(true);
    // Checkable, so the button keeps its pressed state and reports it through toggled and clicked.
    button->setCheckable(true);
    button->setFixedSize(size);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(iconSize);
    return button;
}

// One installation level: caption, check box and its "Not writable" warning.
struct LevelRow
{
    // Plain pointers, owned by the Qt tree and not by this struct: row is the parent of caption,
    // box and warning, and warning is the parent of icon and text. Hiding warning therefore hides
    // both of its labels.
    QWidget* row;
    QLabel* caption;
    QCheckBox* box;
    QWidget* warning;
    QLabel* icon;
    QLabel* text;
};

// The strings become object names of the LevelRow widgets of the same field name; help is shared
// by the caption and the box. They are turned into QStrings inside levelRow, so they need to live
// just until it returns.
struct LevelNames
{
    const char* row;
    const char* caption;
    const char* box;
    const char* warning;
    const char* icon;
    const char* text;
    const char* help;
    int warningGap;
    int captionHeight;
};

inline LevelRow levelRow(QWidget* parent, const LevelNames& n)
{
    LevelRow r;
    r.row = make<QWidget>(parent, n.row);
    QHBoxLayout* line = hbox(r.row);
    r.caption = caption(r.row, n.caption, n.help, n.captionHeight);
    r.box = make<QCheckBox>(r.row, n.box);
    r.box->setMaximumSize(22, 22);
    // Ticked before the caller has the pointer, so no slot the caller connects later hears of this
    // first change.
    r.box->setChecked(true);
    r.box->setWhatsThis(QLatin1String(n.help));
    r.warning = make<QWidget>(r.row, n.warning);
    QHBoxLayout* warning = hbox(r.warning);
    gap(warning, n.warningGap);
    r.icon = warningIcon(r.warning, n.icon);
    warning->addWidget(r.icon);
    gap(warning, 5);
    r.text = warningText(r.warning, n.text);
    warning->addWidget(r.text);
    line->addWidget(r.caption);
    gap(line, 7);
    line->addWidget(r.box);
    line->addWidget(r.warning);
    // Takes up the width left over, so caption, box and warning stay at the left and the first two
    // do not move when the warning is hidden.
    stretch(line);
    return r;
}

} // namespace iccform
