/*
 * Runs the editing programs as shell commands, often piped one into the next, and checks the trees
 * and the messages that come out. A starting system comes from a generator command or a short
 * literal table, so that the expected numbers can be worked out by hand. Reports on standard error
 * are often compared to the letter, so a change of wording or spacing in a program fails a test
 * here. The unit scales and the ignore flag are held outside the trees, so they outlast the tree
 * that a test read them from.
 */
#include "node/dyn/centers.h"
#include "node/dyn/models/initial_state.h"
#include "node/tree_search.h"
#include "std/quantities.h"
#include "support/direct_sums.h"
#include "support/reports.h"

namespace quillon {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Tests compare the results of separate runs of this command, so it has to give the same 100
// bodies each time. They weigh 0.01 each, 1 in all, and several expected masses below rest on
// that.
const std::string cluster = "gen_plummer -n 100 -i -s 1";

// Looks only at the direct daughters of the root, not inside binaries. The result refers into the
// caller's tree, so that tree must outlive it; a temporary tree lasts just to the end of the full
// expression. Without a hole the test is marked as failed and the root is returned, so that
// callers can go on reading a valid node.
const dyn& black_hole_of(const dyn& root)
{
    for (const dyn& body : daughters(root))
        if (getiq(body.get_log_chapter(), "black_hole") == 1) return body;
    ADD_FAILURE() << "no black hole";
    return root;
}

/// The cluster with units of 1000 Msun, 2 pc and 4 Myr.
std::string physical_cluster()
{
    const tree<dyn> root = system_from(cluster);
    // The scales are not part of the tree passed around here, so they must be set before text_of
    // writes the root. The text then carries them to the program that reads it.
    set_star_scales(1000, 2, 4);
    return text_of(*root);
}

TEST(import_columns, takes_a_hierarchy_to_a_table_and_back_without_loss)
{
    // Splitting 11 splits a component made by splitting 1, so the tree is nested two levels deep.
    // Three stars and three splits give 3 + 3 = 6 leaves.
    const std::string nested = output_of("gen_plummer -n 3 -i -s 1 | split_stars -l 1 -l 3 -l 11");
    const tree<dyn> original = tree_from<dyn>(nested);
    // The table has no hierarchy: each leaf becomes a direct daughter of the new root, and -i
    // numbers them from 1 in the order of the rows.
    const tree<dyn> flat = system_from("import_columns -w | import_columns -i", nested);
    ASSERT_EQ(count_daughters(*flat), 6);
    EXPECT_EQ(flat->get_index(), 0);
    EXPECT_EQ(flat->get_first_daughter()->get_index(), 1);
    EXPECT_EQ(flat->get_first_daughter()->get_next_sister()->get_index(), 2);
    // The words are the count 1, the dimension 2, the time 7.5, the mass 3, then position and
    // velocity. The dimension is reported as given, but three components are read for each vector
    // all the same, and writing the table back gives a 3 in its place.
    EXPECT_EQ(run("import_columns", "1 2 7.5 3 1 2 3 4 5 6").err, "n = 1\nndim = 2\ntime = 7.5\n");

    const dyn* copy = flat->get_first_daughter();
    // Walks both trees in step, which relies on the table keeping the order of the leaves. The
    // count asserted above keeps copy from running past the last sister. Positions and velocities
    // of leaves inside binaries are relative to their parent, so they are summed up to the root
    // before the exact comparison.
    for (const dyn& leaf : leaves(*original)) {
        EXPECT_EQ(copy->get_mass(), leaf.get_mass());
        EXPECT_EQ(copy->get_pos(), something_relative_to_root(leaf, &dyn::get_pos));
        EXPECT_EQ(copy->get_vel(), something_relative_to_root(leaf, &dyn::get_vel));
        copy = copy->get_next_sister();
    }
    EXPECT_EQ(output_of("import_columns | import_columns -w", "1 2 7.5 3 1 2 3 4 5 6"),
              "1\n3\n7.5\n3\n1  2  3\n4  5  6\n");
    // A table of no bodies gives a root without daughters. Written back, that root counts as the
    // one leaf, so the count becomes 1, with mass 0 and zero vectors; the time 2.5 survives.
    EXPECT_EQ(output_of("import_columns | import_columns -w", "0 3 2.5"),
              "1\n3\n2.5\n0\n0  0  0\n0  0  0\n");
}

TEST(import_table, reads_rows_with_or_without_an_index)
{
    // The first word is the number of rows, and each row holds mass, position and velocity. The
    // bodies are numbered 1 and 2 by their place, and the root gets the sum 1 + 2 = 3.
    const tree<dyn> plain =
        system_from("import_table -m -r -v", "2\n1 1 2 3 4 5 6\n2 0 0 0 0 0 9\n");
    EXPECT_EQ(plain->get_mass(), 3);
    EXPECT_EQ(find_node_by_index(1, *plain)->get_vel(), (vec3{4, 5, 6}));

    // Here the row begins with its own index, 17, the count comes from -n instead of the table,
    // and the row is read from a file. The flags may also be given in one word.
    const tree<dyn> indexed =
        system_from("cat > rows; import_table -imrv -n 1 -F rows", "17 0.5 1 2 3 4 5 6");
    EXPECT_EQ(find_node_by_index(17, *indexed)->get_pos(), (vec3{1, 2, 3}));

    // A count of 0 rows is no count: the table gives its own.
    const tree<dyn> counted = system_from("import_table -n 0 -m -r -v", "1\n0.5 1 2 3 4 5 6\n");
    ASSERT_EQ(count_daughters(*counted), 1);
    EXPECT_EQ(find_node_by_index(1, *counted)->get_pos(), (vec3{1, 2, 3}));

    // A count of 0 inside the table is a valid empty system, unlike the 0 given with -n above.
    const tree<dyn> empty = system_from("import_table -m -r -v", "0\n");
    EXPECT_FALSE(empty->has_daughters());
    EXPECT_EQ(empty->get_mass(), 0);
}

TEST(insert_black_hole, keeps_the_kinetic_energy_and_the_unit_scales)
{
    // Up to 1 the value of -M is a fraction of the mass of the other nodes: 99 bodies of 0.01
    // weigh 0.99, so the hole gets 0.495 and the total becomes 0.99 + 0.495 = 1.485. The kinetic
    // energy must stay at 0.25 although one body became much heavier.
    const tree<dyn> root = system_from("insert_black_hole -M 0.5", physical_cluster());
    const dyn& hole = black_hole_of(*root);
    EXPECT_DOUBLE_EQ(hole.get_mass(), 0.495);
    EXPECT_NEAR(getrq(root->get_log_chapter(), "initial_mass"), 1.485, 1e-13);
    EXPECT_NEAR(direct_sums(*root).kinetic, 0.25, 1e-13);
    EXPECT_EQ(star_scales.mass_scale, 1e-3);
    // Without -i the body nearest the origin is the one replaced, so no other body may lie closer
    // in than the hole.
    for (const dyn& star : daughters(*root))
        EXPECT_GE(length(star.get_pos()), length(hole.get_pos()));

    // Above 1 the value of -M is the mass itself: 1 - 0.01 + 3 = 3.99. Node 7 is a binary here,
    // and the hole still has to be the top-level node with that index.
    const tree<dyn> chosen =
        system_from(cluster + " | split_stars -l 7 | insert_black_hole -i 7 -M 3");
    EXPECT_EQ(black_hole_of(*chosen).get_index(), 7);
    EXPECT_NEAR(chosen->get_mass(), 3.99, 1e-13);

    // A mass of 1 is still a fraction: as much as all the other nodes.
    const outcome whole = run(cluster + " | insert_black_hole -M 1");
    EXPECT_THAT(whole.err, HasSubstr("m_bh = 1\nfractional bh mass\nm_bh = 0.99\n"));
    EXPECT_THAT(whole.err, HasSubstr("Black hole mass is 0.99\n"));
    EXPECT_THAT(whole.out, HasSubstr("black hole added, total mass =     1.98\n"));
    EXPECT_DOUBLE_EQ(black_hole_of(*tree_from<dyn>(whole.out)).get_mass(), 0.99);

    // The last index is a node, and so is one without mass.
    const tree<dyn> last = system_from("gen_pythagorean -i | insert_black_hole -i 3 -M 2");
    // The table lists both masses, then both positions, then both velocities. Body 1 has mass 0
    // and the other mass 1, so half of the others' mass is 0.5.
    const tree<dyn> massless = system_from("import_columns -i | insert_black_hole -i 1 -M 0.5",
                                           "2 3 0  0 1  0 0 0 1 0 0  0 0 0 0 0 0");
    // Both trees are dereferenced next, and a null one would crash the whole test run instead of
    // failing this test.
    ASSERT_TRUE(last && massless);
    EXPECT_EQ(black_hole_of(*last).get_index(), 3);
    EXPECT_EQ(black_hole_of(*massless).get_mass(), 0.5);
}

TEST(grow_central_mass, conserves_mass_momentum_and_the_centre_of_mass)
{
    // Bodies are merged outwards until they hold the mass asked for. For 0.195 that takes 20
    // bodies, 0.2 in all, which leaves 80 others and the hole: 81 daughters. With left daughters
    // in the end, 101 - left bodies went into the hole. A mass of 0 still turns one body into the
    // hole, and 50 takes all 100.
    for (const auto& [mass, left] : {std::pair{0.0, 100}, {0.195, 81}, {50.0, 1}}) {
        const tree<dyn> root = system_from(concat(cluster, " | grow_central_mass -M ", mass));
        const direct_sums sums(*root);
        EXPECT_EQ(count_daughters(*root), left);
        EXPECT_NEAR(black_hole_of(*root).get_mass(), 0.01 * (101 - left), 1e-14);
        EXPECT_LT(length(black_hole_of(*root).get_pos()), 0.2);
        EXPECT_NEAR(sums.mass, 1, 1e-14);
        EXPECT_LT(length(sums.moment) + length(sums.momentum), 1e-14);
    }

    // The masses of the three bodies add up to 12, and the root says 1, or 20 once edited. Only a
    // mass above both is more than the system has.
    const std::string heavier_root = " | sed '0,/m  =  1$/s//m  =  20/'";
    // The sed address from 0 to the first match limits the edit to one line, the mass of the root,
    // which stands first in the text. The limit is the larger of the root's mass and the sum: 12.5
    // exceeds 12 and warns, but with a root of 20 a mass of 20 does not and 20.5 does.
    const struct {
        std::string edit;
        real mass;
        bool too_much;
    } cases[] = {{"", 5, false},
                 {"", 12, false},
                 {"", 12.5, true},
                 {heavier_root, 20, false},
                 {heavier_root, 20.5, true}};
    for (const auto& [edit, mass, too_much] : cases) {
        const std::string command =
            concat("gen_pythagorean", edit, " | grow_central_mass -M ", mass);
        // Comparing the result of the search with too_much checks both ways: the warning must
        // appear when it is due and stay away when it is not.
        EXPECT_EQ(run(command).err.find("warning: grow_central_mass: the whole system weighs less "
                                        "than the mass asked for\n") != std::string::npos,
                  too_much)
            << command;
    }
    // Without -M the nearest node is only marked.
    EXPECT_EQ(count_daughters(*system_from(cluster + " | grow_central_mass")), 100);

    // Bodies without mass have no centre of mass: the first of them stays where it is.
    const std::string massless = output_of("gen_pythagorean | sed 's/m  =  [345]$/m  =  0/'");
    // The total mass is 0, so a mean position weighted by mass would be 0 / 0. The mass of 50
    // cannot be reached either, so all three bodies merge into one.
    const tree<dyn> merged = system_from("grow_central_mass -M 50", massless);
    ASSERT_EQ(count_daughters(*merged), 1);
    EXPECT_EQ(black_hole_of(*merged).get_pos(),
              tree_from<dyn>(massless)->get_first_daughter()->get_pos());
}

TEST(grow_central_mass, gathers_the_nearest_bodies_until_they_hold_the_mass)
{
    // Outwards from the centre the bodies weigh 5, 4 and 3, at radii sqrt 2, sqrt 5 and sqrt 10;
    // a mass that the nearest ones hold exactly takes none beyond them.
    const struct {
        real mass, radius, hole;
        int left;
    } cases[] = {{5, std::sqrt(2), 5, 3}, {9, std::sqrt(5), 9, 2}, {9.5, std::sqrt(10), 12, 1}};
    // For 9 the bodies of 5 and 4 are enough: the radius is sqrt 5, the hole weighs 9, and the
    // hole and the body of 3 are left. For 9.5 the third is needed as well, so the hole weighs 12
    // and stands alone. The radius is read from printed text, hence the wider tolerance.
    for (const auto& c : cases) {
        const outcome result = run(concat("gen_pythagorean | grow_central_mass -M ", c.mass));
        SCOPED_TRACE(result.err);
        EXPECT_NEAR(number_after(result.err, "rlagr = "), c.radius, 1e-5);
        const tree<dyn> root = tree_from<dyn>(result.out);
        EXPECT_EQ(count_daughters(*root), c.left);
        EXPECT_EQ(black_hole_of(*root).get_mass(), c.hole);
    }
}

TEST(heavy_stars, picks_evenly_spaced_nodes)
{
    // The fraction is added up from node to node, and a node is chosen when the sum reaches 1: 4 *
    // 0.25 = 1 picks the fourth and the eighth. With the factor 3 the total is 7 + 2 * 3 = 13.
    const tree<node> root = tree_from(output_of("gen_nodes -n 9 -m 9 | heavy_stars -f 0.25 -q 3"));
    std::vector<real> masses;
    for (const node& star : daughters(*root)) {
        masses.push_back(star.get_mass());
        // The key must read 1 at the nodes made heavier and 0 at the others, whatever the factor
        // was.
        EXPECT_EQ(getiq(star.get_log_chapter(), "mass_doubled"), star.get_mass() > 1);
    }
    EXPECT_THAT(masses, ElementsAre(1, 1, 1, 3, 1, 1, 1, 3, 1));
    EXPECT_EQ(root->get_mass(), 13);
}

TEST(heavy_stars, doubles_a_tenth_by_default_and_takes_any_fraction_from_0_to_1)
{
    // Eleven nodes are one more than a tenth would seem to need, so that the default fraction gets
    // to choose a node at all. Without -q the factor is 2.
    const auto masses = [](const std::string& options) {
        std::vector<real> found;
        const tree<node> root =
            tree_from(output_of("gen_nodes -n 11 -m 11 | heavy_stars " + options));
        for (const node& star : daughters(*root)) found.push_back(star.get_mass());
        return found;
    };
    // Ten tenths add up to just below 1, so that the first node chosen is the eleventh.
    EXPECT_THAT(masses(""), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2));
    EXPECT_THAT(masses("-f 0"), Each(1));
    EXPECT_THAT(masses("-f 1"), Each(2));
    expect_refusal("heavy_stars -f -0.01", "heavy_stars: Illegal doubling fraction");
}

