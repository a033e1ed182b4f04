#pragma once

#include <string_view>

#include "star/star.h"

// The events that a star notes in the Log chapter of its node.

namespace quillon {

/// Also reports the change on the error stream.
void log_type_change(const star& changing, stellar_type next);

void log_kick(const star& kicked);
void log_roche_lobe_overflow(const star& donor, stellar_type accretor);

/// On the error stream only.
void report_lost_helium_core(std::string_view reporter, real dm, real core_mass);

}  // namespace quillon
