/*
 * Reads small particle trees from text or builds them by hand, changes a few fields, and compares
 * what the nodes print and report with exact strings. Most tests start from the same tree of a
 * binary and a single star, whose round numbers let the expected values be worked out by hand. A
 * captured_errors object collects what is written as diagnostics, so it has to exist before the
 * call that is being watched. Parameters and output flags belong to the class and not to a node,
 * so a value set in the middle of a test holds for all that follows in it.
 */
#include "node/dyn/hdyn/hdyn.h"

#include <cmath>
#include <functional>
#include <limits>

#include "node/dyn/hdyn/binary_motion.h"
#include "node/dyn/kepler.h"
#include "node/labels.h"
#include "node/tree_edit.h"
#include "node/tree_search.h"
#include "support/reports.h"
#include "support/shell.h"
#include "support/snapshots.h"

namespace quillon {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The pieces are joined as they stand, so dynamics and members must each end in a newline or be
// empty. Members are nested after the dynamics block: particle(4, "m = 4\n") gives "(P\ni =
// 4\n(D\nm = 4\n)D\n)P\n".
std::string particle(int index, const std::string& dynamics, const std::string& members = "")
{
    return concat("(P\ni = ", index, "\n(D\n", dynamics, ")D\n", members, ")P\n");
}

/// Node 1 is a circular binary of 2 and 3, with a = 1; 4 is a single star at rest, 8 away.
tree<hdyn> binary_and_single(const std::string& elder_lines)
{
    // Positions and velocities are relative to node 1. The separation is 1, the relative speed 2
    // and the total mass 4, so the energy per reduced mass is 4/2 - 4/1 = -2 and a = 4 / (2 x 2) =
    // 1. The extra lines go to node 2 alone.
    const std::string components = particle(2, "m = 2\nr = 0.5 0 0\nv = 0 1 0\n" + elder_lines) +
                                   particle(3, "m = 2\nr = -0.5 0 0\nv = 0 -1 0\n");
    // The two top nodes balance, 4 x (-4) + 4 x 4 = 0, which puts the centre of mass at the root.
    return tree_from<hdyn>(particle(0, "m = 8\nsystem_time = 2\n",
                                    particle(1, "m = 4\nr = -4 0 0\ndt = 1\n", components) +
                                        particle(4, "m = 4\nr = 4 0 0\n")));
}

// Serves both as input and as expected output, so its spacing and the order of its lines must be
// those of the writer.
const std::string integrator_lines =
    "  steps  =  5\n  dir_f  =  6\n  indir_f  =  7\n  full_u  =  1\n  dt_u  =  0.5\n"
    "  slow_kappa  =  4\n  slow_t_init  =  1\n  slow_t_apo  =  3\n  slow_tau  =  0.25\n";

TEST(hdyn, restores_unperturbed_and_slow_binaries_and_writes_them_back)
{
    const captured_errors errors;
    // slow_tau is given twice; the text written below has 0.25, so the later line wins over the 9.
    const tree<hdyn> root = binary_and_single("dt = 0.5\nslow_tau = 9\n" + integrator_lines);
    // Only node 2 was given these lines. The two calls let its sister share the same kepler and
    // the same slow record, which the pointer comparisons below rely on.
    attach_unperturbed_keplers(*root);
    share_slow_binary_records(*root);
    const hdyn& elder = *find_node_by_index(2, *root);
    const hdyn& younger = *elder.get_next_sister();

    ASSERT_TRUE(elder.get_kepler());
    EXPECT_EQ(younger.get_kepler(), elder.get_kepler());
    EXPECT_DOUBLE_EQ(elder.get_kepler()->semi_major_axis, 1);
    EXPECT_EQ(elder.get_kepler()->rel_pos.x, 1);
    EXPECT_EQ(younger.next_step_time(), 0.5);
    EXPECT_EQ(younger.get_slow(), elder.get_slow());
    // This is the step of 0.5 divided by the slow factor of 4.
    EXPECT_EQ(younger.get_slow()->dtau, 0.125);

    const std::string text = text_of(*root);
    EXPECT_THAT(text, HasSubstr("  R_eff  =  0\n" + integrator_lines + ")Dynamics"));
    // The younger component repeats full_u and dt_u, but its block ends there: the shared slow
    // record is written by the elder alone.
    EXPECT_THAT(text, HasSubstr("  steps  =  0\n  dir_f  =  0\n  indir_f  =  0\n  full_u  =  1\n  "
                                "dt_u  =  0.5\n)Dynamics"));
    EXPECT_THAT(text, Not(HasSubstr("kep")));

    // Without descend_all the walk goes past members 2 and 3 of the unperturbed binary, from 1
    // straight to 4.
    for (const bool descend_all : {true, false}) {
        std::string visited;
        for (hdyn* n = root.get(); n; n = next_hdyn_node(*n, *root, descend_all))
            visited += format_label(*n);
        EXPECT_EQ(visited, descend_all ? "01234" : "014");
    }
    // With the binary itself as the base, nothing is left to visit once its members are passed
    // over.
    EXPECT_EQ(next_hdyn_node(*elder.get_parent(), *elder.get_parent(), false), nullptr);
    EXPECT_EQ(errors.text(), "");

    // A record that is given only its factor starts at time 0 on both clocks.
    EXPECT_THAT(text_of(*binary_and_single("slow_kappa = 2\n")),
                HasSubstr("  slow_kappa  =  2\n  slow_t_init  =  0\n  slow_t_apo  =  0\n"
                          "  slow_tau  =  0\n)Dynamics"));
    // A factor of 1 means no slowing, so no slow line is written.
    EXPECT_THAT(text_of(*binary_and_single("slow_kappa = 1\n")), Not(HasSubstr("slow")));

    // Only a step above 0 makes a binary unperturbed.
    const tree<hdyn> perturbed = binary_and_single("dt_u = 0\n");
    attach_unperturbed_keplers(*perturbed);
    EXPECT_FALSE(find_node_by_index(2, *perturbed)->get_kepler());
    EXPECT_THAT(text_of(*perturbed), Not(HasSubstr("full_u")));
}

TEST(hdyn, writes_no_particle_with_a_value_that_is_not_finite)
{
    // Those of every dynamical node, and those of the hierarchical integrator.
    const real infinity = std::numeric_limits<real>::infinity();
    const std::function<void(hdyn&)> breakers[] = {
        [=](hdyn& n) {
            n.set_pos({infinity, 0, 0});
        },
        [=](hdyn& n) { n.set_node_radius(infinity); },
        [](hdyn& n) { n.set_dt_u(std::nan("")); },
        [=](hdyn& n) { n.add_steps(infinity); },
    };
    for (const auto& make_broken : breakers) {
        // The trace shows the position of the breaker in the array, since a lambda has no name to
        // print.
        SCOPED_TRACE(&make_broken - breakers);
        const tree<hdyn> root = binary_and_single(integrator_lines);
        // Writing the intact tree first shows that the fatal error below comes from the one value
        // changed in between.
        text_of(*root);
        make_broken(*find_node_by_index(4, *root));
        EXPECT_FATAL(text_of(*root), "particle 4 has a value that is not finite");
    }
}

TEST(hdyn, lists_the_integrator_parameters_after_those_of_dyn)
{
    integrator_parameters& parameters = hdyn::parameters();
    // Setting one value also updates those derived from it: gamma23 is gamma2 to the power -1/3,
    // so 1e-6 gives 100. In the same way the slow perturbation is the root of its square, and eps2
    // = 0.5 x 0.5.
    parameters.set_gamma2(1e-6);
    EXPECT_DOUBLE_EQ(parameters.get_gamma23(), 100);
    parameters.set_max_slow_perturbation_sq(1e-4);
    EXPECT_DOUBLE_EQ(parameters.get_max_slow_perturbation(), 0.01);
    parameters.set_eps(0.5);

    std::ostringstream out;
    hdyn().print_class_parameters(out);
    std::string labels;
    for (const std::string& line : lines_of(out.str()))
        labels += line.substr(0, line.find(" = ")) + ' ';
    // Only the tail of the list is compared, so labels printed ahead of pl_softening_sq are free
    // to change.
    EXPECT_THAT(
        labels,
        EndsWith("pl_softening_sq kc options diag use_dstar stellar_encounter_criterion_sq "
                 "stellar_merger_criterion_sq stellar_capture_criterion_sq perturbed_list "
                 "n_perturbed eta eps eps2 d_min_fac d_min_sq lag_factor mbar gamma2 gamma23 "
                 "initial_step_limit step_limit unpert_step_limit scaled_stripping_radius "
                 "max_slow_factor max_slow_perturbation max_slow_perturbation_sq "));
    EXPECT_THAT(out.str(), HasSubstr("\neps2 = 0.25\n"));
    EXPECT_THAT(out.str(), HasSubstr("\ngamma23 = 100\n"));
}

TEST(hdyn, moves_an_impossible_time_onto_a_block_step)
{
    // A time that is a multiple of its step is kept, as 6 with 3, even though 3 is no power of
    // two; so is any time with a step of 0. The others end on a power of two and a multiple of it:
    // 0.7 with 0.3 becomes 0.75 = 3 x 0.25.
    const struct {
        real time, step, new_time, new_step;
    } cases[] = {
        {0.3, 0.25, 0.25, 0.25}, {0.7, 0.3, 0.75, 0.25}, {2.5, 3, 2, 1},       {1, 0.12, 1, 0.125},
        {0.3, 0, 0.3, 0},        {6, 3, 6, 3},           {1.3, 0.9, 1.5, 0.5},
    };
    for (const auto& c : cases) {
        // Must come before the tree is read, because the correction is reported during reading.
        const captured_errors errors;
        const tree<hdyn> n =
            tree_from<hdyn>(particle(1, concat("t=", c.time, "\ndt=", c.step, '\n')));
        EXPECT_EQ(n->get_time(), c.new_time);
        EXPECT_EQ(n->get_timestep(), c.new_step);
        if (c.time == c.new_time && c.step == c.new_step)
            EXPECT_EQ(errors.text(), "");
        else
            EXPECT_THAT(errors.text(),
                        EndsWith(concat(" Perform correction... \ntime = ", c.new_time,
                                        "\ntimestep = ", c.new_step, '\n')));
    }
}

TEST(hdyn, short_form_carries_orbits_stars_centres_and_escapers)
{
    const tree<hdyn> root = binary_and_single("");
    // A marker is enough here, with no orbit behind it. Only the elder is marked, yet both
    // components print a kep line, 1 for the elder and 2 for the younger.
    find_node_by_index(2, *root)->set_kepler(kepler_marker::unperturbed);
    append_line(root->get_dyn_chapter(), "density_center_time = 2");
    append_line(root->get_dyn_chapter(), "density_center_pos = 1 2 3");
    append_line(root->get_dyn_chapter(), "density_center_vel = 4 5 6");
    append_line(find_node_by_index(1, *root)->get_dyn_chapter(), "esc = 1");
    append_line(find_node_by_index(1, *root)->get_dyn_chapter(), "t_esc = 1.5");

    // Taken before the flags below are set, so each block ends without lines for stars or
    // escapers.
    const std::string plain = text_of(*root, output_mode::brief);
    EXPECT_THAT(plain, HasSubstr("  t  =  2\n  center_pos  =  1  2  3\n  center_vel  =  4  5  6\n"
                                 "  center_type  =  1\n)D"));
    EXPECT_THAT(plain, HasSubstr("  r  =  4  0  0\n  v  =  0  0  0\n)D"));
    EXPECT_THAT(plain, HasSubstr("  v  =  0  1  0\n  kep  =  1\n)D"));
    EXPECT_THAT(plain, HasSubstr("  v  =  0  -1  0\n  kep  =  2\n)D"));

    dyn::set_use_sstar(true);
    dyn::field().set_tidal_type(1);
    hdyn::enable_escaper_lines(true);
    // The escaper lines were stored with node 1, but are written in the block of its marked
    // component.
    EXPECT_THAT(text_of(*root, output_mode::defunct),
                HasSubstr("  S  =  -1\n  T  =  0\n  L  =  0\n  kep  =  1\n  defunct  =  1\n"
                          "  esc  =  1\nt_esc  =  1.5\n)D"));

    // The compact form is what the stream converter reads.
    hdyn& binary = *root->get_first_daughter();
    // Packed from the long form, so this has to run before compact output is switched on; the star
    // and escaper flags are the same for both texts.
    const std::string packed = output_of("stream_pack", text_of(binary, output_mode::brief));
    hdyn::use_compact_output(true);
    const std::string compact = text_of(binary, output_mode::brief);
    EXPECT_THAT(compact, HasSubstr("tmpv =\n"));
    EXPECT_EQ(output_of("stream_pack", compact), packed);
}

TEST(hdyn, reports_a_bound_pair_of_neighbours_once)
{
    const tree<hdyn> root = binary_and_single("");
    hdyn& binary = *root->get_first_daughter();
    hdyn& single = *binary.get_next_sister();
    EXPECT_FALSE(binary.print_neighbour_info(0, {}, 1));
    // The two must name each other as nearest neighbours to count as a pair.
    binary.set_nn(&single);
    single.set_nn(&binary);
    single.set_vel({0, 1, 0});

    // The reduced mass is 2, and the energy 2 (1/2 - 8/8) = -1.
    const captured_errors errors;
    // Even with a limit of 0, node 4 stays silent and leaves the pair to node 1, which is what
    // keeps it from being told twice.
    EXPECT_FALSE(single.print_neighbour_info(0, {}, 1));
    // Without a kT the limit is held against the energy per reduced mass, 0.5, so 0.6 fails and
    // 0.4 passes. With kT = 4 it is held against 1/4 = 0.25, so 0.3 fails and 0.2 passes.
    EXPECT_FALSE(binary.print_neighbour_info(0.6, {}, 1));
    EXPECT_FALSE(binary.print_neighbour_info(0.3, {.kT = 4, .center = {}}, 1));
    EXPECT_EQ(errors.text(), "");
    EXPECT_TRUE(binary.print_neighbour_info(0.4, {}, 0));
    EXPECT_TRUE(binary.print_neighbour_info(0.2, {.kT = 4, .center = {}}, 1));
    EXPECT_THAT(errors.text(), StartsWith("\n  Bound nn pairs:\n    (1,4):"));
}

TEST(hdyn, reports_the_surroundings_of_a_binary)
{
    const tree<hdyn> root = binary_and_single("dt = 0.5\n" + integrator_lines);
    hdyn& binary = *root->get_first_daughter();
    hdyn& elder = *binary.get_first_daughter();

    const captured_errors errors;
    EXPECT_EQ(elder.print_binary_info(false, 2), 0);
    elder.get_next_sister()->print_binary_info(true, 2);
    attach_pair_kepler(elder);
    // Printed below as its root, 0.2. The neighbour and the perturbers are set on node 1, the
    // centre of mass, though the report is asked of a component.
    elder.set_perturbation_sq(0.04);
    binary.set_nn(binary.get_next_sister());
    binary.set_n_perturbers(3);
    binary.set_valid_perturbers(true);
    // Node 4 is at rest relative to the binary, so E/mu = -8/8 = -1; the reduced mass 4 x 4 / 8 =
    // 2 makes the energy -2.
    EXPECT_DOUBLE_EQ(elder.print_binary_info(true, 2), -2);
    EXPECT_EQ(errors.text(),
              " [4]\n"
              "  pert = 0 (no perturber list)  nn is unknown\n"
              "  cpt timestep = 0.5  CM timestep = 1\n"
              "  pert = 0.2 [4] (3 perturbers)  nn is 4\n"
              "  nn mass = 4  dist = 8  E/mu = -1\n");
}

TEST(hdyn, lists_perturbers_nearest_first)
{
    const tree<hdyn> root = build_flat_tree<hdyn>(12);
    hdyn& perturbed = *root->get_first_daughter();
    perturbed.new_perturber_list();
    for (hdyn* n = perturbed.get_next_sister(); n; n = n->get_next_sister()) {
        // The higher the index, the nearer: 12 lies at x = 1 and 2 at x = 11. Slots 1 to 11 are
        // filled and slot 0 stays null, which is printed last.
        n->set_pos({13.0 - n->get_index(), 0, 0});
        perturbed.get_perturber_list()[n->get_index() - 1] = n;
    }
    const captured_errors errors;
    perturbed.set_n_perturbers(12);
    EXPECT_EQ(errors.text(), "warning: setting n_perturbers for leaf 1\n");

    std::ostringstream out;
    perturbed.print_perturber_list(out, "> ");
    // Until the list is marked valid, its entries are not printed.
    EXPECT_THAT(out.str(), EndsWith("] is invalid\n"));
    perturbed.set_valid_perturbers(true);
    perturbed.print_perturber_list(out, "> ");
    EXPECT_THAT(out.str(),
                EndsWith("]  (12 perturbers):\n>     12 11 10 9 8 7 6 5 4 3\n>     2 (null) \n"));

    perturbed.print_nn(1, out);
    perturbed.set_coll(perturbed.get_next_sister());
    perturbed.set_d_coll_sq(9);
    perturbed.print_coll(2, out);
    // The dots stand for brackets, and the address is matched by its form because it differs from
    // run to run. The distance is the root of 9.
    EXPECT_THAT(out.str(),
                ContainsRegex("nn of 1 is .NULL.\ncoll of 1 is .0x[0-9a-f]+. 2 .d = 3, R = 0.\n$"));
}

}  // namespace
}  // namespace quillon
