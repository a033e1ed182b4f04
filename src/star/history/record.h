#pragma once

#include <compare>
#include <iosfwd>
#include <string>

#include "star/binary_vocabulary.h"
#include "star/vocabulary.h"

namespace quillon {

struct recorded_star {
    std::string id;
    stellar_type type = stellar_type::main_sequence;
    real mass = 0;  ///< [Msun]
    /// The Roche-lobe radius less the star's radius [Rsun]; for a star that is no longer in a
    /// binary, its radius.
    real margin = 0;
};

/// What makes two records the same stage of evolution: masses, times and orbits don't count.
struct binary_state {
    binary_type bin_type;
    stellar_type type1;
    stellar_type type2;  ///< not_a_star after a merger

    auto operator<=>(const binary_state&) const = default;
};

enum class record_parameter { number, bin_type, time, M1, R1, M2, R2, a, e, mass_ratio };

/// It holds its lower end but not its upper end.
struct value_range {
    real low = 0;
    real high = very_large;
};

enum class component_order { as_recorded, swapped };

/// One line of a history file: one binary at one time.
struct Duet_hist {
    int number = 0;
    real time = 0;  ///< [Myr]
    /// Not in the file; see classify.
    binary_type bin_type = binary_type::detached;
    real a = 0;  ///< [Rsun]
    real e = 0;
    /// The stars keep their places for life, whichever is heavier.
    recorded_star star1{"1a"};
    recorded_star star2{"1b"};

    /// Derives the binary type from the orbit and the margins.
    void classify();

    binary_state state() const;
    bool operator==(const Duet_hist& other) const { return state() == other.state(); }

    /// The mass ratio is M2 / M1. A number that is no parameter gives 0.
    real get_parameter(record_parameter which) const;
    bool in_range(record_parameter which, value_range range) const;

    /// The Roche-lobe radius of component 1 or 2 less its margin, which is the star's radius; 1e6
    /// for a star that overflows its lobe.
    real roche_lobe_margin(int component) const;

    /// In the form that a history_reader reads.
    void write_line(std::ostream& out, component_order order = component_order::as_recorded) const;
    void write_swapped_line(std::ostream& out) const { write_line(out, component_order::swapped); }

    /// Three lines with the types spelt out, after an empty one.
    void write_block(std::ostream& out) const;

    /// A token such as "[hg,ms);", where a square bracket marks a star that fills its lobe.
    void put_state(std::ostream& out) const;
};

}  // namespace quillon
