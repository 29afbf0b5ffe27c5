/*
 * Builds the program's config and state folder paths: the XDG variable, or a home default when it
 * is empty or relative, with "reelkeep" appended and the path cleaned.
 */
#include "platform/user_folders.h"

#include <QDir>

namespace {

QString xdgFolder(const char* variable, const QString& fallback) {
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + fallback;
    }
    return QDir::cleanPath(base + QStringLiteral("/reelkeep"));
}

}  // namespace

QString userConfigFolder() {
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString userStateFolder() {
    return xdgFolder("XDG_STATE_HOME", QStringLiteral("/.local/state"));
}
