#pragma once

#include "star/observe/photometry.h"
#include "star/scene/settings.h"
#include "star/vocabulary.h"

// The colours and sizes of stars in a scene. They are chosen for the eye, not to scale.

namespace quillon {

/// All that decides how a star is drawn.
struct scene_star {
    stellar_type type = stellar_type::not_a_star;
    /// Its mass is the relative mass.
    photosphere surface;
    real radius = 0;        ///< [Rsun]
    real relative_age = 0;  ///< [Myr]
    bool accreting = false;
};

struct star_look {
    /// Red, green and blue.
    vec3 colour;
    /// Not positive for a star that the filter hides.
    real scale = -1;
};

star_look look_of(const scene_star& drawn, scene_filter filter, real size_scale);

/// Grows slowly with the luminosity [Lsun].
real apparent_size(real luminosity, real size_scale);

/// For a particle without a star, from its mass and the time in N-body units. Between the times 20
/// and 25 all particles shrink by half.
real simple_star_size(real mass, real time, real size_scale);

}  // namespace quillon
