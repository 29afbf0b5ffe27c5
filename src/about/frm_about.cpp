/*
 * Builds the program's two modeless, fixed-size information boxes from one shared frame. Each
 * constructor lays out its own content (the icon beside a column of labels) and hands that layout
 * to setUpBox. setUpBox adds a separator line and an OK button, sets caption, icon and window
 * flags, and returns the button for cmdOK. Heading fonts are scaled afterwards from the box's
 * font, which setUpBox has just taken from the parent. StaticBox::keyPressEvent keeps Enter and
 * Escape from closing either box.
 */
#include "about/frm_about.h"

#include "widgets/app_icon.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Side of the square icon in device-independent pixels; iconLabel renders it at the parent's
// device pixel ratio so it stays sharp on high-density screens.
constexpr int kIconSide = 64;

// What both boxes share: the main window's font, a fixed size, the program's icon, and an
// OK button that puts the box away.
QPushButton* setUpBox(QDialog& box, const char* name, const QString& caption,
                      QVBoxLayout* content) {
    box.setObjectName(QLatin1String(name));
    box.setWindowTitle(caption);
    box.setWindowIcon(reelkeepIcon());
    box.setModal(false);
    // A fixed box: a title and a close button, nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Only a box with a parent takes that parent's font; a parentless box keeps the application
    // default.
    if (box.parentWidget() != nullptr) {
        box.setFont(box.parentWidget()->font());
    }

    auto* line = new QFrame(&box);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // autoDefault is off, so focus never makes this the default button, and Enter cannot press it
    // either.
    auto* ok = new QPushButton(StaticBox::tr("OK"), &box);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setAutoDefault(false);
    // Measured in the font set just above: if "OK" is 20 px wide, the button is at least 80 px.
    ok->setMinimumWidth(ok->fontMetrics().horizontalAdvance(QStringLiteral("OK")) * 4);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto* outer = new QVBoxLayout(&box);
    // The box takes its layout's size hint and cannot be resized, so its size follows the texts.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(16, 16, 16, 12);
    outer->setSpacing(12);
    outer->addLayout(content);
    outer->addWidget(line);
    outer->addLayout(buttons);
    return ok;
}

QLabel* iconLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("imgIcon"));
    label->setPixmap(
        reelkeepIcon().pixmap(QSize(kIconSide, kIconSide), parent->devicePixelRatioF()));
    label->setFixedSize(kIconSide, kIconSide);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

QFont scaledFont(const QFont& base, double factor, bool bold) {
    QFont font = base;
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else {
        font.setPixelSize(static_cast<int>(font.pixelSize() * factor));
    }
    font.setBold(bold);
    return font;
}

}  // namespace

// Every key other than these three gets QDialog's usual handling.
void StaticBox::keyPressEvent(QKeyEvent* event) {
    // QDialog would press a default button on Enter and reject on Escape.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->ignore();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

frmAbout::frmAbout(QWidget* parent) : StaticBox(parent) {
    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    lblTitle = new QLabel(kTitle, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblVersion = new QLabel(tr(kVersion), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = new QLabel(tr(kDescription), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(8);
    text->addWidget(lblDescription);
    text->addStretch(1);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(iconLabel(this), 0, Qt::AlignTop);
    row->addLayout(text, 1);
    auto* content = new QVBoxLayout;
    content->addLayout(row);

    // Runs before the title font is scaled, since the box's font comes from the parent here; the
    // font set on the label stays fixed from then on.
    cmdOK = setUpBox(*this, "frmAbout", tr(kCaption), content);
    lblTitle->setFont(scaledFont(font(), 2.0, true));
}

frmContributors::frmContributors(QWidget* parent) : StaticBox(parent) {
    auto* content = new QVBoxLayout;
    content->setSpacing(8);
    lblHeading = new QLabel(tr(kHeading), this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    QStringList lines;
    for (const QString& who : kContributors) {
        // tr gets the English source text each entry was marked under, so each line is looked up
        // in the loaded translation; each line gets a bullet and two spaces.
        lines.append(QStringLiteral("\u2022  ") + tr(who.toUtf8().constData()));
    }
    lblContributors = new QLabel(lines.join(QLatin1Char('\n')), this);
    lblContributors->setObjectName(QStringLiteral("lblContributors"));
    // Names can be selected and copied with the mouse; the keyboard cannot select them.
    lblContributors->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(iconLabel(this), 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->addWidget(lblHeading);
    text->addWidget(lblContributors);
    text->addStretch(1);
    row->addLayout(text, 1);
    content->addLayout(row);

    cmdOK = setUpBox(*this, "frmContributors", tr(kCaption), content);
    // A factor of 1.0 keeps the size and only makes the heading bold.
    lblHeading->setFont(scaledFont(font(), 1.0, true));
}
