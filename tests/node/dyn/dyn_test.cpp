/*
 * Covers the basic node: reading and writing its text form, positions relative to the parent, the
 * external field parameters, and the sharing of an orbit between two components. The field
 * parameters and the system time belong to the class and not to one node, so a change made through
 * one place is seen everywhere. An orbit is held by shared pointer, and the tests follow which
 * holders lose it when one of them lets go.
 */
#include "node/dyn/dyn.h"

#include "node/dyn/binary_orbits.h"
#include "support/particles.h"
#include "support/reports.h"
#include "support/snapshots.h"

namespace quillon {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(dyn, reads_its_lines_and_keeps_the_others)
{
    const tree<dyn> root = tree_from<dyn>(R"((Particle
(Dynamics
  real_system_time = 3
  system_time = 4
)Dynamics
(Particle
(Dynamics
  colour = red
  system_time = 5
  m = 2
  r = 1 2 3
  v = 4 5 6
)Dynamics
)Particle
)Particle
)");
    const std::string text = text_of(*root);
    // The system time is one value for the whole tree: the 5 read last, inside the daughter,
    // replaces the root's 4 and is written with the root. The root had no mass line and is written
    // with 1.
    EXPECT_THAT(text, HasSubstr("(Dynamics\n  system_time  =  5\n  m  =  1\n"));
    EXPECT_THAT(text, HasSubstr("(Dynamics\n  m  =  2\n  r  =  1  2  3\n  v  =  4  5  6\n"
                                "  colour = red\n)Dynamics"));
    EXPECT_THAT(text, Not(HasSubstr("real_system_time")));

    // The velocity 4 5 6 times 1e308 overflows to infinity, which must stop the writing.
    root->get_first_daughter()->multiply_vel(1e308);
    EXPECT_FATAL(text_of(*root), "not finite");
}

TEST(dyn, positions_are_relative_to_the_parent)
{
    const tree<dyn> root = make_node<dyn>();
    root->set_pos({5, 0, 0});
    dyn& pair = add_body(*root, 2, {2, 0, 0});
    const dyn& star = add_body(pair, 1, {1, 0, 0});
    add_body(pair, 1, {0, -3, 0});

    // The star's 1 and its parent's 2 add up to 3; the root's own position of 5 is left out.
    EXPECT_EQ(something_relative_to_root(star, &dyn::get_pos), (vec3{3, 0, 0}));
    EXPECT_EQ(something_relative_to_root(*root, &dyn::get_pos), vec3{});
    // The radius is the distance of the farther component, 3 and not 1, and is 0 for a leaf.
    EXPECT_EQ(pair.get_node_radius(), 3);
    EXPECT_EQ(star.get_node_radius(), 0);
}

TEST(dyn, field_setters_square_what_they_are_given_and_keep_the_bits)
{
    field_parameters& field = dyn::field();
    field.set_pl(3, 0.5, 1.5, {1, 2, 3}, 2, 0.7, 0.5);
    EXPECT_EQ(field.get_pl_cutoff_sq(), 4);
    EXPECT_EQ(field.get_pl_softening_sq(), 0.25);
    // Cutoff and softening are given as lengths and squared, but the scale is passed already
    // squared and kept as it is.
    EXPECT_EQ(field.get_pl_scale_sq(), 0.5);
    field.set_pl_softening_sq(0.5);
    EXPECT_EQ(field.get_pl_softening_sq(), 0.5);
    field.set_omega(3);
    EXPECT_EQ(field.get_omega_sq(), 9);

    field.set_tidal_type(2);
    field.set_tidal_field(-3, 1, 0, {4, 5, 6});
    EXPECT_EQ(field.get_tidal_type(), 2);
    EXPECT_EQ(field.get_alpha1(), -3);
    EXPECT_EQ(field.get_tidal_center(), (vec3{4, 5, 6}));
    EXPECT_EQ(field.get_external_field(),
              external_field_kind::tidal | external_field_kind::power_law);
    // Type 0 takes away the tidal bit and must leave the power law switched on.
    field.set_tidal_type(0);
    EXPECT_EQ(field.get_external_field(), external_field_kind::power_law);
}

TEST(dyn, a_shared_orbit_ends_for_both_components)
{
    const captured_errors errors;
    tree<dyn> pair = make_node<dyn>();
    dyn& elder = add_body(*pair, 1, {-0.5, 0, 0}, {0.1, -0.5, 0});
    dyn& younger = add_body(*pair, 1, {0.5, 0, 0}, {-0.1, 0.5, 0});

    attach_kepler_to_binary(*pair, 7);
    // The orbit is attached to the elder component alone, and its rel_pos points from the elder to
    // the younger.
    EXPECT_EQ(elder.get_kepler()->rel_pos, (vec3{1, 0, 0}));
    EXPECT_FALSE(younger.has_kepler());
    younger.set_kepler(elder.get_kepler());
    younger.remove_kepler();
    EXPECT_FALSE(elder.has_kepler());

    // Only the sister's reference to the same orbit is cleared, not an orbit of her own.
    attach_kepler_to_node(*pair, 7);
    // The elder now shares the orbit of its parent, while the younger has a separate one, so
    // removing the elder's must touch neither of the other two.
    elder.set_kepler(pair->get_kepler());
    younger.set_kepler(std::make_shared<kepler>());
    elder.remove_kepler();
    EXPECT_TRUE(younger.has_kepler());
    EXPECT_TRUE(pair->has_kepler());
    younger.remove_kepler();

    attach_kepler_to_node(*pair, 7);
    attach_kepler_to_binary(*pair, 7);
    younger.set_kepler(elder.get_kepler());
    // Destroys the tree while the parent has one orbit and the components share another; this must
    // give no message.
    pair.reset();
    EXPECT_EQ(errors.text(), "");
}

}  // namespace
}  // namespace quillon
