#pragma once

#include <QDialog>
#include <QStringList>

class QKeyEvent;
class QLabel;
class QPushButton;

// What the two boxes share: modeless, a fixed size, put away by OK or the close box only
// (neither Enter nor Escape closes them).
class StaticBox : public QDialog {
    Q_OBJECT
public:
    explicit StaticBox(QWidget* parent) : QDialog(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The About box: the program's title and version.
class frmAbout : public StaticBox {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TR_NOOP("About Reelkeep");
    // The program's name, the same in every language.
    static inline const QString kTitle = QStringLiteral("Reelkeep");
    static constexpr const char* kVersion = QT_TR_NOOP("Version 1.0");
    static constexpr const char* kDescription = QT_TR_NOOP(
        "A catalogue of your own movie collection:\n"
        "DVD, LD, VHS, DivX, VCD, TV recordings and more.");

    explicit frmAbout(QWidget* parent);

    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QPushButton* cmdOK;
};

// The contributors box: who made the program.
class frmContributors : public StaticBox {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TR_NOOP("Contributions");
    static constexpr const char* kHeading = QT_TR_NOOP("Reelkeep is made by:");
    // In English; each is shown translated.
    static inline const QStringList kContributors = {
        QStringLiteral(QT_TR_NOOP("The Reelkeep developers: program, design and pictures")),
        QStringLiteral(QT_TR_NOOP("The Reelkeep testers: every release, tried by hand")),
        QStringLiteral(QT_TR_NOOP("Everyone who reported a bug or suggested an idea")),
    };

    explicit frmContributors(QWidget* parent);

    QLabel* lblHeading;
    QLabel* lblContributors;
    QPushButton* cmdOK;
};
