#!/usr/bin/env bash
# The real program on a virtual X display, worked from the keyboard: started in an empty
# folder it says the options file is missing; Enter answers; it writes the default
# Options.INI; Alt+F4 closes the window and the program ends.
# With "menu" as third argument it starts the way the desktop's menu does, and the file
# must land in the configuration folder instead of the current one.
# usage: first_start.sh <reelkeep binary> <folder for screenshots> [menu]
set -euo pipefail
binary=$1
shots=${2:-$PWD/e2e-shots}
mode=${3:-terminal}
mkdir -p "$shots"
work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$work" "$runtime"' EXIT

inner=$(cat <<'INNER'
set -euo pipefail
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
cd "$WORK"
if [ "$MODE" = menu ]; then
  XDG_RUNTIME_DIR="$RUNTIME" XDG_CONFIG_HOME="$WORK/config" "$BINARY" --in-config-folder &
  options=$WORK/config/reelkeep/Options.INI
else
  XDG_RUNTIME_DIR="$RUNTIME" "$BINARY" &
  options=$WORK/Options.INI
fi
app=$!
fail() { echo "FAIL: $*"; import -window root "$SHOTS/first_start_${MODE}_failure.png" || true; kill $app 2>/dev/null || true; exit 1; }
# The first visible window whose name matches; xdotool's own --sync can fail when another
# window vanishes while it searches, so this polls, for 30 s at the most.
find_window() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null | head -1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
# Presses a key on a window until the window is gone; a slow start may lose the first press.
press_until_gone() {
  local window=$1 key=$2
  for _ in $(seq 20); do
    timeout 3 xdotool windowactivate --sync "$window" key "$key" 2>/dev/null || true
    for _ in $(seq 10); do
      xdotool getwindowname "$window" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
  done
  return 1
}

box=$(find_window '^Reelkeep$') || fail "no message box"
sleep 0.5
import -window root "$SHOTS/first_start_${MODE}_message.png"
[ -e "$options" ] && fail "Options.INI written before the message was answered"
press_until_gone "$box" Return || fail "the message box did not close"

main=$(find_window 'Reelkeep v1.0') || fail "no main window"
for _ in $(seq 50); do [ -s "$options" ] && break; sleep 0.1; done
printf '1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n' > "$WORK/expected.ini"
cmp "$options" "$WORK/expected.ini" || fail "Options.INI differs: $(od -c "$options" | head -3)"
if [ "$MODE" = menu ] && [ -e "$WORK/Options.INI" ]; then fail "Options.INI written in the start folder"; fi
sleep 0.5
import -window root "$SHOTS/first_start_${MODE}_main.png"

timeout 3 xdotool windowactivate --sync "$main" key alt+F4 2>/dev/null || true
for _ in $(seq 100); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "program still running after Alt+F4"
wait $app || fail "program exited with an error"
kill $wm 2>/dev/null || true
echo "first start ($MODE): passed"
INNER
)
WORK=$work RUNTIME=$runtime BINARY=$binary SHOTS=$shots MODE=$mode \
  env -u QT_QPA_PLATFORM \
  timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$inner"
