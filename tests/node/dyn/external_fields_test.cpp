#include "node/dyn/external_fields.h"

#include "node/dyn/bound_mass.h"
#include "node/dyn/centers.h"
#include "node/dyn/friction.h"
#include "std/quantities.h"
#include "support/particles.h"
#include "support/reports.h"

namespace quillon {
namespace {

field_parameters& field = dyn::field();
constexpr vec3 offset{0.1, -0.2, 0.3};

void expect_consistent_derivatives(const vec3& pos)
{
    constexpr real h = 1e-5;
    constexpr vec3 vel{0.3, 0.5, -0.7};
    const dyn probe;

    vec3 downhill;
    for (int k = 0; k < 3; ++k) {
        vec3 step;
        step[k] = h;
        downhill[k] = (external_potential(pos - step) - external_potential(pos + step)) / (2 * h);
    }
    const field_value here = evaluate_external_field(probe, pos, vel);
    const vec3 coriolis = -2 * cross({0, 0, field.get_omega()}, vel);
    EXPECT_GT(length(here.acc), 0.01);
    EXPECT_THAT(here.acc, IsNearVector(downhill + coriolis, 1e-7));

    const auto acc_at = [&](real t) {
        return evaluate_external_field(probe, pos + t * vel, vel + t * here.acc).acc;
    };
    EXPECT_THAT(here.jerk, IsNearVector((acc_at(h) - acc_at(-h)) / (2 * h), 1e-7));
}

TEST(external_fields, acceleration_and_jerk_are_derivatives_of_the_potential)
{
    const auto check = [] {
        expect_consistent_derivatives({0.5, 0.2, -0.1});
        expect_consistent_derivatives({-2, 1, 1.5});
    };
    field.set_plummer(3, 0.5, offset);
    check();
    field.unset_plummer();

    for (const real exponent : {0.5, 1.0, 2.5}) {
        for (const real cutoff : {0, 1}) {
            field.set_pl(2, 0.3, exponent, offset, cutoff, 0.7, 0.2);
            check();
        }
    }
    field.unset_pl();

    field.set_tidal_field(-3, 1, 1, offset);
    field.set_omega(0.8);
    check();
    field.set_plummer();
    field.set_pl();
    check();
}

TEST(external_fields, the_power_law_potential_is_continuous_for_each_new_set_of_parameters)
{
    for (const real exponent : {0.5, 1.0, 2.5}) {
        for (const real cutoff : {2, 3}) {
            field.set_pl(2, 0, exponent, {}, cutoff, 0.7, 0);
            EXPECT_NEAR(external_potential({cutoff - 1e-9, 0, 0}),
                        external_potential({cutoff + 1e-9, 0, 0}), 1e-7);
        }
        field.set_pl(2, 4, exponent, {}, 0, 0, 0);
        EXPECT_NEAR(external_potential({}), external_potential({1e-6, 0, 0}), 1e-9);

        // The centre of an empty hollow.
        field.set_pl(2, 0, exponent, {}, 1, 0, 0);
        EXPECT_EQ(external_potential({}), external_potential({0.5, 0, 0}));
    }
}

TEST(external_fields, a_harmonic_core_has_a_virial_of_twice_its_energy)
{
    const tree<dyn> root = make_node<dyn>();
    add_body(*root, 1, {3, 0, 0});
    add_body(*root, 3, {-1, 0, 0});
    EXPECT_EQ(total_external_potential(*root), 0);

    field.set_pl(4, 0, 3, {}, 0, 0, 0);
    EXPECT_DOUBLE_EQ(total_external_potential(*root), 4 * (9 + 3) / 2.0);
    EXPECT_DOUBLE_EQ(external_circular_speed(*root, {0, 3, 0}), 6);
    shift_frame(*root, {{0, 5, 0}, {}});
    EXPECT_DOUBLE_EQ(get_external_virial(*root), -4 * (9 + 3));

    field.unset_pl();
    field.set_tidal_field(-4, 0, 1, {});
    EXPECT_EQ(external_circular_speed(*root, {3, 0, 0}), -6);

    const captured_errors errors;
    print_external_field_kinds(15);
    EXPECT_EQ(errors.text(), "?,POWER-LAW,PLUMMER,TIDAL");
}

// In an isothermal sphere the friction is 0.428 ln(Lambda) M / r^2 (Binney & Tremaine 1987).
TEST(friction, slows_only_the_bound_stars)
{
    field.set_pl(4, 0, 1, {}, 0, 0, 0);
    star_scales.mass_scale = 1e-3;
    set_friction_mass(0.5);
    set_friction_velocity({0, 2, 0});
    dyn star;
    const captured_errors errors;
    set_friction_coefficient(0);
    set_friction_acc(star, 10);
    EXPECT_EQ(get_friction_acc(), vec3{});
    EXPECT_EQ(errors.text(), "");

    set_friction_coefficient(1);
    set_friction_acc(star, 10);
    const auto drag = [&] { return evaluate_external_field(star, {10, 0, 0}, {}).acc.y; };
    EXPECT_EQ(drag(), 0);
    put_int_quantity(star.get_dyn_chapter(), "esc", 0);
    EXPECT_NEAR(drag() / (std::log(40e3) * 0.5 / 100), -0.428, 0.001);
}

TEST(friction, takes_the_profile_of_the_power_law)
{
    // A (r^2 + a^2)^(x/2) within r, for A = 1, a = 1 and x = 1.5, at r = 2.
    field.set_pl(1, 1, 1.5, {}, 0, 0, 0);
    EXPECT_NEAR(power_law_mass(2), 3.343701525, 1e-9);
    EXPECT_NEAR(power_law_density(2), 0.04462352816, 1e-11);
    EXPECT_NEAR(power_law_potential(2), -2.990697562, 1e-9);
    field.set_pl_coeff(0);
    EXPECT_EQ(power_law_mass(2) + power_law_density(2) + power_law_potential(2), 0);
}

// For a mass ratio of 0.01, the roots of 1/r^2 - 1 = 0.01/(r - 1)^2 and its outer twin, 8.432
// and 11.860 for a distance of 10. The walks in steps of a hundredth, from 10 towards 0 and from
// 100 towards 10, and one linear interpolation in the step that brackets each root, come to
// 8.4305805380 and 11.8891722289 (worked out alike in double precision).
TEST(bound_mass, lagrange_points_of_a_point_mass_field)
{
    field.set_plummer(100, 0, offset);
    const dyn root;
    const lagrange_line line(root, 1, offset + vec3{0, 10, 0});
    const lagrange_points points = find_lagrange_points(line);
    EXPECT_NEAR(points.r_L1, 8.4305805380, 1e-9);
    EXPECT_NEAR(points.r_L2, 11.8891722289, 1e-9);

    // Softened to a scale of 9, the field leaves no inner root between 9 and 10: the walk of a
    // hundred steps of 0.009981, from 9.999 down to 9.0009, ends one step past its end.
    field.set_external_field(0);
    field.unset_tidal_field();
    field.set_plummer(100, 81, offset);
    const lagrange_line softened(root, 1, offset + vec3{0, 10, 0});
    EXPECT_NEAR(find_lagrange_points(softened).r_L1, 9.0009 - 0.009981, 1e-9);
}

// A power law of exponent 0 pulls as a Plummer sphere of its coefficient. With a scale of 9.95
// and a tiny cluster at 10, the inner point lies within the last hundredth of the walk inwards,
// so close to the cluster that the bracket must be halved down to rounding. The root of
// (a(r) - a(10)) / m + 1 / (r - 10)^2, a(r) = -100 r / (r^2 + 9.95^2)^1.5, m = 1e-7, was found
// to 40 digits; one secant step from the bracket misses it by 2e-6.
TEST(bound_mass, an_inner_lagrange_point_near_the_cluster_is_found_to_rounding)
{
    field.set_external_field(0);
    field.unset_tidal_field();
    field.set_pl(100, square(9.95), 0, offset, 0, 0, 0);
    const dyn root;
    const lagrange_line line(root, 1e-7, offset + vec3{0, 0, 10});
    EXPECT_NEAR(find_lagrange_points(line).r_L1, 9.9823071342094335, 1e-9);
}

TEST(bound_mass, marks_escapers_and_remembers_when_they_left)
{
    constexpr phase_point orbit{{10, 0, 0}, {0, 3, 0}};
    const tree<dyn> root = make_node<dyn>();
    for (int i = 0; i < 50; ++i) add_body(*root, 0.02, orbit.pos + random_in_cube(0.1), orbit.vel);
    dyn& wanderer = add_body(*root, 0.02, {10, 6, 0}, {9, 9, 9});
    const story* const marks = wanderer.get_dyn_chapter();
    const auto refine_at = [&](real time) {
        dyn::set_system_time(time);
        refine_cluster_mass(*root);
    };

    field.set_plummer(100, 1, {});
    field.set_pl();
    refine_at(1);
    EXPECT_FALSE(has_quantity(marks, "esc"));

    field.unset_pl();
    refine_at(2);
    refine_at(3);
    EXPECT_THAT(current_center(*root, "bound_center")->pos, IsNearVector(orbit.pos, 0.03));
    EXPECT_EQ(current_center(*root, "bound_center")->vel, orbit.vel);
    EXPECT_EQ(getiq(root->get_first_daughter()->get_dyn_chapter(), "esc"), 0);
    EXPECT_EQ(getiq(marks, "esc"), 1);
    EXPECT_EQ(getrq(marks, "t_esc"), 2);

    wanderer.set_pos(orbit.pos);
    refine_at(3);
    EXPECT_EQ(getiq(marks, "esc"), 1);
    refine_at(4);
    EXPECT_EQ(getiq(marks, "esc"), 0);
    EXPECT_FALSE(has_quantity(marks, "t_esc"));
}

TEST(bound_mass, a_dissolved_cluster_is_lost_and_a_central_one_is_kept)
{
    const tree<dyn> root = make_node<dyn>();
    for (const real y : {-4, 4}) add_body(*root, 1, {10, y, 0});
    const story* const marks = root->get_first_daughter()->get_dyn_chapter();

    field.set_plummer(1000, 1, {});
    refine_cluster_mass(*root);
    EXPECT_EQ(getiq(marks, "esc"), 1);

    const captured_errors errors;
    field.set_p_center({10, 0, 0});
    refine_cluster_mass(*root, 1);
    EXPECT_EQ(getiq(marks, "esc"), 0);
}

/// Leaves a Plummer field of mass 1000 and scale 0 about the origin as the only outside force, with
/// the stars' own pulls on and no friction, at the given time.
void keep_only_a_plummer_field_at(real time)
{
    field.set_external_field(0);
    field.unset_tidal_field();
    field.set_plummer(1000, 0, {});
    dyn::set_ignore_internal(false);
    set_friction_coefficient(0);
    dyn::set_system_time(time);
}

TEST(bound_mass, a_lost_cluster_is_found_where_its_mass_fell_through_half)
{
    // The first pass keeps only the light star, a hundredth of the start: the cluster is lost. Its
    // centre is taken where the mass, falling from 2.01 to 0.01, went through 1.005.
    keep_only_a_plummer_field_at(2.5);
    const tree<dyn> root = make_node<dyn>();
    add_body(*root, 0.01, {10.2, 0, 0}, {0, 1, 0});
    for (const real y : {-6, 6}) add_body(*root, 1, {10, y, 0});
    store_center(*root, "density_center", {{10, 0, 0}, {}});

    refine_cluster_mass(*root);
    const real share = (1.005 - 2.01) / (0.01 - 2.01);
    const std::optional<phase_point> center = current_center(*root, "bound_center");
    ASSERT_TRUE(center);
    EXPECT_THAT(center->pos, IsNearVector(vec3{10 + 0.2 * share, 0, 0}, 1e-5));
    EXPECT_THAT(center->vel, IsNearVector(vec3{0, share, 0}, 1e-5));
    for (const dyn& star : daughters(*root)) EXPECT_EQ(getiq(star.get_dyn_chapter(), "esc"), 1);
}

TEST(bound_mass, a_cluster_left_with_just_a_hundredth_of_its_mass_is_kept)
{
    // Of the 1 that starts about (10, 0, 0), only the star of 0.01 stays bound: no less than a
    // hundredth, so that it still counts as the cluster and keeps its place in it.
    keep_only_a_plummer_field_at(3.5);
    const tree<dyn> root = make_node<dyn>();
    const story* const kept = add_body(*root, 0.01, {10.2, 0, 0}).get_dyn_chapter();
    const story* const gone = add_body(*root, 0.99, {10, 6, 0}).get_dyn_chapter();
    store_center(*root, "density_center", {{10, 0, 0}, {}});

    refine_cluster_mass(*root);
    EXPECT_THAT(current_center(*root, "bound_center")->pos, IsNearVector(vec3{10.2, 0, 0}, 1e-12));
    EXPECT_EQ(getiq(kept, "esc"), 0);
    EXPECT_EQ(getiq(gone, "esc"), 1);
}

}  // namespace
}  // namespace quillon
