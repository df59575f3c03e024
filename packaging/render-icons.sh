#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG; run it after changing the picture
# (needs rsvg-convert from librsvg2-bin) and commit the results.
set -euo pipefail
cd "$(dirname "$0")"
id=io.github.dovuzikestrin.DovuziKestrin
for size in 16 24 32 48 64 128 256; do
    mkdir -p "icons/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$id.svg" -o "icons/${size}x${size}/$id.png"
done
