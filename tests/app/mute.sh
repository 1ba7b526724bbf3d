#!/usr/bin/env bash
# The runner's --mute in a window: SDL's disk audio driver writes what would
# be heard; with --mute every sample is silence, without it the area music is
# heard. Skipped (exit 77) where Xvfb is not installed.
set -euo pipefail
quorvet=$1 settings=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run not installed: skipped"; exit 77; }
# The window's system libraries keep what they allocate for the life of the
# process (the platform tests name them for the leak check); this test is
# about what is heard, so the sanitizer build does not hunt leaks here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
heard() {  # $1: output file, then runner arguments
  local out=$1; shift
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out" xvfb-run -a -s "-screen 0 640x360x24" \
    "$quorvet" --window --scene Outside --seconds 4 --settings "$settings" "$@" >/dev/null 2>"$out.log" || {
    cat "$out.log"; return 1; }
  [[ -s $out ]] || { echo "no sound written to $out"; cat "$out.log"; return 1; }
}
heard "$tmp/muted.raw" --mute
heard "$tmp/heard.raw"
if [[ -n $(tr -d '\000' <"$tmp/muted.raw" | head -c 1) ]]; then
  echo "--mute: the window wrote sound"; exit 1
fi
if [[ -z $(tr -d '\000' <"$tmp/heard.raw" | head -c 1) ]]; then
  echo "without --mute the window wrote only silence"; exit 1
fi
echo "muted: silent; unmuted: heard"
