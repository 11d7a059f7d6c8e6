# Sourced by the scripts: ensure_display starts a private Xvfb when DISPLAY is unset
# and stops it when the calling script exits.
ensure_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  local n
  for n in $(seq 90 120); do
    [ -e "/tmp/.X${n}-lock" ] && continue
    Xvfb ":${n}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    KOKIT_XVFB_PID=$!
    export DISPLAY=":${n}"
    trap 'kill "$KOKIT_XVFB_PID" 2>/dev/null || true' EXIT
    local i
    for i in $(seq 1 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$KOKIT_XVFB_PID" 2>/dev/null || true
  done
  echo "Could not start Xvfb; real-window tests need a display" >&2
  return 1
}
