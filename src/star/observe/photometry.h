#pragma once

#include <array>

#include "std/real.h"

// Johnson-Cousins magnitudes from luminosity, temperature and mass. docs/photometry.md says where
// they can be trusted.

namespace quillon {

/// The magnitude of what gives no light. Unlike infinity, it can be printed and read back.
inline constexpr real no_light = very_large;

/// Absolute magnitudes.
struct ubvri {
    real u = no_light, b = no_light, v = no_light, r = no_light, i = no_light;
};

/// One value for each band, from U to I.
using band_values = std::array<real, 5>;

/// All that a star's magnitudes depend on.
struct photosphere {
    real luminosity = 0;   ///< [Lsun]
    real temperature = 0;  ///< [K]
    real mass = 0;         ///< [Msun]

    bool shines() const { return luminosity > 0 && temperature > 0; }
};

/// From log10 of the luminosity [Lsun] and of the effective temperature [K], and the mass [Msun].
/// No light where the surface gravity is undefined, or at 1 K, which stands for "no temperature".
ubvri compute_ubvri(real log_luminosity, real log_temperature, real mass);

/// No light unless all three values are positive.
ubvri compute_ubvri(const photosphere& star);

/// The magnitudes of two sources seen as one.
ubvri combine_two_star_magnitudes(const ubvri& first, const ubvri& second);
ubvri binary_ubvri(const photosphere& first, const photosphere& second);

/// In units of the flux at magnitude 0.
band_values fluxes_of(const ubvri& magnitudes);

}  // namespace quillon
