#pragma once

#include "star/dstar/cluster_profile.h"

// A quick picture of a population: binaries from fixed distributions, counted by their final state.
// Times are in Myr, masses in solar masses and separations in solar radii.

namespace quillon {

struct population_parameters {
    real start_time = 0;
    real end_time = 12000;
    /// Whether each binary gets its own end, uniform between the two times.
    bool random_time = false;
    int steps = 10;
    int count = 100;
    real m_min = 0.08;
    real m_max = 100;
    real mass_slope = 2.7;  ///< dN/dm ~ m^-slope
    // The limits of the separation in the last draw.
    real a_min = 0;
    real a_max = 0;
};

void default_population_parameters(population_parameters& wanted);

struct binary_draw_record {
    real start_time = 0;
    real time = 0;
    int steps = 0;
    real m_prim = 0;
    real semi_major_axis = 0;
    real mass_ratio = 0;
    real eccentricity = 0;
};

/// Draws the time (if it is random), the mass, the eccentricity, the mass ratio and the separation.
binary_draw_record draw_random_binary_record(population_parameters& wanted);

/// Evolves an isolated_binary. In both states the heavier star is the primary.
binary_profile_pair make_profile(int identity, real start_time, const binary_draw_record& record);

/// Adds the binaries to one table of the profile. For a common end time, it first prints the
/// turn-off mass on standard output.
void run_random_population(population_parameters& wanted, cluster_profile& profile,
                           profile_kind kind, special_feature feature = special_feature::none);

/// The end of step k (from 0) of n between two times, in equal steps of the turn-off mass.
real turn_off_time_grid(int k, int n, real first_time, real last_time);

}  // namespace quillon
