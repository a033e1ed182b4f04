#!/usr/bin/env python3
"""Writes photometric_tables.h, beside this file. docs/photometry.md explains the method."""

from math import log10, tanh
from pathlib import Path

QUANTITIES = ["bolometric_correction", "u_minus_b", "b_minus_v", "v_minus_r", "r_minus_i"]

TEMPERATURES = [
    2800, 3000, 3250, 3500, 3750, 4000, 4250, 4500, 5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500,
    9000, 9500, 10000, 11000, 12000, 13000, 14000, 15000, 16000, 18000, 20000, 22500, 25000, 30000,
    35000, 40000, 45000, 50000,
]
GRAVITIES = [0.5 * column for column in range(13)]

# Observed dwarfs: Pecaut & Mamajek (2013, ApJS 208, 9), as updated by E. Mamajek in 2024.
DWARFS = {
    # T [K]  BC      U-B     B-V     V-R     R-I
    2810:  (-4.13,   1.3,    2.01,   1.950,  2.150),  # M6
    3060:  (-3.11,   1.24,   1.83,   1.446,  1.832),  # M5
    3270:  (-2.28,   1.200,  1.60,   1.178,  1.502),  # M3.5
    3560:  (-1.62,   1.170,  1.505,  1.001,  1.172),  # M2
    3850:  (-1.15,   1.204,  1.420,  0.889,  0.877),  # M0
    3990:  (-1.03,   1.216,  1.363,  0.843,  0.789),  # K8
    4300:  (-0.75,   1.184,  1.240,  0.759,  0.661),  # K6
    4600:  (-0.52,   0.986,  1.090,  0.635,  0.547),  # K4
    5100:  (-0.26,   0.581,  0.884,  0.482,  0.438),  # K2
    5290:  (-0.195,  0.436,  0.816,  0.443,  0.410),  # K0
    5480:  (-0.14,   0.284,  0.730,  0.404,  0.382),  # G8
    5770:  (-0.085,  0.133,  0.650,  0.363,  0.350),  # G2
    6180:  (-0.04,   0.001,  0.530,  0.300,  0.299),  # F8
    6550:  (-0.02,  -0.029,  0.440,  0.252,  0.254),  # F5
    6820:  (-0.005, -0.008,  0.370,  0.213,  0.219),  # F2
    7220:  ( 0.01,   0.053,  0.295,  0.166,  0.173),  # F0
    7760:  ( 0.01,   0.091,  0.210,  0.117,  0.125),  # A7
    8100:  ( 0.00,   0.100,  0.160,  0.089,  0.097),  # A5
    8840:  (-0.07,   0.063,  0.070,  0.042,  0.049),  # A2
    9700:  (-0.21,  -0.005,  0.000,  0.001,  0.003),  # A0
    10700: (-0.42,  -0.200, -0.070, -0.028, -0.033),  # B9
    12300: (-0.73,  -0.364, -0.109, -0.048, -0.060),  # B8
    14000: (-1.05,  -0.459, -0.128, -0.058, -0.075),  # B7
    15700: (-1.34,  -0.581, -0.156, -0.070, -0.095),  # B5
    17000: (-1.54,  -0.673, -0.178, -0.080, -0.112),  # B3
    20600: (-2.03,  -0.790, -0.215, -0.094, -0.136),  # B2
    26000: (-2.58,  -0.995, -0.278, -0.115, -0.210),  # B1
    31400: (-2.99,  -1.070, -0.301,  None,   None),   # B0
    33300: (-3.11,  -1.110, -0.312,  None,   None),   # O9
    39800: (-3.57,  -1.140, -0.321,  None,   None),   # O6
    45900: (-4.01,  -1.175, -0.330,  None,   None),   # O3
}

# Typical log g [cgs] of a dwarf, by temperature.
DWARF_GRAVITY = {2800: 5.1, 4000: 4.65, 5000: 4.55, 5770: 4.44, 7000: 4.2, 10000: 4.2, 30000: 4.0}