TEST(place_mass_center, converts_its_arguments_for_each_snapshot)
{
    const std::string plain = physical_cluster();
    const std::string in_field = output_of("add_power_field -n -A 9 -a 0 -x 1", plain);
    // One run gets two snapshots, the first with an external field and the second without. The
    // options have to be converted from their original values each time; reusing the converted
    // ones would spoil the second result.
    const outcome result = run("place_mass_center -r 10 0 0 -v 0 0.978 0", in_field + plain);
    const auto placed = trees_from<dyn>(result.out);
    ASSERT_EQ(placed.size(), 2U);

    // The circular speed is 3 everywhere; 0.978 km/s is a parsec in a Myr.
    EXPECT_THAT(direct_sums(*placed[0]).momentum, IsNearVector(vec3{0, 3 * 0.978, 0}, 1e-12));
    // Without a field -v is in km/s: 0.978 km/s is 1 pc per Myr, and with units of 2 pc and 4 Myr
    // that makes 1 * 4 / 2 = 2. With a field it is a multiple of the circular speed, 3 * 0.978 =
    // 2.934. The total mass is 1, so momentum equals velocity.
    EXPECT_THAT(direct_sums(*placed[1]).momentum, IsNearVector(vec3{0, 2, 0}, 1e-12));
    for (const tree<dyn>& root : placed) {
        EXPECT_THAT(direct_sums(*root).moment, IsNearVector(vec3{5, 0, 0}, 1e-12));
        EXPECT_EQ(get_vector_quantity(root->get_dyn_chapter(), "com_pos"), (vec3{5, 0, 0}));
    }
    // A circle of radius 5 at speed 3 takes 10 pi / 3.
    const std::string converting =
        "place_mass_center:  converting input physical parameters to N-body units\n"
        "          r = (10  0  0) pc,  v = (0  0.978  0) v_circ\n"
        "          N-body length scale = 2 pc\n";
    EXPECT_EQ(result.err, converting +
                              "          circular orbit speed = 3 (N-body),  period = 10.472\n"
                              "          r = (5  0  0),  v = (0  2.934  0)\n" +
                              converting + "          r = (5  0  0),  v = (0  2  0)\n");
    // With -n the radius stays 1 in spite of the stored scales, but the velocity is still a
    // multiple of the circular speed, 2 * 3 = 6. The period is 2 pi / 3.
    EXPECT_EQ(run("place_mass_center -n -r 1 0 0 -v 0 2 0", in_field).err,
              "place_mass_center:  interpreting input parameters as N-body units\n"
              "          circular orbit speed = 3,  period = 2.0944\n"
              "          r = (1  0  0),  v = (0  6  0)\n");
}

