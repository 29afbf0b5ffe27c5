#pragma once

#include <QDialog>

class Form1;

// The Add Movie dialog.
class frmAdd : public QDialog {
    Q_OBJECT
public:
    explicit frmAdd(Form1& owner);

private:
    Form1& owner_;
};
