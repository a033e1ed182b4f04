/*
 * Pipes made-up snapshots into scene_render and checks the scene text it prints, its messages, its
 * exit status and the encoder file it writes. Most snapshots are put together with cluster,
 * particle, dwarf and star_lines; they go in through run where the status or the error stream
 * matters, and through output_of where the scene is enough. The helpers matches and objects pull
 * text and numbers out of the scene with regular expressions, so the checks depend on the exact
 * spacing of the output. Expected sizes and colours are written as the arithmetic behind them,
 * where s is the scale set by -L, 1 by default.
 */
#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "support/reports.h"
#include "support/shell.h"
#include "support/star_snapshots.h"

namespace quillon {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pointwise;

/// The first group of every match.
std::vector<std::string> matches(const std::string& text, const std::string& pattern)
{
    // The token iterator keeps a pointer to the expression, so it has to be a named object that
    // outlives the copying. The pattern needs at least one group, since the 1 below picks the
    // first.
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}

/// The numbers in each statement that places this object.
std::vector<std::vector<real>> objects(const std::string& scene, const std::string& name)
{
    // One inner vector stands for one statement, in the order of the scene. The name goes into the
    // pattern as it is and nothing marks its end, so a longer name that starts with it would match
    // as well.
    std::vector<std::vector<real>> found;
    // In this regex dialect [^] matches any character, line breaks included, so a statement may
    // run over several lines. The lazy *? stops at the first "> }" that ends a line; a greedy
    // match would swallow the following objects too.
    for (const std::string& body : matches(scene, "object \\{ " + name + "([^]*?)> \\}\n"))
        found.push_back(numbers_in(std::regex_replace(body, std::regex("[<>,]"), " ")));
    return found;
}

// Pointwise also compares the lengths, so a statement with one number too many or too few fails.
// The tolerance is absolute and holds for each number by itself.
auto near(const std::vector<real>& values, real tolerance = 1e-5)
{
    return Pointwise(DoubleNear(tolerance), values);
}

// Snapshots at the times 1, 2 and so on, each with the same single star, so that a time in the
// output tells which snapshot a frame came from.
std::string stream_of(int snapshots)
{
    std::string stream;
    for (int time = 1; time <= snapshots; ++time) stream += cluster(dwarf("1"), time);
    return stream;
}

// At 16.0429 the star 6a+6b is 0.05 past its collision at 15.9929, so its flash still shows, while
// that of 1a+218b at 9.21207 is long over. The dwarf's age of 0.25 is young enough for a nebula,
// and the neutron star's 0.01 Lsun keeps it out of the diagram.
const std::string menagerie = cluster(
    particle({"6a+6b", 1, {1, 2, 3}, {}, star_lines("main_sequence", 1)}) +
        particle({"2", 1, {}, {}, star_lines("carbon_dwarf", 1, 9, 30000, 0.25)}) +
        particle({"3", 8, {}, {}, star_lines("black_hole", 8, 99) + "  Class = accreting\n"}) +
        particle({"1a+218b", 1, {}, {}, star_lines("neutron_star", 1, 1e-2, 577000)}),
    16.0429);

TEST(scene_render, chooses_and_numbers_the_frames)
{
    // All rows read the same five snapshots. -S skips at the start, -s between two frames, and -N
    // limits the snapshots used, skipped ones included: -N 4 -s 1 covers 1 to 4 and draws 1 and 3.
    // Frame numbers start after -n and count the frames that -S passes over, so -S 3 -s 1 begins
    // at 3 / 2 + 1 = 2.
    const struct {
        const char* options;
        std::vector<std::string> frames, times;
        // Rows that end well leave this out. The status is 1 when the stream ends inside a skip,
        // as with -s 2, which wants snapshots 5 and 6 after drawing 4, and when the next frame
        // number would need a fifth digit.
        int status = 0;
    } cases[] = {
        {"", {"0001", "0002", "0003", "0004", "0005"}, {"1", "2", "3", "4", "5"}},
        {"-N 4 -s 1 -n 6", {"0007", "0008"}, {"1", "3"}},
        {"-N 1", {"0001"}, {"1"}},
        {"-N 2 -s 2", {"0001"}, {"1"}},
        {"-N 5 -s 1", {"0001", "0002", "0003"}, {"1", "3", "5"}},
        {"-S 3", {"0004", "0005"}, {"4", "5"}},
        {"-S 3 -s 1", {"0002"}, {"4"}},
        {"-s 2", {"0001", "0002"}, {"1", "4"}, 1},
        {"-S 6", {}, {}, 1},
        {"-n 9998", {"9999"}, {"1"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const outcome result = run(concat("scene_render ", c.options), stream_of(5));
        EXPECT_EQ(matches(result.out, "filename = quillon_(.*)\\.pov"), c.frames);
        EXPECT_EQ(matches(result.out, "\"Time = (.*) N-body \" 0.125, 0"), c.times);
        EXPECT_EQ(result.status, c.status);
    }
}

TEST(scene_render, writes_the_encoder_file_and_goes_on_without_it)
{
    const scratch_folder folder;
    // The call passes no snapshots, yet the encoder file has to be there afterwards.
    folder.output_of("scene_render");
    // Without -W and -H the frames are 120 by 90 pixels.
    EXPECT_THAT(folder.read("paramfile.mpeg"),
                testing::AllOf(HasSubstr("YUV_SIZE        120x90\n"),
                               HasSubstr("quillon_*.ppm   [0001-0999]\n")));
    // The frame range ends one below -N, at 24 for 25, while the group size is -N itself.
    folder.output_of("scene_render -N 25 -W 640 -H 480");
    EXPECT_THAT(folder.read("paramfile.mpeg"),
                testing::AllOf(HasSubstr(" 640x480\n"), HasSubstr("GOP_SIZE        25\n"),
                               HasSubstr("[0001-0024]")));

    // A folder already has the name given with -f, so the file cannot be opened for writing. The
    // scene has to come out all the same, with status 0.
    const outcome result = folder.run("mkdir keep; scene_render -f keep", stream_of(1));
    EXPECT_THAT(result.err, HasSubstr("error: couldn't create file keep\n"));
    EXPECT_THAT(result.out, HasSubstr("single_star"));
    EXPECT_EQ(result.status, 0);
}

TEST(scene_render, looks_ahead_five_units_from_a_free_camera)
{
    // The camera starts at z = -10, so it looks at -10 + 5 = -5; with -Z and -z both at -2 it
    // looks at -2 + 5 = 3. The listed lines are compared whole, leading spaces included.
    const struct {
        const char* options;
        std::vector<std::string> lines;
        bool blurred;
    } cases[] = {
        {"",
         {"  assumed_gamma 2.2", "   look_at  <0.0, 0.0, -5>", "   blur_samples 10",
          "       translate < -7, -5, 1 >", "       scale 0.1}"},
         false},
        {"-a 0", {"   look_at  <0.0, 0.0, -5>"}, false},
        {"-a 0.5 -b 3 -g 1.5 -Z -2 -z -2",
         {"  assumed_gamma 1.5", "   look_at  <0.0, 0.0, 3>", "   blur_samples 3",
          "   focal_point <0, 0, 3>", "   aperture 0.5"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const std::string scene = output_of(concat("scene_render ", c.options), stream_of(1));
        const auto lines = lines_of(scene);
        for (const std::string& line : c.lines)
            EXPECT_NE(std::ranges::find(lines, line), lines.end()) << line;
        // The absence matters as much as the presence: with -a 0, or without -a, neither word may
        // occur anywhere in the scene.
        EXPECT_EQ(scene.find("aperture") != std::string::npos, c.blurred);
        EXPECT_EQ(scene.find("focal_point") != std::string::npos, c.blurred);
    }
}

TEST(scene_render, moves_the_camera_or_lets_it_ride_with_a_star)
{
    // The step is the way divided by -N and is taken before a frame is drawn: from -5 to 5 in two
    // frames makes x = 0 and then 5, so the last frame stands at the goal.
    EXPECT_THAT(matches(output_of("scene_render -X -5 -x 5 -y 2 -N 2 -a 1", stream_of(2)),
                        "   location (.*)"),
                ElementsAre("< 0, 1, -10 >", "< 5, 2, -10 >"));
    // Without -N the camera takes 32767 frames for the way.
    EXPECT_THAT(matches(output_of("scene_render -x 32767", stream_of(2)), "   location (.*)"),
                ElementsAre("< 1, 0, -10 >", "< 2, 0, -10 >"));

    // Positions of daughters are relative to their parent. With the parent at (2, 1, 0), star 1
    // stands at (3, 1, 0) and moves along y, and star 2 stands at (3, 1, 4).
    const std::string members = dwarf("1", 1, {1, 0, 0}, {0, 1, 0}) + dwarf("2", 1, {1, 0, 4});
    const std::string pair =
        cluster(particle({.label = "p", .pos = {2, 1, 0}, .daughters = members}));
    // The camera shares z = 0 with its star here. -h asks for the diagram, but from this place
    // none of it may appear, nor any number that is not finite.
    const std::string in_plane = output_of("scene_render -I 1 -L 2 -h", pair);
    EXPECT_THAT(in_plane, HasSubstr("location < 3, 3, 0 >"));
    EXPECT_THAT(matches(in_plane, "(inf|nan|light_source|text \\{|HRD)"), IsEmpty());
    EXPECT_THAT(output_of("scene_render -I 2", pair), HasSubstr("camera = < 3, 1, -2.5 >"));

    // No star of the pair is called 3, and Q is no filter. Both have to fail before anything
    // reaches the output, so that no partial scene is left.
    for (const char* options : {"-I 3", "-F Q"}) {
        const outcome result = run(concat("scene_render ", options), pair);
        EXPECT_EQ(result.status, 255);
        EXPECT_EQ(result.out, "");
    }
    expect_refusal("scene_render -N 0", "-N must be at least 1", pair);
    // 1e200 itself fits a double, but its square and cube, which the sizes of stars and flashes
    // use, do not.
    expect_refusal("scene_render -L 1e200", "not finite", pair);
}

TEST(scene_render, draws_stars_by_their_light_and_type)
{
    // The Sun has B = 5.48, V = 4.83 and R = 4.47.
    const std::string visual = output_of("scene_render -h -L 2", menagerie);
    // The numbers of a single_star are red, green, blue, size, x, y and z. With s = 2 the size is
    // 0.1 x 4 x sqrt(0.30103) = 0.219.
    EXPECT_THAT(objects(visual, "single_star").at(0),
                near({10.47 / 17.4, 1 - std::sqrt(8.17 / 18.8), square(9.52 / 22),
                      0.4 * std::sqrt(0.30103), 1, 2, 3},
                     0.005));
    // The diagram's x is 1 - log10(5770) / 4.78 and its y is (log10 L + 1) / 7, which is 1/7 for 1
    // Lsun. The neutron star lies outside, which leaves three points.
    EXPECT_THAT(objects(visual, "Red_Sphere").at(0), near({1 - 3.761176 / 4.78, 1. / 7, 0}));
    EXPECT_EQ(objects(visual, "Red_Sphere").size(), 3);
    EXPECT_THAT(objects(visual, "Stellar_HRD"), ElementsAre(near({0.5, -1, -8})));
    // The diagram spans luminosities from 0.1 to 1e6 Lsun and log T_eff from 4.78 (to the last
    // digit) down to 0, without its edges.
    const auto on_edge = [](real luminosity, const std::string& temperature) {
        // The temperature is put in as text so that its digits reach the program unchanged. If
        // star_lines stopped writing 5770 by default, find would return npos and replace would
        // throw.
        std::string lines = star_lines("main_sequence", 1, luminosity);
        lines.replace(lines.find("5770"), 4, temperature);
        return particle({"1", 1, {}, {}, lines});
    };
    // Four stars sit exactly on an edge: the lowest and highest luminosity, log T = 0, and log T =
    // 4.78. The fifth lies inside and is the one point expected.
    const std::string edges = on_edge(0.1, "5770") + on_edge(1e6, "5770") + on_edge(1, "1") +
                              on_edge(1, "60255.95860743581") + on_edge(1, "5770");
    EXPECT_THAT(objects(output_of("scene_render -h", cluster(edges)), "Red_Sphere"),
                ElementsAre(near({1 - 3.761176 / 4.78, 1. / 7, 0})));
    EXPECT_THAT(objects(visual, "Pl_Nebula"), ElementsAre(near({1.5, 0, 0, 0})));
    EXPECT_THAT(objects(visual, "Accretion_Disc"), ElementsAre(near({0.141421, 0, 0, 0})));
    // 0.05 after the collision 0.075 of the flash's 0.125 is left, which gives (0.075 x 5)^3 x 4 x
    // 2 = 0.42.
    EXPECT_THAT(objects(visual, "KStar"), ElementsAre(near({cube(0.375) * 8, 1, 2, 3})));
    EXPECT_THAT(objects(visual, "OStar"), IsEmpty());
    // At a size scale of 0 every object would vanish, so none is written.
    EXPECT_THAT(matches(output_of("scene_render -L 0", menagerie), "(object \\{)"), IsEmpty());

    // Under X the main-sequence star is left out. The others keep their order in the snapshot:
    // white dwarf, black hole, neutron star.
    const auto remnants = objects(output_of("scene_render -F X", menagerie), "single_star");
    ASSERT_EQ(remnants.size(), 3);
    EXPECT_GT(remnants[0][0], 0.5);
    EXPECT_EQ(remnants[0][1] + remnants[0][2], 0);
    EXPECT_THAT(remnants[1], near({1, 1, 1, 0.8, 0, 0, 0}));
    EXPECT_THAT(remnants[2], near({1, 0, 1.5, 0.15, 0, 0, 0}));
    // A neutron star that gives no light has no radius to colour it by, and is left out.
    const outcome dark =
        run("scene_render -F R",
            cluster(particle({"1", 1, {}, {}, star_lines("neutron_star", 1, 0, 577000)})));
    EXPECT_THAT(objects(dark.out, "single_star"), IsEmpty());
    EXPECT_EQ(dark.status, 0);

    // A white dwarf with the Sun's surface has its magnitudes. Under V it takes the Sun's colour and
    // the size 0.1 s^2 sqrt(log10 2), with s = 10. Under R and X its red fades with the square root
    // of the distance of V from 4.46967 over the width of the V range, -5.91088 to 15.0682, and its
    // size 0.1 s shrinks linearly across that range.
    const std::string white_dwarf =
        cluster(particle({"1", 1, {}, {}, star_lines("carbon_dwarf", 1)}));
    const real v_range = 15.0682 + 5.91088;
    // In numbers: red is 1 - sqrt(0.36033 / 20.97908) = 0.869, and the size is 10.2382 / 20.97908
    // = 0.488, because 0.1 s is 1 for s = 10.
    const std::vector<real> by_v = {
        1 - std::sqrt((4.83 - 4.46967) / v_range), 0, 0, (15.0682 - 4.83) / v_range, 0, 0, 0};
    const std::pair<const char*, std::vector<real>> looks[] = {
        {"V",
         {10.47 / 17.4, 1 - std::sqrt(8.17 / 18.8), square(9.52 / 22), 10 * std::sqrt(0.30103), 0,
          0, 0}},
        {"R", by_v},
        {"X", by_v},
    };
    for (const auto& [filter, look] : looks)
        EXPECT_THAT(objects(output_of(concat("scene_render -L 10 -F ", filter), white_dwarf),
                            "single_star"),
                    ElementsAre(near(look, 0.005)))
            << filter;

    // A faint cool star under V is as red as can be, and has no blue.
    const auto faint = objects(
        output_of(
            "scene_render",
            cluster(particle({"1", 0.2, {}, {}, star_lines("main_sequence", 0.2, 1e-4, 3000)}))),
        "single_star");
    ASSERT_EQ(faint.size(), 1);
    EXPECT_EQ(faint[0][0], 1);
    EXPECT_EQ(faint[0][2], 0);

    // Stripped stars shine in that shade of green, and a Thorne-Zytkow object in pure red.
    const real shade = by_v[0];
    // The helium dwarf keeps the red shade of the white dwarf above. All of these have the size
    // that the V range gives, so the colour alone tells them apart.
    const std::pair<const char*, vec3> tints[] = {{"carbon_star", {0, shade, 0}},
                                                  {"helium_star", {0, shade, 0}},
                                                  {"helium_giant", {0, shade, 0}},
                                                  {"helium_dwarf", {shade, 0, 0}},
                                                  {"thorne_zytkow", {1, 0, 0}}};
    for (const auto& [type, tint] : tints)
        EXPECT_THAT(objects(output_of("scene_render -L 10 -F R",
                                      cluster(particle({"1", 1, {}, {}, star_lines(type, 1)}))),
                            "single_star"),
                    ElementsAre(near({tint.x, tint.y, tint.z, by_v[3], 0, 0, 0}, 0.005)))
            << type;
}

TEST(scene_render, lights_nebulae_and_flashes_until_their_ends)
{
    // A remnant shows a nebula of (age + 0.5) s for its first Myr.
    const auto nebulae = [](real age) {
        return objects(
            output_of(
                "scene_render -L 2",
                cluster(particle({"1", 1, {}, {}, star_lines("carbon_dwarf", 1, 1, 5770, age)}))),
            "Pl_Nebula");
    };
    // (1 + 0.5) x 2 = 3. An age of exactly 1 still counts as the first Myr.
    EXPECT_THAT(nebulae(1), ElementsAre(near({3, 0, 0, 0})));
    EXPECT_THAT(nebulae(1.01), IsEmpty());

    // A collision flashes at the moment it happens with the scale (0.125 x 5)^3 x 4 s.
    const outcome merger = run("scene_render", cluster(dwarf("6a+6b", 1, {1, 2, 3}), 15.9929));
    EXPECT_THAT(objects(merger.out, "KStar"), ElementsAre(near({cube(0.625) * 4, 1, 2, 3})));
    EXPECT_THAT(merger.err, HasSubstr("Adding collision at time = 15.9929\n"
                                      "object { OStar scale 0.97656"));
    // Each collision of the table flashes in its kind of star.
    const struct {
        const char* name;
        real time;
        const char* flash;
    } collisions[] = {{"255a+255b", 2.37956, "KStar"}, {"576a+576b", 3.79467, "KStar"},
                      {"463a+463b", 8.01511, "KStar"}, {"1747a+1747b", 8.97172, "KStar"},
                      {"1a+218b", 9.21207, "OStar"},   {"1b<+2>", 14.0345, "OStar"},
                      {"1a<+2>", 14.6999, "OStar"},    {"6a+6b", 15.9929, "KStar"},
                      {"1b<+3>", 22.9681, "OStar"},    {"14a+14b", 34.916, "OStar"}};
    std::string stream;
    std::vector<std::string> flashes;
    for (const auto& [name, time, flash] : collisions) {
        stream += cluster(dwarf(name), time);
        // (0.125 x 5)^3 x 4 is 0.9765625, of which six significant digits are printed; the tie
        // rounds to the even digit 2.
        flashes.push_back(concat(flash, " scale 0.976562"));
    }
    EXPECT_EQ(
        matches(output_of("scene_render", stream), "object \\{ (\\w+Star scale [0-9.]+) translate"),
        flashes);
    EXPECT_THAT(objects(output_of("scene_render", cluster(dwarf("6a+6b"), 15.99)), "KStar"),
                IsEmpty());
    // 0.125 Myr after the collision the flash is over.
    const outcome over = run("scene_render", cluster(dwarf("6a+6b"), 15.9929 + 0.125));
    EXPECT_THAT(objects(over.out, "KStar"), IsEmpty());
    EXPECT_THAT(over.err, Not(HasSubstr("Adding collision")));
}

TEST(scene_render, reports_its_progress_and_what_it_lacks)
{
    // "reading" counts the frames, and "done" the snapshots passed before the current one.
    // Snapshot 0 falls to -S 1; -N 3 then covers 1, 2 and 3, of which -s 1 skips the middle one.
    EXPECT_EQ(run("scene_render -S 1 -s 1 -N 3", stream_of(5)).err,
              " skipping snapshot 0\n reading snapshot 1, and 1 done.\nPrint STARS\n"
              " skipping snapshot 2\n reading snapshot 2, and 3 done.\nPrint STARS\n");

    // Scenes are drawn about the origin, but a stale centre is still reported.
    const std::string stale_centres =
        cluster(dwarf("1", 1, {1, 0, 0}), 2,
                "  density_center_time = 1\n  density_center_pos = 1 0 0\n"
                "  com_time = 1\n  com_pos = 1 0 0\n");
    const outcome stale = run("scene_render", stale_centres);
    EXPECT_THAT(stale.err,
                HasSubstr("warning: scene_render: neglecting out-of-date density center\n"
                          "warning: shell_radii: neglecting out-of-date center of mass\n"));
    const std::vector<real> drawn = objects(stale.out, "single_star").at(0);
    // The last three numbers are the position. Had the stale centre at (1, 0, 0) been subtracted,
    // the star would stand at the origin.
    EXPECT_THAT(std::vector(drawn.end() - 3, drawn.end()), ElementsAre(1, 0, 0));

    const std::string unscaled = particle({.label = "root", .daughters = dwarf("1")});
    const outcome bare = run("scene_render", unscaled);
    EXPECT_THAT(
        bare.err,
        HasSubstr("No stellar evolution scaling present\nContinue with node prescription\n"));
    EXPECT_THAT(bare.out, HasSubstr("object { single_star"));
}

TEST(scene_render, keeps_the_scene_whole_for_particles_without_stars)
{
    // Neither member has a star. The second has mass 0 and so no size, which is why one object is
    // expected for the two.
    const std::string members = particle({"1", 4, {1, 0, 0}}) + particle({"2", 0});
    // A particle's size, the square root of its mass, shrinks by a fifth of it for each unit of
    // time from 20 to 25, and keeps half of it from then on.
    for (const auto& [time, size] : {std::pair{20.0, 2.0}, {22.5, 2 / 1.5}, {25, 1}, {30, 1}}) {
        // The mass 4 gives the size 2, which is divided by 1 + (time - 20) / 5: at 22.5 that is 2
        // / 1.5 = 1.33, and at 25 it is 1.
        const std::string pair =
            cluster(particle({.label = "p", .pos = {2, 1, 0}, .daughters = members}), time);
        EXPECT_THAT(objects(output_of("scene_render -B", pair), "simple_star"),
                    ElementsAre(near({1, 1, 1, size, 3, 1, 0})))
            << time;
    }
    EXPECT_THAT(output_of("scene_render -B", cluster("")), HasSubstr("\n//            (none)\n"));
    const std::string pair =
        cluster(particle({.label = "p", .pos = {2, 1, 0}, .daughters = members}), 22.5);

    const outcome result = run("scene_render -h", pair);
    // The complaint belongs on the error stream; in the scene it would be text that a renderer
    // cannot parse. Equal numbers of braces show that no block was left open when the star was
    // missing.
    EXPECT_THAT(result.err, HasSubstr("No stellar information found for: 2"));
    EXPECT_THAT(result.out, Not(HasSubstr("No stellar")));
    EXPECT_EQ(std::ranges::count(result.out, '{'), std::ranges::count(result.out, '}'));
}

TEST(scene_render, names_only_objects_that_the_include_file_declares)
{
    std::ifstream file(source_tree() / "src/star/scene/astro.inc");
    // The second scene adds what the first lacks: it is drawn with -B, and 9.25 falls within 0.125
    // of the collision of 1a+218b at 9.21207.
    const std::string scenes = output_of("scene_render -h", menagerie) +
                               output_of("scene_render -B", cluster(dwarf("1a+218b"), 9.25));
    // The scenes are searched along with the include file, because a scene may declare an object
    // itself.
    const std::string declarations = concat(file.rdbuf(), scenes);
    const auto names = matches(scenes, "object \\{ (\\w+)");
    // Ten different names prove that the loop below has something to check; an empty list would
    // pass it unnoticed.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 10);
    for (const std::string& name : names) EXPECT_THAT(declarations, HasSubstr("#declare " + name));
}

}  // namespace
}  // namespace quillon