TEST(stored_centres, move_with_the_particles_or_are_dropped)
{
    const tree<dyn> root = system_from(cluster);
    const vec3 before = find_standard_center(*root).pos;
    // The search above leaves its result in the tree, so the text passed on holds a stored centre.
    // It has to be shifted along with the bodies, or the next search would find it 50 units away
    // from them.
    const tree<dyn> moved = system_from("place_mass_center -r 50 0 0", text_of(*root));
    EXPECT_THAT(find_standard_center(*moved).pos, IsNearVector(before + vec3{50, 0, 0}, 1e-4));

    // gen_king lays the particles out anew around the origin. A centre kept from its input would
    // still lie near 50.
    const tree<dyn> remade = system_from("gen_king -w 7 -s 1", text_of(*moved));
    EXPECT_LT(length(find_standard_center(*remade).pos), 0.5);
}

TEST(stored_centres, give_way_to_edits_of_masses_and_velocities)
{
    // The second search must not find what the first one stored before the edit.
    const std::string pairs = cluster + " | split_stars -l 1 -l 2 -l 3 -l 4 -l 5 2>/dev/null";
    const std::string search = " | find_modified_center";
    const std::string result = search + " | grep mcom_[pv]";
    for (const char* edit : {"heavy_stars -f 0.1 -q 100", "insert_black_hole -M 0.3",
                             "grow_central_mass -M 0.3", "freeze_binaries"}) {
        const std::string edited = concat(" | ", edit, " 2>/dev/null");
        // Both pipelines end in a search and differ only in the one before the edit. If the edit
        // left the stored centre in place, the first pipeline would print the old values. The five
        // split stars give freeze_binaries something to change.
        EXPECT_EQ(output_of(pairs + search + edited + result), output_of(pairs + edited + result))
            << edit;
    }
    // Outwards from the centre the bodies weigh 5, 4 and 3: a mass of 9 merges only the first two.
    EXPECT_THAT(output_of("gen_pythagorean" + search + " | grow_central_mass -M 9 2>/dev/null"),
                testing::AllOf(HasSubstr("black_hole"), testing::Not(HasSubstr("mcom_pos"))));
    // Lagrangian radii keep the centre that they were measured about.
    EXPECT_THAT(output_of(cluster + " | shell_radii 2>/dev/null | heavy_stars"),
                HasSubstr("  lagr_time = 0\n  lagr_pos = "));
}

