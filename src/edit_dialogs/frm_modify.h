#pragma once

#include <QDialog>

class Form1;

// The Modify Record dialog.
class frmModify : public QDialog {
    Q_OBJECT
public:
    explicit frmModify(Form1& owner);

private:
    Form1& owner_;
};
