#pragma once

#include <QDialog>

// The About box: the program's title and version. Modeless, put away by OK.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent);
};

// The contributors box: who made the program. Modeless, put away by OK.
class frmContributors : public QDialog {
    Q_OBJECT
public:
    explicit frmContributors(QWidget* parent);
};
