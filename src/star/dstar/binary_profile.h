#pragma once

#include <iosfwd>

#include "star/dstar/double_star.h"
#include "star/star_profile.h"

namespace quillon {

/// A summary of one state of a binary. From a double star, the stars come in its report order.
struct binary_profile {
    int identity = 0;
    real time = 0;  ///< [Myr]
    quillon::binary_type binary_type = quillon::binary_type::unknown;
    real semi_major_axis = 0;  ///< [Rsun]
    real eccentricity = 0;
    real velocity = 0;    ///< [km/s]
    real total_mass = 0;  ///< [Msun]
    star_profile primary;
    star_profile secondary;
};

struct binary_profile_pair {
    binary_profile initial;
    binary_profile final;
    real mass_difference = 0;  ///< initial minus final
};

/// With the type that classify_binary_state finds.
binary_profile current_binary_profile(const double_star& binary);

// With the stored type.
void fill_initial_binary_profile(binary_profile_pair& pair, const double_star& binary);
void fill_final_binary_profile(binary_profile_pair& pair, const double_star& binary);

/// One line, as "[K5IIIgs-Rlof, G2Vms)   Porb = 12 days".
void print_binary_profile(const binary_profile& profile, std::ostream& out);

/// To the error stream.
void print_binary_profile_pair(const binary_profile_pair& pair);

}  // namespace quillon