TEST(state_setters, write_their_keys)
{
    const auto log_value = [](const std::string& command, const char* key) {
        return getrq(system_from(command)->get_log_chapter(), key);
    };
    const char* const ratio = "initial_rtidal_over_rvirial";
    const std::string king = "gen_king -n 2 -w 3 | attach_tidal_field -J 2";
    EXPECT_NEAR(log_value(king, ratio), 2 * 3.131075, 1e-4);
    // A second run must leave the stored ratio alone instead of multiplying it by 2 again, which
    // would give 4 * 3.131075.
    EXPECT_NEAR(log_value(king + " | attach_tidal_field -J 2", ratio), 2 * 3.131075, 1e-4);
    EXPECT_NEAR(log_value("gen_king -n 2 -w 3 | attach_tidal_field", ratio), 3.131075, 1e-4);
    // A field type above 4 is brought down to 4; the cases further below show that 0 and -3 are
    // brought up to 1.
    EXPECT_EQ(log_value(cluster + " | attach_tidal_field -F 7 -J 3", "rova_tidal_field_type"), 4);
    EXPECT_EQ(log_value(cluster + " | add_power_field -G -x 0", "rova_pl_exponent"), 1.2);
    EXPECT_THAT(run(cluster + " | add_power_field -G").err,
                HasSubstr("-G but no physical scaling"));

    // The tree is a temporary, gone after this statement, but the flag belongs to the class and
    // can be checked afterwards.
    setup_ignore_internal_from_story(*system_from(cluster + " | mark_internal_ignored"));
    EXPECT_TRUE(dyn::get_ignore_internal());
}

