/*
 * Supplies the application's window icon, here an empty QIcon.
 */
#include "main_window/app_icon.h"

QIcon reelkeepIcon() { return QIcon(); }