# The entries that the tables pass through exactly: {T: {log g: value}}, for each quantity.
ANCHORS = [
    {2800: {0: -5.006, 2: -4.400, 4: -3.793, 6: -3.187}, 5000: {2: -0.098, 4: -0.232},
     10000: {2: -0.299, 4: -0.281}, 30000: {2: -2.964, 4: -3.010}, 50000: {0: -5.076, 6: -4.472}},
    {2800: {2: 3.407, 4: 2.134}, 5000: {2: 0.522, 4: 0.568},
     10000: {2: -0.241, 4: -0.061}, 30000: {2: -1.455, 4: -1.036}},
    {2800: {2: 2.617, 4: 2.108}, 5000: {2: 0.888, 4: 0.883},
     10000: {2: -0.075, 4: -0.047}, 30000: {2: -0.233, 4: -0.286}},
    {2800: {2: 1.847, 4: 1.645}, 5000: {2: 0.402, 4: 0.487},
     10000: {2: 0.003, 4: -0.012}, 30000: {2: -0.130, 4: -0.130}},
    {2800: {2: 2.615, 4: 2.185}, 5000: {2: 0.399, 4: 0.439},
     10000: {2: 0.008, 4: -0.010}, 30000: {2: -0.137, 4: -0.137}},
]

# An anchor draws the dwarf sequence towards itself over this distance in log T.
ANCHOR_REACH = 0.12


def polyline(points, x):
    """Straight lines through the points {x: y}, level beyond the first and the last."""
    xs = sorted(points)
    x = min(max(x, xs[0]), xs[-1])
    low, high = next(pair for pair in zip(xs, xs[1:]) if x <= pair[1])
    return points[low] + (points[high] - points[low]) * (x - low) / (high - low)


def by_temperature(points, temperature):
    return polyline({log10(t): y for t, y in points.items()}, log10(temperature))


def along_gravity(entries, gravity):
    """An anchor row. Unless its ends are given, it levels off on both sides of log g 2 to 4."""
    if 0 in entries:
        return polyline(entries, gravity)
    trend = tanh(gravity - 3) / tanh(1)
    return (entries[4] + entries[2]) / 2 + trend * (entries[4] - entries[2]) / 2


def dwarf_value(quantity, temperature):
    """The observed sequence, bent to meet the anchor rows at the gravity of a dwarf."""
    observed = {t: row[quantity] for t, row in DWARFS.items() if row[quantity] is not None}
    value = by_temperature(observed, temperature)
    for t, entries in ANCHORS[quantity].items():
        gap = along_gravity(entries, by_temperature(DWARF_GRAVITY, t)) - by_temperature(observed, t)
        distance = abs(log10(temperature / t))
        if temperature > t == max(ANCHORS[quantity]):
            distance = 0
        value += gap * max(0, 1 - distance / ANCHOR_REACH)
    return value


def entry(quantity, temperature, gravity):
    dwarf_gravity = by_temperature(DWARF_GRAVITY, temperature)
    # The two hottest rows share one trend, or extrapolating to a neutron star would magnify the
    # difference between them.
    shifts = {min(t, TEMPERATURES[-2]):
              along_gravity(entries, gravity) - along_gravity(entries, dwarf_gravity)
              for t, entries in ANCHORS[quantity].items()}
    return dwarf_value(quantity, temperature) + by_temperature(shifts, temperature)


def table(quantity):
    lines = [f"inline constexpr table {QUANTITIES[quantity]} = {{",
             "    //" + "".join(f"{g:5.1f}   " for g in GRAVITIES) + "  log g"]
    for t in TEMPERATURES:
        row = ", ".join(f"{round(entry(quantity, t, g), 3) + 0:6.3f}" for g in GRAVITIES)
        lines.append(f"    {{{row}}},  // {t:5} K")
    return "\n".join(lines) + "\n};\n"


def header():
    nodes = "".join("   " + "".join(f" {t:5}," for t in TEMPERATURES[first:first + 12]) + "\n"
                    for first in range(0, len(TEMPERATURES), 12))
    tables = "\n".join(table(quantity) for quantity in range(len(QUANTITIES)))
    return f"""#pragma once

// Written by make_photometric_tables.py: change that script and run it, not this file.

#include "std/real.h"

namespace quillon::photometric_tables {{

inline constexpr int rows = {len(TEMPERATURES)};
inline constexpr int columns = {len(GRAVITIES)};

/// Column k is for log g [cgs] = k times this.
inline constexpr real gravity_step = {GRAVITIES[1]};

/// In magnitudes.
using table = real[rows][columns];

// clang-format off

/// The effective temperature of each row [K].
inline constexpr real temperatures[rows] = {{
{nodes}}};

{tables}
// clang-format on

}}  // namespace quillon::photometric_tables
"""


if __name__ == "__main__":
    Path(__file__).with_name("photometric_tables.h").write_text(header())