TEST(add_power_field, reports_the_field_in_the_units_it_is_kept_in)
{
    // 5e4 Msun within (2 pc)^1.5 is 5e4 * 2^1.5 / 1000 in units of 1000 Msun and 2 pc.
    EXPECT_EQ(run("add_power_field -A 5e4 -a 6 -x 1.5 -C 2 0 -4", physical_cluster()).err,
              "add_power_law:  converting input physical parameters to N-body units\n"
              "                A = 50000 Msun,  a = 6 pc\n"
              "                center = (2  0  -4) pc\n"
              "                N-body mass scale = 1000 Msun,  length scale = 2 pc\n"
              "                N-body A = 141.421,  a = 3,  x = 1.5\n"
              "                center = (1  0  -2)\n");
    // With -G the options -A, -a and -C give way to built-in values, as the report shows: a centre
    // of 1 1 1 comes out as 0 0 0.
    EXPECT_EQ(run("add_power_field -n -G -A 2 -a 0.5 -C 1 1 1", physical_cluster()).err,
              "add_power_law:  interpreting input parameters as N-body units\n"
              "                warning:  -G but ignoring physical scaling\n"
              "                A = 4.25e+06,  a = 0.1,  x = 1.2\n"
              "                center = (0  0  0)\n");
    // Without -x the field is a Plummer one, and the report changes its name and layout to match.
    EXPECT_EQ(run(cluster + " | add_power_field -A 2 -a 0.5 -C 1 2 3").err,
              "add_plummer:  interpreting input parameters as N-body units\n"
              "              M = 2, a = 0.5\n"
              "              center = (1  2  3)\n");
}

