#!/usr/bin/env bash
# scripts/run installs only the program's packages, builds only the program and starts it;
# scripts/setup --tests adds the packages the tests need. Run on a copy of the scripts with
# stand-ins for dpkg-query, apt-get, sudo, npm and cmake that record what they were asked.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/lumivanta-scripts-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

copy="$work/repo"
mkdir -p "$copy/scripts" "$copy/app/assets" "$copy/build/bin" "$work/bin"
cp "$repo"/scripts/{setup,run,test} "$copy/scripts/"
cp "$repo/app/assets/lucide-version" "$copy/app/assets/"
font="$copy/third_party/lucide/node_modules/lucide-static"
mkdir -p "$font/font"; : >"$font/font/lucide.ttf"
echo "{ \"version\": \"$(cat "$repo/app/assets/lucide-version")\" }" >"$font/package.json"
printf '#!/bin/sh\necho "program started $*" >>"%s/calls"\n' "$work" >"$copy/build/bin/lumivanta"
chmod +x "$copy/build/bin/lumivanta"
for tool in apt-get cmake npm sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$work/bin/$tool"
done
echo 'exec "$@"' >>"$work/bin/sudo"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query" # nothing is installed
chmod +x "$work"/bin/*
export PATH="$work/bin:$PATH"

installed() { grep '^apt-get install' "$work/calls" | tr ' ' '\n' | grep -v '^-' | tail -n +3 || true; }
test_only=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool trayer openbox xfce4-panel faketime imagemagick desktop-file-utils appstream)

bash "$copy/scripts/run" --flag >/dev/null
for p in "${test_only[@]}"; do installed | grep -qx "$p" && fail "scripts/run installs the test package $p"; done
installed | grep -qx qt6-base-dev || fail "scripts/run does not install qt6-base-dev"
grep -q '^cmake --build build .*--target Runner' "$work/calls" || fail "scripts/run builds more than the program"
grep -q '^cmake -S . -B build .*-DLUMIVANTA_TESTS=OFF' "$work/calls" || fail "scripts/run configures the tests"
grep -q '^program started --flag$' "$work/calls" || fail "scripts/run did not start the program with its arguments"

: >"$work/calls"
bash "$copy/scripts/setup" --tests
for p in "${test_only[@]}" qt6-base-dev; do installed | grep -qx "$p" || fail "scripts/setup --tests misses $p"; done
grep -q 'scripts/setup --tests' "$copy/scripts/test" || fail "scripts/test does not install the test packages"
echo "scripts: 1 passed, 0 failed"
