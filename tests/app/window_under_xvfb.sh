#!/usr/bin/env bash
# Runs the game in a real X window on a virtual display: it must exit cleanly, take the
# window path (not the headless one) and leave a screenshot that shows the first scene's
# camera background in its centre.
#   window_under_xvfb.sh <tagalong> <screenshot_check> <content dir>
set -uo pipefail
game="$1"
check="$2"
content="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A real X session brings the session bus and the GL driver, which keep allocations for
# the process's life and unload before the leak check looks; the game's own leaks are
# checked by its headless runs, so this run leaves the leak check out.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# Two virtual displays started at once may race for the same number: begin the search
# for a free one at a number of this process's own. On a loaded machine a fresh virtual
# display now and then refuses the first client, and the game then rightly draws
# offscreen; such a run is tried again, up to three times.
for attempt in 1 2 3; do
    xvfb-run -a -n $((100 + ($$ + attempt * 7) % 800)) -s "-screen 0 1280x1024x24" \
        env -u SDL_VIDEODRIVER "$game" --frames 200 --screenshot "$work/out.png" --data-dir "$work/data" \
        >"$work/log" 2>&1
    status=$?
    grep -q "window: x11" "$work/log" && break
    echo "attempt $attempt drew without the X display; trying again"
done
cat "$work/log"
fail() {
    echo "FAIL: $*"
    exit 1
}
[ "$status" -eq 0 ] || fail "the game exited with $status"
grep -q "window: x11" "$work/log" || fail "the game did not open an X11 window"
grep -q "scene 'TutorialScene' loaded" "$work/log" || fail "the first scene did not load"
[ -s "$work/out.png" ] || fail "no screenshot"
"$check" "$work/out.png" "$content/Scenes/TutorialScene.json" || fail "the screenshot does not show the camera background"
echo "PASS"