TEST(attach_tidal_field, reports_what_it_writes_and_what_it_ignores)
{
    // The King model's own tidal radius is 3.13106 virial radii.
    const std::string king = "gen_king -n 2 -w 3 -s 1 2>/dev/null | ";
    const std::string plummer = "gen_plummer -n 2 -s 1 | ";
    const struct {
        std::string command;
        const char* report;
        int type;
        real ratio;
    } cases[] = {
        {king + "attach_tidal_field",
         "warning: attach_tidal_field: ignored input_r_jacobi < 0\n"
         "attach_tidal_field:  Rt/Rv = 3.13106, field type = 1\n",
         1, 3.13106},
        {king + "attach_tidal_field -J 2 -F 0",
         "attach_tidal_field:  Rt/Rv = 6.26212, field type = 1\n", 1, 6.26212},
        {plummer + "attach_tidal_field -J 2 -F -3",
         "attach_tidal_field:  Rt/Rv = 2, field type = 1\n", 1, 2},
        {plummer + "attach_tidal_field -J 0.5 -F 4",
         "attach_tidal_field:  Rt/Rv = 0.5, field type = 4\n", 4, 0.5},
        {king + "attach_tidal_field -J 2 -F 3 2>/dev/null | attach_tidal_field -F 2 -J 3",
         "warning: attach_tidal_field: ignored -F flag\n"
         "warning: attach_tidal_field: ignored -J flag\n",
         3, 6.26212},
    };
    // A King model brings its own ratio and -J multiplies it: 2 * 3.13106 = 6.26212. A Plummer
    // model has none, so -J is the ratio itself. In the last case the values are already set, and
    // later options are ignored with a warning.
    for (const auto& [command, report, type, ratio] : cases) {
        SCOPED_TRACE(command);
        const outcome result = run(command);
        EXPECT_EQ(result.err, report);
        const tree<dyn> root = tree_from<dyn>(result.out);
        ASSERT_TRUE(root);
        EXPECT_EQ(getiq(root->get_log_chapter(), "rova_tidal_field_type"), type);
        // The expected ratios have six digits, so they are compared by relative error.
        EXPECT_NEAR(getrq(root->get_log_chapter(), "initial_rtidal_over_rvirial") / ratio, 1, 1e-5);
    }
    expect_refusal(
        king + "sed 's/rtidal_over_rvirial = .*/rtidal_over_rvirial = 0/' | attach_tidal_field",
        "error: attach_tidal_field: error reading initial_rtidal_over_rvirial\n");
}

