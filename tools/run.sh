#!/usr/bin/env bash
# Sets everything up and starts the program on its sample client: installs
# what is missing, builds, writes the sample client once into its place
# (kevo-cli where sample: $XDG_DATA_HOME/kevo/sample), then opens it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
"$root/tools/build.sh"
build=${KEVO_BUILD_DIR:-$root/build}
sample=${KEVO_SAMPLE_DIR:-$("$build/src/cli/kevo-cli" where sample)}
if [ ! -e "$sample/KEVO.EMP" ]; then
  "$build/src/cli/kevo-cli" sample "$sample"
fi
if [ -x "$build/src/ui/kevo" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/src/ui/kevo" "$sample"
  fi
  echo "No display here, so the window program cannot open. On a desktop, start it with:"
  echo "  $build/src/ui/kevo $sample"
  echo "The sample client as the data files hold it:"
fi
exec "$build/src/cli/kevo-cli" dump "$sample"
