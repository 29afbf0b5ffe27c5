#include "about/frm_about.h"

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {}
frmContributors::frmContributors(QWidget* parent) : QDialog(parent) {}
