#!/usr/bin/env bash
# Builds the Debian package from the build tree (build/ or $KEVO_BUILD_DIR;
# an up-to-date tree is not built again) into its package/ folder and prints
# the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KEVO_BUILD_DIR:-$root/build}
"$root/tools/deps.sh" >&2
"$root/tools/build.sh" >&2
mkdir -p "$build/package"
rm -f "$build"/package/kevo_*.deb
if ! (cd "$build" && cpack -G DEB --config CPackConfig.cmake) >"$build/package/cpack.log" 2>&1; then
  cat "$build/package/cpack.log" >&2
  exit 1
fi
ls "$build"/package/kevo_*.deb
