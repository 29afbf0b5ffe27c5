# Reelkeep's name on a desktop.

# The application id (reverse DNS, as the freedesktop specifications ask) names the desktop
# entry, the icon, the MIME package and the AppStream metainfo, and is the desktop file name
# main.cpp gives Qt. The binary, the MIME type application/x-reelkeep, the window class and
# the folders of the user's settings and state keep their names, so users' data stays put.
set(REELKEEP_APP_ID org.reelkeep.Reelkeep)
