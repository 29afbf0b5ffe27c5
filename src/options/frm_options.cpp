#include "options/frm_options.h"

#include "main_window/form1.h"
#include "platform/runtime_error.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {
QCheckBox* makeCheck(QWidget* parent, const QString& caption, const char* name) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}
QScrollBar* makeBar(QWidget* parent, const char* name) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    return bar;
}
}  // namespace

frmOptions::frmOptions(Form1& owner) : QDialog(&owner), owner_(owner) {
    setObjectName(QStringLiteral("frmOptions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kCaption);
    Frame1 = new QGroupBox(QStringLiteral("Rows :"), this);
    chkFormat = makeCheck(Frame1, QStringLiteral("Format"), "chkFormat");
    chkYear = makeCheck(Frame1, QStringLiteral("Year"), "chkYear");
    chkRegion = makeCheck(Frame1, QStringLiteral("Region"), "chkRegion");
    chkGenre = makeCheck(Frame1, QStringLiteral("Genre"), "chkGenre");
    chkRating = makeCheck(Frame1, QStringLiteral("Rating"), "chkRating");
    chkComment = makeCheck(Frame1, QStringLiteral("Comment"), "chkComment");
    Frame2 = new QGroupBox(QStringLiteral("HTML :"), this);
    htmlFormat = makeCheck(Frame2, QStringLiteral("Format"), "htmlFormat");
    htmlYear = makeCheck(Frame2, QStringLiteral("Year"), "htmlYear");
    htmlRegion = makeCheck(Frame2, QStringLiteral("Region"), "htmlRegion");
    htmlRating = makeCheck(Frame2, QStringLiteral("Rating"), "htmlRating");
    htmlComment = makeCheck(Frame2, QStringLiteral("Comment"), "htmlComment");
    Label1 = new QLabel(QStringLiteral("Background color :"), Frame2);
    Picture1 = new QFrame(Frame2);
    Label2 = new QLabel(QStringLiteral("R"), Frame2);
    scrR = makeBar(Frame2, "scrR");
    Label3 = new QLabel(QStringLiteral("G"), Frame2);
    scrG = makeBar(Frame2, "scrG");
    Label4 = new QLabel(QStringLiteral("B"), Frame2);
    scrB = makeBar(Frame2, "scrB");
    Command1 = new QPushButton(QStringLiteral("Save Options"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    Form_Load();
}

frmOptions::~frmOptions() = default;

OptionValues frmOptions::values() const {
    const QCheckBox* boxes[] = {chkFormat,  chkYear,   chkRegion,  chkGenre,
                                chkRating,  chkComment, htmlFormat, htmlYear,
                                htmlRegion, htmlRating, htmlComment};
    OptionValues v{};
    for (int i = 0; i < 11; ++i) {
        v[static_cast<std::size_t>(i)] = boxes[i]->isChecked() ? 1 : 0;
    }
    v[kOptRed] = static_cast<qint16>(scrR->value());
    v[kOptGreen] = static_cast<qint16>(scrG->value());
    v[kOptBlue] = static_cast<qint16>(scrB->value());
    return v;
}

void frmOptions::setValues(const OptionValues& v) {
    QCheckBox* boxes[] = {chkFormat,  chkYear,   chkRegion,  chkGenre,
                          chkRating,  chkComment, htmlFormat, htmlYear,
                          htmlRegion, htmlRating, htmlComment};
    for (int i = 0; i < 11; ++i) {
        boxes[i]->setChecked(v[static_cast<std::size_t>(i)] != 0);
    }
    scrR->setValue(v[kOptRed]);
    scrG->setValue(v[kOptGreen]);
    scrB->setValue(v[kOptBlue]);
}

void frmOptions::Form_Load() {
    try {
        LoadedOptions = readOptionsFile();
    } catch (const RuntimeError&) {
        LoadedOptions = {};
        return;
    }
    if (!colourInRange(LoadedOptions)) {
        LoadedOptions = {};
        return;
    }
    setValues(LoadedOptions);
}

void frmOptions::showPreview() {}
void frmOptions::Command1_Click() {}
void frmOptions::cmdCancel_Click() {}
void frmOptions::closeEvent(QCloseEvent* event) { QDialog::closeEvent(event); }
void frmOptions::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }
