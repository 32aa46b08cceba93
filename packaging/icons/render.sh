#!/usr/bin/env bash
# Renders the hicolor PNGs from kevo.svg; run after changing the drawing and
# commit the results (the build only installs them). Needs rsvg-convert
# (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" kevo.svg -o "kevo-$size.png"
done
