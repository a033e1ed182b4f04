#pragma once

#include "node/dyn/dyn.h"
#include "node/tree_edit.h"
#include "node/unit_scales.h"
#include "star/dstar/double_star.h"
#include "star/sstar/coupling.h"
#include "star/sstar/single_star.h"
#include "support/reports.h"
#include "support/shell.h"

namespace quillon {

/// Stars write reports and record files; this keeps both with the test.
class star_fixture : public testing::Test {
protected:
    working_folder folder;
    captured_errors errors;

    /// The class-wide values that a test may change, as they were before it.
    ~star_fixture() override
    {
        starbase::set_dynamics_present(dynamics_present);
        star_scales = scales;
    }

private:
    bool dynamics_present = starbase::get_dynamics_present();
    unit_scales scales = star_scales;
};

inline initial_star newborn(real mass, real time = 0)
{
    return {.t_cur = time, .m_rel = mass, .m_tot = mass, .m_core = 0.01};
}

/// A star whose relative mass is its total mass, unless another is given.
inline initial_star star_with(stellar_type type, real core, real envelope, real relative_mass = 0)
{
    return {.type = type,
            .m_rel = std::max(relative_mass, core + envelope),
            .m_tot = core + envelope,
            .m_core = core,
            .p_rot = 0.1,
            .b_fld = 12};
}

/// Whatever star a node holds at the moment.
struct star_handle {
    node& home;

    single_star& operator*() const { return static_cast<single_star&>(star_of(home)); }
    single_star* operator->() const { return &**this; }
    stellar_type type() const { return star_type_of_node(home); }

    /// Evolves the star up to the start of the phase of this type, if it comes to one.
    void evolve_until(stellar_type wanted) const
    {
        for (int phase = 0; phase < 10 && type() != wanted; ++phase)
            evolve_the_stars(home, (*this)->get_t_cur() + (*this)->next_timestep() + 1e-9);
    }
};

struct tree_holder {
    tree<dyn> root = build_flat_tree<dyn>(1);
};

/// One star below a root.
struct lone_star : tree_holder, star_handle {
    explicit lone_star(const initial_star& start) : star_handle{*root->get_first_daughter()}
    {
        new_single_star(start, home);
    }
};

/// Two stars in a binary of their own, outside any dynamics.
struct star_pair : tree_holder {
    star_pair(const initial_star& one, const initial_star& other, real a, real e = 0)
    {
        starbase::set_dynamics_present(false);
        new_single_star(one, first.home);
        new_single_star(other, second.home);
        // Without create_double_star's first step, which would change the stars as given.
        auto made = std::make_unique<double_star>();
        binary = made.get();
        root->get_first_daughter()->replace_starbase(std::move(made));
        binary->initialize_binary(binary_type::detached, a, e, 0, 0);
    }

    daughter_appender members{*root->get_first_daughter()};
    star_handle first{members.append(make_node<dyn>())};
    star_handle second{members.append(make_node<dyn>())};
    double_star* binary = nullptr;
};

}  // namespace quillon
