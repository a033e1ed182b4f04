#pragma once

#include <optional>

#include "node/dyn/dyn.h"

// What the root's Log says of the system at time 0, in N-body units. With `verbose` these report on
// the error stream; `forced` stands in for a value that the Log does not hold.

namespace quillon {

/// "initial_mass"; where it is missing, the forced value or, at time 0, the present mass, either of
/// which is then recorded. -1 if unknown. Reports only on the first call.
real get_initial_mass(dyn& root, bool verbose, std::optional<real> forced = {});

/// The same for "initial_rvirial", which is never measured.
real get_initial_virial_radius(dyn& root, bool verbose, std::optional<real> forced = {});

/// Makes the next call of each of the two report again, as the first of a program does.
void reset_initial_value_reports();

/// "rova_initial_jacobi_radius"; where it is missing, it follows from "initial_rtidal_over_rvirial"
/// and is recorded. A forced value multiplies the radius that follows from that ratio or, without
/// the ratio, the virial radius. -1 if unknown.
real find_initial_jacobi_radius(dyn& root, real r_virial, bool verbose,
                                std::optional<real> forced = {});

void record_initial_mass(dyn& root, real mass);
void record_initial_virial_radius(dyn& root, real radius);

/// Reports a Log value that makes no sense: a warning with `verbose`, else a fatal error.
void report_unreadable_key(std::string_view key, bool verbose);

/// Whether the Log marks the system as an anisotropic King model.
bool is_anisotropic_king_model(const dyn& root);

/// Sets dyn's flag from "ignore_internal".
void setup_ignore_internal_from_story(const dyn& root);

/// The N-body units.
struct physical_units {
    real mass;    ///< [Msun]
    real length;  ///< [pc]
    real time;    ///< [Myr]
};

/// Nothing unless all three are known.
std::optional<physical_units> get_physical_unit_scales(const dyn& root);

}  // namespace quillon
