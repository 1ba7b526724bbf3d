#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix lays out
# bin/quorvet and share/quorvet/, and the installed runner plays from there
# with the checkout out of reach (an empty folder mounted over it in a private
# mount namespace, where the system allows one).
#
#   tests/install/installed-copy.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "installed copy: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/quorvet share/quorvet/assets.json share/quorvet/scenes/Boot.json share/quorvet/templates \
         share/quorvet/scripts/play.json share/quorvet/sprites share/doc/quorvet/README.md; do
  [[ -e "$prefix/$f" ]] || fail "$f is not installed"
done
[[ ! -e "$prefix/share/quorvet/README.md" ]] || fail "the content's README is installed as content"
echo '{"dataFolder": ""}' >"$prefix/memory.json"
printf '{"dataFolder": "", "contentFolder": "%s"}\n' "$prefix/moved" >"$prefix/moved.json"

# Runs the installed runner with the checkout hidden; prints what it wrote.
hidden() {
  if unshare -rm true 2>/dev/null; then
    unshare -rm sh -c 'mount -t tmpfs checkout-hidden "$0" && exec "$@"' "$source" "$prefix/bin/quorvet" "$@" 2>&1
  else
    echo "(the checkout stays visible: no private mount namespace here)" >&2
    "$prefix/bin/quorvet" "$@" 2>&1
  fi
}
expect() {
  local want=$1 out
  shift
  out=$(hidden "$@") && status=0 || status=$?
  grep -q -- "$want" <<<"$out" || fail "quorvet $* (exit $status) did not say \"$want\":"$'\n'"$out"
  ! grep -q "error:" <<<"$out" || fail "quorvet $* logged an error:"$'\n'"$out"
  echo "$status"
}

[[ $(expect "bound reached after 120 frames" --headless --scene Demo --frames 120 --settings "$prefix/memory.json") == 0 ]] ||
  fail "the demo scene did not end well"
# The new game's scripted stretch needs the scenes, templates, animators and scripts.
[[ $(expect "You won the battle\." --headless --quiet --seed 1 --seconds 900 --settings "$prefix/memory.json" \
       --input "$prefix/share/quorvet/scripts/play.json") == 0 ]] || fail "the play script did not end well"

# Content elsewhere: the "contentFolder" setting finds it; without the setting
# and with the checkout hidden there is none, and the runner says so.
mv "$prefix/share/quorvet" "$prefix/moved"
[[ $(expect "bound reached after 10 frames" --headless --scene Demo --frames 10 --settings "$prefix/moved.json") == 0 ]] ||
  fail "the content folder setting was not followed"
if unshare -rm true 2>/dev/null; then
  [[ $(expect "no content folder" --headless --scene Demo --frames 10 --settings "$prefix/memory.json") == 2 ]] ||
    fail "a runner without content did not stop with exit code 2"
fi
echo "installed copy: runs from $prefix"
