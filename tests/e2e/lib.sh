# Helpers for end-to-end scripts (sourced).
fail() { echo "FAIL: $*" >&2; [ -f "$LUMIVANTA_LOG" ] && { echo "--- log ---" >&2; cat "$LUMIVANTA_LOG" >&2; }; exit 1; }

# wait_for_log <regex> [seconds]: waits until the log has a matching line.
wait_for_log() {
  local pattern=$1 limit=${2:-15} i
  for i in $(seq $((limit * 10))); do
    [ -f "$LUMIVANTA_LOG" ] && grep -Eq -- "$pattern" "$LUMIVANTA_LOG" && return 0
    sleep 0.1
  done
  fail "no log line matching: $pattern"
}

screenshot() { import -window root "$E2E_OUT/$1.png"; }

# write_prefs key=value…: the preferences file of the scratch home, replaced.
write_prefs() {
  local file="$XDG_CONFIG_HOME/lumivanta/preferences.ini"
  mkdir -p "$(dirname "$file")"
  { echo '[General]'; printf '%s\n' "$@"; } >"$file"
}
