#pragma once

#include <QString>

// The program's own folders in the user's home, as the XDG base directories give them: a
// variable that is unset, empty or not an absolute path falls back to its default.

// ${XDG_CONFIG_HOME:-~/.config}/reelkeep: what the user chose and the program remembers.
QString userConfigFolder();
// ${XDG_STATE_HOME:-~/.local/state}/reelkeep: state worth keeping across a crash.
QString userStateFolder();
