#!/usr/bin/env bash
# Renders the application icon's PNG sizes for the hicolor theme from
# resources/tintwright.svg. Run after changing the SVG; the PNGs are kept in
# the repository so that building needs no SVG renderer.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "resources/icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" resources/tintwright.svg \
    -o "resources/icons/${size}x${size}/io.github.tintwright.Tintwright.png"
done
