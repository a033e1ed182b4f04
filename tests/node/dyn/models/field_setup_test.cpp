/*
 * Builds small clusters whose logs hold chosen keys, sets up the external field from each log and
 * checks what lands in the shared dyn::field(). Because that field is static, a check must follow
 * its own setup before another setup replaces the values. The tidal tests cover the choice of
 * type, the coefficients to the last bit and the fatal refusals. The later tests take the steps
 * beneath: the initial mass and radii read from the log, with the system time deciding whether
 * mass can still be measured, and power-law fields converted from physical units.
 */
#include "node/dyn/models/field_setup.h"

#include "node/dyn/models/generator.h"
#include "node/dyn/models/initial_state.h"
#include "node/dyn/models/tidal_setup.h"
#include "std/quantities.h"
#include "support/reports.h"

namespace quillon {
namespace {

using testing::HasSubstr;

/// A cluster of mass 1 whose Jacobi radius is 2.
tree<dyn> cluster_with(std::initializer_list<std::pair<const char*, real>> keys)
{
    // The Jacobi radius is the product of the two logged values, 0.5 * 4 = 2, so alpha1 = -1 / 2^3
    // = -1/8 in the tests that leave them alone.
    tree<dyn> root = make_equal_particles(2, false);
    putrq(root->get_log_chapter(), "initial_rvirial", 0.5);
    putrq(root->get_log_chapter(), "initial_rtidal_over_rvirial", 4);
    // Written after the defaults, so a caller's key can add to the log or replace one of them.
    for (const auto& [key, value] : keys) putrq(root->get_log_chapter(), key, value);
    return root;
}

// A type may be given outright or implied by the ratio alpha3 / alpha1. The ratio is matched with
// a tolerance: -0.3334 passes for -1/3, while -0.35 further down matches nothing. The last two
// cases reach the same coefficients, one through the ratio -4 and one through the custom
// constants: 0.25 * (14.4 / -12 - 1) = -0.55, which times alpha1 = -1/8 gives omega^2 = 0.55 / 8.
TEST(tidal_setup, gives_each_galaxy_its_coefficients)
{
    const char* const type = "rova_tidal_field_type";
    const struct {
        tree<dyn> root;
        int type;
        real alpha3, omega_sq;
    } cases[] = {
        {cluster_with({{type, 1}}), 1, 1.0 / 24, 1.0 / 24},
        {cluster_with({{"alpha3_over_alpha1", -0.3334}}), 1, 1.0 / 24, 1.0 / 24},
        {cluster_with({{type, 2}}), 2, 1.0 / 16, 1.0 / 16},
        {cluster_with({{"alpha3_over_alpha1", -4}}), 3, 0.500193, 0.55 / 8},
        {cluster_with({{type, 4},
                       {"Oort_A_constant", 14.4},
                       {"Oort_B_constant", -12},
                       {"local_mass_density", 474.137}}),
         4, 0.500193, 0.55 / 8},
    };
    for (const auto& known : cases) {
        SCOPED_TRACE(known.type);
        setup_external_fields_from_story(*known.root, false);
        EXPECT_EQ(dyn::field().get_external_field(), external_field_kind::tidal);
        EXPECT_EQ(dyn::field().get_tidal_type(), known.type);
        EXPECT_DOUBLE_EQ(dyn::field().get_alpha1(), -1.0 / 8);
        EXPECT_NEAR(dyn::field().get_alpha3(), known.alpha3, 1e-5);
        EXPECT_NEAR(dyn::field().get_omega_sq(), known.omega_sq, 1e-12);
        // The setup writes the type back, so a log that held only the ratio names its type
        // afterwards.
        EXPECT_EQ(getiq(known.root->get_log_chapter(), type), known.type);
        EXPECT_EQ(getrq(known.root->get_log_chapter(), "rova_initial_jacobi_radius"), 2);
    }

    // Read quietly, the type that an anisotropic model implies is taken without a word.
    {
        const captured_errors quiet;
        const tree<dyn> anisotropic = cluster_with({{"alpha3_over_alpha1", -0.5}});
        EXPECT_EQ(setup_tidal_from_story(*anisotropic, false), tidal_field_type::isothermal);
        EXPECT_EQ(quiet.text(), "");
    }

    // A Jacobi radius below 1 is as good as any: here it is 0.5.
    const tree<dyn> small = cluster_with({{type, 1}});
    // Replaces the ratio of 4: the radius becomes 0.5 * 1 = 0.5 and alpha1 = -1 / 0.5^3 = -8.
    putrq(small->get_log_chapter(), "initial_rtidal_over_rvirial", 1);
    EXPECT_EQ(setup_tidal_from_story(*small, false), tidal_field_type::point_mass);
    EXPECT_DOUBLE_EQ(dyn::field().get_alpha1(), -8);

    const captured_errors errors;
    const tree<dyn> odd = cluster_with({{"alpha3_over_alpha1", -0.35}});
    // A ratio that matches no type is not fatal: the setup reports it, returns none and leaves the
    // tidal field off, although the setup just before had left one in the shared field.
    EXPECT_EQ(setup_tidal_from_story(*odd, false), tidal_field_type::none);
    EXPECT_FALSE(dyn::field().get_tidal());
    EXPECT_EQ(getiq(odd->get_log_chapter(), type), 0);
    EXPECT_THAT(errors.text(), HasSubstr("-0.35 does not match any standard value"));
}

TEST(tidal_setup, passes_over_a_ratio_that_is_not_negative)
{
    // Such a ratio marks no anisotropic model; read quietly, it is neither a type nor a mismatch.
    for (const real ratio : {0.0, 0.5}) {
        SCOPED_TRACE(ratio);
        const captured_errors errors;
        const tree<dyn> root = cluster_with({{"alpha3_over_alpha1", ratio}});
        EXPECT_EQ(setup_tidal_from_story(*root, false), tidal_field_type::none);
        EXPECT_FALSE(dyn::field().get_tidal());
        EXPECT_EQ(errors.text(), "");
    }
}

TEST(tidal_setup, works_out_the_coefficients_as_written)
{
    // A Jacobi radius of 2.4, for which alpha1 * (-1/3) is not -alpha1 / 3 to the last bit.
    const tree<dyn> point_mass = cluster_with({{"rova_tidal_field_type", 1}});
    putrq(point_mass->get_log_chapter(), "initial_rvirial", 0.6);
    setup_external_fields_from_story(*point_mass, false);
    const real alpha1 = dyn::field().get_alpha1();
    // EXPECT_EQ compares to the last bit, so an algebraically equal rewrite of the formula in the
    // setup can fail here.
    EXPECT_EQ(dyn::field().get_alpha3(), -alpha1 / 3);
    EXPECT_EQ(dyn::field().get_omega(), std::sqrt(-alpha1 / 3));

    const real a = 14.4, b = -12.1, density = 474.137;
    const tree<dyn> custom = cluster_with({{"rova_tidal_field_type", 4},
                                           {"Oort_A_constant", a},
                                           {"Oort_B_constant", b},
                                           {"local_mass_density", density}});
    // The radius is now 0.7 * 4 = 2.8, again a value whose cube is not a power of two, so rounding
    // shows.
    putrq(custom->get_log_chapter(), "initial_rvirial", 0.7);
    const captured_errors errors;
    setup_external_fields_from_story(*custom, false);
    const real custom_alpha1 = dyn::field().get_alpha1();
    EXPECT_EQ(
        dyn::field().get_alpha3(),
        custom_alpha1 * (12.566370614359172 * density + 2 * (a * a - b * b)) / (-4 * a * (a - b)));
    // With a positive and b negative, a / b - 1 is negative, as is alpha1, so the product under
    // the root is positive.
    EXPECT_EQ(dyn::field().get_omega(), std::sqrt(custom_alpha1 * 0.25 * (a / b - 1)));
}

TEST(tidal_setup, refuses_a_log_that_makes_no_field)
{
    const auto set_up = [](const tree<dyn>& root) { setup_tidal_from_story(*root, false); };
    const char* const type = "rova_tidal_field_type";
    // Types past 4 are unknown, whereas a negative one counts as a failure to read the key.
    EXPECT_FATAL(set_up(cluster_with({{type, 5}})), "Unknown tidal field type");
    EXPECT_FATAL(set_up(cluster_with({{type, -1}})), "Error reading rova_tidal_field_type");
    EXPECT_FATAL(set_up(cluster_with({{type, 4}})), "Oort A constant not specified");
    // Both Oort constants are present, but a density of 0 counts as missing information. The
    // message first echoes the values it was given.
    EXPECT_FATAL(set_up(cluster_with({{type, 4},
                                      {"Oort_A_constant", 14.4},
                                      {"Oort_B_constant", -12},
                                      {"local_mass_density", 0}})),
                 "create custom tidal field from \n    Oort_A = 14.4,  Oort_B = -12,  rho_G = 0\n"
                 "error: Insufficient information to reconstruct tidal field");
    EXPECT_FATAL(set_up(cluster_with({{"rova_initial_jacobi_radius", 0}})), "Error reading rova_i");
    // The clock is shared, so this step comes after the cases above. The log has no initial_mass,
    // and past time 0 the present mass no longer stands in for it.
    dyn::set_system_time(1);  // Too late to measure the initial mass.
    EXPECT_FATAL(set_up(cluster_with({{type, 1}})), "Insufficient information");
}

TEST(initial_state, takes_a_forced_value_only_where_the_log_has_none)
{
    const captured_errors errors;
    dyn::set_system_time(2);
    const tree<dyn> root = cluster_with({});
    EXPECT_EQ(get_initial_mass(*root, true), -1);
    // The forced 3 is recorded in the log, which is why forcing 4 afterwards still gives 3. The
    // single line of errors comes from the first call, which had nothing to fall back on.
    EXPECT_EQ(get_initial_mass(*root, true, 3), 3);
    EXPECT_EQ(get_initial_mass(*root, true, 4), 3);
    EXPECT_EQ(errors.text(), "get_initial_mass:  initial_mass unknown (set with scale)\n");

    EXPECT_EQ(get_initial_virial_radius(*root, false, 7), 0.5);
    // The forced number is a factor: it multiplies the logged radius, 3 * (0.5 * 4) = 6. That
    // result is recorded, so the factor 5 on the next line changes nothing.
    EXPECT_EQ(find_initial_jacobi_radius(*root, 0.5, false, 3), 6);
    EXPECT_EQ(find_initial_jacobi_radius(*root, 0.5, false, 5), 6);
    // An empty log offers no tidal ratio, so the factor applies to the virial radius itself: 3 *
    // 0.5 = 1.5.
    EXPECT_EQ(find_initial_jacobi_radius(*make_node<dyn>(), 0.5, false, 3), 1.5);
    const tree<dyn> anisotropic = cluster_with({{"alpha3_over_alpha1", -0.5}});
    // In an anisotropic model the logged radius 0.5 * 4 = 2 stands and the factor 3 is ignored.
    EXPECT_EQ(find_initial_jacobi_radius(*anisotropic, 0.5, false, 3), 2);
}

TEST(add_power_field, keeps_the_physical_mass_within_a_radius)
{
    const captured_errors errors;
    // One mass unit is 1000 and one length unit is 2 in the physical units used below, so lengths
    // are halved and masses divided by 1000 on the way in.
    set_star_scales(1000, 2, 1);
    const tree<dyn> root = make_equal_particles(2, false);
    add_power_field(*root, {5e4, 1.5, 6, {2, 0, -4}}, false, false);
    // An exponent of 0 makes a Plummer field instead of a power law: mass 3000 / 1000 = 3 and
    // squared scale (1 / 2)^2 = 0.25.
    add_power_field(*root, {3e3, 0, 1, {}}, false, false);
    setup_external_fields_from_story(*root, false);

    const field_parameters& field = dyn::field();
    // A radius of 8 is 4 in code units and the scale 6 becomes 3, so the sum is 16 + 9 = 25. In
    // physical units it is 64 + 36 = 100, and 100^0.75 = 10^1.5 is the factor expected below.
    const real mass_within_8_pc =
        field.get_pl_coeff() * std::pow(16 + field.get_pl_scale_sq(), 0.75);
    EXPECT_NEAR(1000 * mass_within_8_pc / (5e4 * std::pow(10, 1.5)), 1, 1e-5);
    EXPECT_EQ(field.get_pl_center(), (vec3{1, 0, -2}));
    EXPECT_TRUE(field.get_pl() && field.get_plummer());
    EXPECT_EQ(field.get_p_mass(), 3);
    EXPECT_EQ(field.get_p_scale_sq(), 0.25);
}

}  // namespace
}  // namespace quillon