TEST(editor_programs, refuse_what_they_cannot_use)
{
    // Some cases sit right at a limit. The word of 43 letters is quoted cut to 40. The table that
    // claims 2000000000 rows holds one, and must be refused at the first missing mass. Index 4 is
    // one past the three bodies, while index 2 is not found because the bodies were never
    // numbered.
    const std::pair<const char*, const char*> cases[] = {
        {"echo 2 3 0 1 1 0 0 0 | import_columns", "the table ends where a position is due"},
        {"echo 1 3 0 nan | import_columns", "the table has \"nan\" where a mass is due"},
        {"echo 1 3 0 abcdefghijabcdefghijabcdefghijabcdefghijxyz | import_columns",
         "the table has \"abcdefghijabcdefghijabcdefghijabcdefghij\" where a mass is due"},
        {"echo 2000000000 1 0 0 0 0 0 0 | import_table -mrv", "the table ends where a mass is due"},
        {"import_table -rmv", "order not not yet implemented.\ni_flag = -1,  m_flag = 1,"},
        {"import_table -v", "implemented.\ni_flag = -1,  m_flag = -1,  r_flag = -1,  v_flag = 0\n"},
        {"import_table -mrv -F missing", "error: couldn't create file missing"},
        {"gen_pythagorean -i | insert_black_hole -i 4", "selected id exceeds particle number"},
        {"gen_pythagorean | insert_black_hole -i 2 -M 0.5", "selected star not found"},
        {"gen_single_node | insert_black_hole -M 2", "selected star not found"},
        {"echo 2 3 0 -1 1 0 0 0 1 0 0 0 0 0 0 0 0 | import_columns -i | insert_black_hole -i 1 -M "
         "2",
         "selected star has a negative mass"},
        {"gen_plummer -n 2 | insert_black_hole", "a mass above 0"},
        {"gen_single_node | grow_central_mass", "no particles"},
        {"heavy_stars -f 1.5", "heavy_stars: Illegal doubling fraction"},
        {"mark_internal_ignored", "error: Can't read input snapshot"},
        {"gen_pythagorean | attach_tidal_field", "insufficient data to set tidal radius."},
        {"gen_king -n 2 -w 3 | attach_tidal_field -J 0", "input Jacobi radius < 0"},
        {"gen_pythagorean | attach_tidal_field -J 0", "insufficient data to set tidal radius."},
    };
    for (const auto& [command, message] : cases) expect_refusal(command, message);
}

}  // namespace
}  // namespace quillon
