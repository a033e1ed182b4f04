#include "node/dyn/hdyn/binary_motion.h"

#include "node/dyn/binary_orbits.h"

namespace quillon {

namespace {

bool is_elder_component(const hdyn& n)
{
    return !n.is_root_node() && !n.is_top_node() && !n.get_prev_sister();
}

}  // namespace

hdyn* next_hdyn_node(hdyn& n, const hdyn& base, bool descend_all)
{
    hdyn* const elder = n.get_first_daughter();
    if (descend_all || !elder || !elder->has_kepler() || !elder->get_full_u())
        return next_node(n, base);

    hdyn* up = &n;
    while (up && up != &base && !up->get_next_sister()) up = up->get_parent();
    return up && up != &base ? up->get_next_sister() : nullptr;
}

void attach_unperturbed_keplers(hdyn& base)
{
    for (hdyn& n : subtree(base))
        if (is_elder_component(n) && n.get_dt_u() > 0) attach_pair_kepler(n);
}

void attach_pair_kepler(hdyn& elder)
{
    set_kepler_tolerance_level(2);
    hdyn* const younger = elder.get_binary_sister();
    if (!younger) return;

    if (!elder.get_kepler()) elder.set_kepler(std::make_shared<kepler>());
    kepler& orbit = *elder.get_kepler();
    orbit.set_state(elder.get_time(), elder.get_parent()->get_mass(),
                    elder.get_pos() - younger->get_pos(), elder.get_vel() - younger->get_vel());
    orbit.initialize_from_pos_and_vel();
    younger->set_kepler(elder.get_kepler());
    younger->set_dt_u(elder.get_dt_u());
    younger->set_full_u(elder.get_full_u());
}

void share_slow_binary_records(hdyn& base)
{
    for (hdyn& n : subtree(base))
        if (is_elder_component(n) && n.get_slow() && n.get_next_sister())
            n.get_next_sister()->set_slow(n.get_slow());
}

void update_own_kepler(hdyn& binary)
{
    dyn_to_kepler(binary, binary.get_time(), orbit_holder::binary_node);
}

}  // namespace quillon
