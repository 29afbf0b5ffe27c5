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
    static inline const QString kCaption = QStringLiteral("About Reelkeep");
    static inline const QString kTitle = QStringLiteral("Reelkeep");
    static inline const QString kVersion = QStringLiteral("Version 1.0");
    static inline const QString kDescription = QStringLiteral(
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
    static inline const QString kCaption = QStringLiteral("Contributions");
    static inline const QString kHeading = QStringLiteral("Reelkeep is made by:");
    static inline const QStringList kContributors = {
        QStringLiteral("The Reelkeep developers: program, design and pictures"),
        QStringLiteral("The Reelkeep testers: every release, tried by hand"),
        QStringLiteral("Everyone who reported a bug or suggested an idea"),
    };

    explicit frmContributors(QWidget* parent);

    QLabel* lblHeading;
    QLabel* lblContributors;
    QPushButton* cmdOK;
};
