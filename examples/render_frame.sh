#!/usr/bin/env bash
# Makes a star cluster, ages its stars and renders one picture, frame.png, in the current folder.
# Needs Quillon's programs on PATH, and POV-Ray (on Debian: povray and povray-includes).
set -euo pipefail

fail() {
    tail -n 20 "$1" >&2
    exit 1
}

# astro.inc comes from the source tree that holds this script, or else from the installed toolkit.
# It is copied here because POV-Ray may be set up to read from few other folders.
objects=$(dirname "$0")/../src/star/scene/astro.inc
[ -f "$objects" ] || objects=$(dirname "$(command -v scene_render)")/../share/quillon/astro.inc
[ -f astro.inc ] || cp "$objects" .

# 3,000 stars move for one N-body time unit, and are then aged to 300 Myr. The cluster is put well
# behind the origin, because the time label stands there, and the inset just before the camera.
{
    gen_king -n 3000 -w 6 -i -s 8 |
        assign_masses -F Power_Law -l 0.45 -u 5 -m 1 -s 8 |
        hermite_run -t 1 |
        attach_stars -M 3000 -R 2 |
        evolve_star_set -t 300 |
        place_mass_center -n -r -0.5 0.2 2.3
} > cluster.dyn 2> cluster.log || fail cluster.log

scene_render -h -N 1 -L 1.05 -Z -1.3 -z -1.3 < cluster.dyn > frame.pov

povray -D +A0.3 +W800 +H600 +Iframe.pov +Oframe.png 2> povray.log || fail povray.log
echo "wrote frame.png"
