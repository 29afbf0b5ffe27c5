# Reelkeep's name on a desktop and its Debian package.

# The application id (a reversed domain name, as desktops expect of one) names the desktop
# entry, the icon, the MIME package and the AppStream metainfo, and is the desktop file name
# main.cpp gives Qt. The binary, the MIME type application/x-reelkeep, the window class and
# the folders of the user's settings and state keep their names, so users' data stays put.
set(REELKEEP_APP_ID org.reelkeep.Reelkeep)

# Installed folders are 0755 whatever the umask of the one who installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# `cpack` makes a .deb of what `cmake --install` installs, everything under /usr;
# scripts/package builds it (configured with the prefix /usr, so that the print module goes
# into the multiarch folder of libraries).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reelkeep)
set(CPACK_PACKAGE_VENDOR "Reelkeep developers")
set(CPACK_PACKAGE_CONTACT "Reelkeep developers <developers@reelkeep.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://reelkeep.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalogue of a movie collection")
# The package's long description, as dpkg shows it: no line may start with a full stop.
set(CPACK_PACKAGE_DESCRIPTION
    "Reelkeep keeps a catalogue of a private movie collection: movies on DVD, LD,
VHS, VHS copies, DivX files, VCD, other discs and TV recordings, each with a
title, year, medium, region, genre, a rating in half steps from 1 to 5 and a
comment. One window lists up to 10000 movies in a grid, counts the movies of
each medium, sorts them and finds them as you type; Undo takes back every
change.

Collections are kept in Reelkeep's own .kvr files, which file managers open
with Reelkeep. Movie lists are imported through a preview from CSV files and
from .xlsx or .ods spreadsheets, and the collection is exported as CSV, as a
workbook (.xlsx), as a web page or PDF, printed, and charted by medium,
rating, decade and genre.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see, as nothing links it: libxlsxwriter, loaded by its
# shared-object name on the first .xlsx export, and Qt's platform plugins, without which no
# window opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libxlsxwriter4, qt6-qpa-plugins")
# Qt's own dialogs (the file dialog, the print dialog) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
