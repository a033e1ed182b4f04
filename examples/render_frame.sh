#!/usr/bin/env bash
# Makes a star cluster, ages its stars and renders one picture, frame.png, in the current folder.
# Needs Quillon's programs on PATH, and POV-Ray (on Debian: povray and povray-includes).
set -euo pipefail

# astro.inc comes from the source tree that holds this script, or else from the installed toolkit.
# It is copied here because POV-Ray may be set up to read from few other folders.
objects=$(dirname "$0")/../src/star/scene/astro.inc
[ -f "$objects" ] || objects=$(dirname "$(command -v scene_render)")/../share/quillon/astro.inc
[ -f astro.inc ] || cp "$objects" .

gen_king -n 4000 -w 6 -i -s 3 |
    assign_masses -F Power_Law -l 0.5 -u 12 -s 3 |
    attach_stars -R 2 |
    evolve_star_set -t 300 2> evolution.log > cluster.dyn

scene_render -h -N 1 -Z -4 -z -4 < cluster.dyn > frame.pov

povray -D +A0.1 +W800 +H600 +Iframe.pov +Oframe.png 2> povray.log || {
    cat povray.log >&2
    exit 1
}
echo "wrote frame.png"
