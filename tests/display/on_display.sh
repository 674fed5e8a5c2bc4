#!/usr/bin/env bash
# Runs one test program on a display of its own: a fresh X server of
# 1366 x 768 with a window manager that keeps the bottom 40 pixels for a task
# bar, as at the desk. Each test runs in its own process, so each screen is
# met on its first opening. Listing the tests needs no display.
set -euo pipefail

for arg in "$@"; do
  if [ "$arg" = "--gtest_list_tests" ]; then
    QT_QPA_PLATFORM=offscreen exec "$@"
  fi
done

work=$(mktemp -d)
server=""
manager=""
stop() {
  if [ -n "$manager" ]; then kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  manager=""
  server=""
}
trap 'stop; rm -rf "$work"' EXIT

cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
</openbox_config>
XML

managed() {
  timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# Starts the server (it picks a free display number itself and writes it
# when ready) and the window manager; false when either does not come up.
start() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n1 "$work/display")"
  openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
  manager=$!
  for _ in $(seq 1 100); do
    managed && return 0
    kill -0 "$manager" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

for attempt in 1 2 3; do
  start && break
  stop
  if [ "$attempt" = 3 ]; then
    echo "no X display with a window manager:" >&2
    cat "$work/xvfb.log" "$work/openbox.log" >&2
    exit 1
  fi
done

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
