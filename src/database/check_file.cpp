/*
 * Returns -1 for any existing non-folder entry, dangling symlinks included.
 */
#include "database/check_file.h"

#include <QFileInfo>

qint16 CheckFile(const QString& name) {
    const QFileInfo info(name);
    return (info.exists() || info.isSymLink()) && !info.isDir() ? -1 : 0;
}
