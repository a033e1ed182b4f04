// The masses at which a star's life takes one fork or the other.

#include "star/sstar/fates.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using type = stellar_type;

TEST(fates, each_fork_is_taken_from_its_bound_up)
{
    EXPECT_EQ(type_after_main_sequence(25), type::hyper_giant);
    EXPECT_EQ(type_after_main_sequence(24.9), type::hertzsprung_gap);

    // A helium core stays a dwarf below 0.45 Msun, in a star of less than 2.3 Msun.
    const struct {
        real core, relative;
        type result;
    } cores[] = {{0.44, 2.29, type::helium_dwarf},
                 {0.45, 2.29, type::helium_star},
                 {0.44, 2.3, type::helium_star}};
    for (const auto& c : cores)
        EXPECT_EQ(type_of_bare_helium_core(c.core, c.relative), c.result)
            << c.core << ' ' << c.relative;

    // Stars from 100 up to 300 Msun leave nothing; a core with 5 Msun of carbon and oxygen makes
    // a black hole; a core from 1.44 Msun a neutron star.
    const struct {
        real core, carbon_oxygen, relative;
        type result;
    } ends[] = {{50, 40, 100, type::disintegrated}, {50, 40, 99.9, type::black_hole},
                {50, 40, 300, type::black_hole},    {6, 5, 20, type::black_hole},
                {6, 4.99, 20, type::neutron_star},  {1.44, 1, 10, type::neutron_star},
                {1.43, 1, 10, type::carbon_dwarf}};
    for (const auto& e : ends)
        EXPECT_EQ(type_of_remnant(e.core, e.carbon_oxygen, e.relative), e.result)
            << e.core << ' ' << e.carbon_oxygen << ' ' << e.relative;
}

}  // namespace
}  // namespace quillon
