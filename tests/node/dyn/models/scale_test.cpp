/*
 * Generates seeded systems through command pipelines, scales them with options parsed as on a
 * command line, and compares the result with direct sums over the particles. Energies and radii
 * are checked about the centre of mass, while position, bulk velocity and recorded energy are
 * checked in the original frame. The last tests cover the logged initial values and the part an
 * external field plays in the virial ratio.
 */
#include "node/dyn/models/scale.h"

#include "node/dyn/external_fields.h"
#include "std/quantities.h"
#include "support/direct_sums.h"
#include "support/reports.h"

namespace quillon {
namespace {

using testing::HasSubstr;

scale_request request_from(std::vector<const char*> words)
{
    // The parser expects the program's name as the first word.
    words.insert(words.begin(), "scale");
    return read_scale_options(words).value();
}

tree<dyn> moving_sphere()
{
    return system_from("gen_sphere -n 40 -u -s 1 | place_mass_center -r 5 0 0 -v 0 2 0");
}

// Moves the system itself, so anything wanted in the original frame must be measured before this
// call.
direct_sums sums_about_center(dyn& root)
{
    move_to_center_of_mass_frame(root);
    return direct_sums(root);
}

TEST(scale, reads_its_options)
{
    const captured_errors errors;
    // Radius and energy exclude each other, and the later option clears the earlier one.
    EXPECT_FALSE(request_from({"-R", "2", "-E", "-1"}).virial_radius);
    EXPECT_FALSE(request_from({"-E", "-1", "-R", "2"}).energy);
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(request_from({"-m", "-1"}).mass, -1);
    EXPECT_FALSE(read_scale_options(std::vector{"scale", "-x"}));
    EXPECT_THAT(errors.text(), HasSubstr("warning: scale: specified mass <= 0\nUsage: scale"));
}

TEST(scale, imposes_what_is_asked_about_the_centre_of_mass_and_records_it)
{
    const captured_errors errors;
    const real untouched_ratio = sums_about_center(*moving_sphere()).virial_ratio();
    const struct {
        std::vector<const char*> options;
        real mass, virial_ratio, virial_radius;
    } cases[] = {
        {{"-s", "-d"}, 1, 0.5, 1},
        {{"-m", "3", "-q", "0.25", "-E", "-1.5"}, 3, 0.25, 2.25},
        {{"-r", "4"}, 1, untouched_ratio, 4},
        {{"-q", "0", "-r", "2"}, 1, 0, 2},
    };
    // In the second case T = -q U, so E = (1 - q) U gives U = -1.5 / 0.75 = -2, and the virial
    // radius is M^2 / (2 |U|) = 9 / 4 = 2.25.
    for (const auto& wanted : cases) {
        const tree<dyn> root = moving_sphere();
        scale(*root, request_from(wanted.options));

        const direct_sums moving(*root);
        EXPECT_THAT(moving.moment / moving.mass, IsNearVector(vec3{5, 0, 0}, 1e-12));
        EXPECT_THAT(moving.momentum / moving.mass, IsNearVector(vec3{0, 2, 0}, 1e-12));
        // The recorded energy includes the motion of the centre: in the first case -0.25 + 1 * 2^2
        // / 2 = 1.75.
        EXPECT_NEAR(getrq(root->get_dyn_chapter(), "initial_total_energy"), moving.energy(), 1e-5);
        EXPECT_EQ(getrq(root->get_log_chapter(), "initial_rvirial"), wanted.virial_radius);

        const direct_sums still = sums_about_center(*root);
        EXPECT_NEAR(still.mass, wanted.mass, 1e-12);
        EXPECT_NEAR(still.virial_ratio(), wanted.virial_ratio, 1e-12);
        EXPECT_NEAR(still.virial_radius(), wanted.virial_radius, 1e-12);
    }
}

TEST(scale, keeps_the_initial_values_true)
{
    const captured_errors errors;
    const tree<dyn> root = system_from("gen_plummer -n 20 -s 1");
    putrq(root->get_log_chapter(), "rova_initial_jacobi_radius", 4);
    scale(*root, request_from({"-m", "2"}));
    EXPECT_EQ(getrq(root->get_log_chapter(), "rova_initial_jacobi_radius"), 4);
    EXPECT_EQ(getrq(root->get_log_chapter(), "initial_rvirial"), 1);
    // Velocities stay as they are, so doubling the mass doubles the kinetic energy, 0.25 to 0.5,
    // and quadruples the potential, -0.5 to -2. The virial radius therefore remains 1.
    EXPECT_EQ(getrq(root->get_dyn_chapter(), "initial_total_energy"), 0.5 - 2);

    // Past time 0 a new mass is still imposed, but the recorded initial mass stays at 2.
    dyn::set_system_time(1);
    scale(*root, request_from({"-m", "5"}));
    EXPECT_EQ(getrq(root->get_log_chapter(), "initial_mass"), 2);
    EXPECT_NEAR(root->get_mass(), 5, 1e-12);
}

TEST(scale, counts_an_external_field_in_the_virial_ratio)
{
    const tree<dyn> root = system_from("gen_sphere -n 40 -u -s 1 | add_power_field -A 10");
    EXPECT_FATAL(scale(*root, request_from({"-E", "-1"})), "Can't set energy in case of external");

    const captured_errors errors;
    scale(*root, request_from({"-q", "0.5"}));
    // Given a radius alone, the scaling must keep the ratio of 0.5 with the field's share counted.
    scale(*root, request_from({"-r", "3"}));
    const direct_sums sums(*root);
    EXPECT_NEAR(sums.kinetic / -(sums.potential + get_external_virial(*root)), 0.5, 1e-5);
    // The field outweighs the system's own gravity, so a ratio that left it out would exceed 1 and
    // fail the check above.
    EXPECT_LT(get_external_virial(*root), sums.potential);
}

}  // namespace
}  // namespace quillon
