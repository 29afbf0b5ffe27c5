#!/usr/bin/env bash
# The Debian package as a user gets it: its files and control fields, lintian's verdict,
# then installed with apt-get, where the program answers --version, the desktop knows its
# file type and opens it with Reelkeep, and the program starts on a virtual display; then
# purged, leaving nothing behind. Installs into the real system (as root, or with sudo), so
# it refuses to run where Reelkeep is installed already rather than remove the user's.
# usage: check-package.sh <reelkeep_*.deb> [folder for screenshots]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1")
shots=${2:-$PWD/package-shots}
app_id=org.reelkeep.Reelkeep

fail() {
    echo "FAIL (package): $*" >&2
    exit 1
}
step() { echo "-- $*"; }

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
if dpkg-query -W -f='${db:Status-Status}' reelkeep 2>/dev/null | grep -qvx 'not-installed'; then
    fail "reelkeep $(dpkg-query -W -f='${Version}' reelkeep) is installed on this machine;" \
        "remove it first (apt-get remove reelkeep): this test installs and purges its own"
fi
if [ -e /usr/bin/reelkeep ]; then
    fail "/usr/bin/reelkeep exists (a \`cmake --install\` to /usr?); remove it first"
fi

step "contents"
version=$(dpkg-deb -f "$deb" Version)
contents=$(dpkg-deb -c "$deb")
paths=$(awk '{ print substr($6, 2) }' <<<"$contents")
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expected=(/usr/bin/reelkeep "/usr/lib/$multiarch/reelkeep/reelkeep-print.so"
    "/usr/share/applications/$app_id.desktop" "/usr/share/mime/packages/$app_id.xml"
    "/usr/share/metainfo/$app_id.metainfo.xml" /usr/share/man/man1/reelkeep.1.gz
    /usr/share/doc/reelkeep/copyright /usr/share/doc/reelkeep/changelog.gz)
for side in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${side}x$side/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$paths" || fail "$path is not in the package"
done
# Every entry is root's and under /usr.
strays=$(awk '$2 != "root/root" || $6 !~ /^\.\/(usr\/.*)?$/' <<<"$contents")
[ -z "$strays" ] || fail "entries not root's or outside /usr:
$strays"

step "control fields"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libxlsxwriter4 qt6-qpa-plugins libqt6widgets6 libqt6printsupport6; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fail "Recommends"
[ "$(dpkg-deb -f "$deb" Section)" = video ] || fail "Section"

step "lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

step "apt-get install"
installed=0
cleanup() {
    if [ "$installed" -eq 1 ]; then
        "${sudo[@]}" apt-get remove --purge -y -qq reelkeep >/dev/null || true
    fi
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb" >/dev/null ||
    fail "apt-get install $deb"
installed=1
[ "$(/usr/bin/reelkeep --version)" = "Reelkeep $version" ] ||
    fail "--version says \"$(/usr/bin/reelkeep --version)\", the package is $version"

step "the desktop's file type"
# The databases dpkg's triggers updated, seen without the user's own choices.
grep -qF "application/x-reelkeep=$app_id.desktop" /usr/share/applications/mimeinfo.cache ||
    fail "mimeinfo.cache does not map application/x-reelkeep to $app_id.desktop"
home=$(mktemp -d)
env_clean=(env -u XDG_DATA_DIRS "XDG_DATA_HOME=$home/data" "XDG_CONFIG_HOME=$home/config")
printf 'kvr.database10b2\r\n' >"$home/movies.kvr"
type=$("${env_clean[@]}" gio info -a standard::content-type "$home/movies.kvr")
grep -q 'standard::content-type: application/x-reelkeep' <<<"$type" ||
    fail "a .kvr file is not application/x-reelkeep: $type"
opens=$("${env_clean[@]}" gio mime application/x-reelkeep)
grep -q "^Default application for .*: $app_id\.desktop\$" <<<"$opens" ||
    fail "gio mime: $opens"
rm -rf "$home"

step "the installed program starts as the menu starts it"
bash "$here/../app/first_start.sh" /usr/bin/reelkeep "$shots" menu

step "apt-get remove --purge"
"${sudo[@]}" apt-get remove --purge -y -qq reelkeep >/dev/null || fail "apt-get remove"
installed=0
for path in "${expected[@]}"; do
    if [ -e "$path" ]; then
        fail "$path is left after the purge"
    fi
done
if grep -qF "$app_id" /usr/share/applications/mimeinfo.cache 2>/dev/null; then
    fail "mimeinfo.cache still names $app_id.desktop"
fi
echo "package $version: passed"
