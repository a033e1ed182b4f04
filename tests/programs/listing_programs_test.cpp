#include "support/reports.h"
#include "support/shell.h"
#include "support/star_snapshots.h"

namespace quillon {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Snapshots at the times 1, 2, 3 and 4.
std::string four_snapshots()
{
    std::string stream;
    for (int time = 1; time <= 4; ++time) stream += cluster(dwarf("1"), time);
    return stream;
}

std::vector<real> times_in(const std::string& stream)
{
    std::vector<real> times;
    for (const std::string& line : lines_of(stream))
        if (line.starts_with("  system_time")) times.push_back(number_after(line, "="));
    return times;
}

TEST(snapshot_pickers, write_the_chosen_snapshots)
{
    const struct {
        const char* command;
        std::vector<real> times;
        int status = 0;
    } cases[] = {
        {"pick_snapshot", {4}},
        {"pick_snapshot -n 3", {1, 2, 3}},
        {"pick_snapshot -t 1.5 -n 2", {2, 3}},
        {"pick_snapshot -t 5", {}},
        {"pick_snapshot -n 0", {}},
        {"pick_snapshot -n 0 -t 2", {}},
        {"pick_snapshot -n -1", {}, 1},
        {"pick_snapshot < /dev/null", {}},
        {"(cat; echo not a snapshot) > in; pick_snapshot -t 4 < in", {4}},
        {"take_snapshot -t 2", {2}, 1},
        {"take_snapshot -t 2.5", {}},
        {"take_snapshot", {}},
    };
    for (const auto& [command, times, status] : cases) {
        const outcome result = run(command, four_snapshots());
        EXPECT_EQ(times_in(result.out), times) << command;
        EXPECT_EQ(result.status, status) << command;
    }
    EXPECT_THAT(output_of("pick_snapshot -t 1 -c note", four_snapshots()), HasSubstr("\nnote\n"));
    EXPECT_THAT(output_of("pick_snapshot -c note", four_snapshots()), Not(HasSubstr("\nnote\n")));
}

TEST(listings, have_their_fixed_layouts)
{
    const std::string timed = particle({"1", 3, {1, 2, 1.0 / 3}, {4, 5, 6}, "", "", "  t = 7\n"});
    const std::string pair = particle({"2", 2, {}, {}, "", dwarf("3") + dwarf("4")});
    const std::string input = cluster(timed + pair, 0.5, "  t = 0.25\n");
    const std::string lone = cluster(dwarf("1"), 2);

    EXPECT_EQ(output_of("plain_dump -t -t", input),
              "3 1  2  0.333333 4  5  6\n2 0  0  0 0  0  0\n");
    EXPECT_EQ(output_of("plain_dump -t -p 2", input),
              "7 3 1  2  0.33 4  5  6\n-1e+300 2 0  0  0 0  0  0\n");
    EXPECT_THAT(output_of("plain_dump -p 2000000000", input), HasSubstr("0.333333333333333314829"));
    EXPECT_EQ(output_of("speck_export -p 3", input),
              "datavar 0 colorb_v\ndatavar 1 lum\n1  2  0.333 0.5 3\n0  0  0 1 2\n");
    EXPECT_EQ(run("snapshot_times -x", input + lone).err,
              "snap 1  time = 0.25\nsnap 2  time unknown\n");
    EXPECT_EQ(run("pick_snapshot -v -n 0", input + lone).err,
              "Snap time #1 = 0.5\nSnap time #2 = 2\n");
    EXPECT_EQ(run("sed 's/mass_scale = 1/mass_scale = 0.1/' | mass_list", input).err, "20\n30\n");
    expect_refusal("gen_nodes -n 2 | mass_list", "no unit scales");
}

TEST(snap_compare, gives_the_rms_difference_per_coordinate)
{
    const std::string first = cluster(dwarf("1"));
    const std::string second = cluster(dwarf("1", 1, {1, 1, 1}, {2, 0, 0}));
    EXPECT_EQ(output_of("snap_compare", first + second),
              "  rms phasespace differences per coordinate:   1.08012\n");
    EXPECT_EQ(output_of("snap_compare -r", first + second),
              "  rms configuration space differences per coordinate:   1\n");
    expect_refusal("snap_compare", "snap_compare: N1 = 1 != N2 = 0", first + cluster(""));
    expect_refusal("snap_compare", "no second snapshot", first);
    expect_refusal("snap_compare", "no particles", cluster("") + cluster(""));
}

/// The character of a plot in a column and a row, counted from the bottom left.
char cell_of(const std::string& plot, int column, int row)
{
    return lines_of(plot).at(24 - row).at(10 + column);
}

TEST(ascii_plot, draws_a_star_and_its_neighbour_to_scale)
{
    const std::string binary = particle(
        {"pair", 2, {3, 0, 0}, {}, "", dwarf("2", 1, {0, 1, 0}) + dwarf("3", 1, {0, -1, 0})});
    const std::string input = cluster(dwarf("1") + binary);

    const std::string plot = run("ascii_plot -s 1", input).err;
    EXPECT_EQ(number_after(plot, "plot scale  = "), 8);
    EXPECT_EQ(cell_of(plot, 20, 10), '0');
    EXPECT_EQ(cell_of(plot, 35, 10), '1');
    EXPECT_EQ(cell_of(plot, 35, 13), 'X');
    EXPECT_EQ(cell_of(plot, 35, 7), 'x');
    EXPECT_THAT(plot, HasSubstr("|     1:    pair   2.00e+00\n"));
    const std::string frame = "          +" + std::string(39, '-') + "+";
    EXPECT_EQ(lines_of(plot).at(4), frame);
    EXPECT_EQ(lines_of(plot).at(24), frame);
    EXPECT_THAT(plot, HasSubstr("nnodes = 4\n"
                                "                    1       pair        2         3   \n"
                                "            1             3.00e+00  3.16e+00  3.16e+00\n"));

    EXPECT_EQ(cell_of(run("ascii_plot -a 2", input).err, 20, 18), '*');
    EXPECT_EQ(cell_of(run("ascii_plot -a 1", input).err, 20, 10), '*');
    EXPECT_THAT(run("ascii_plot -n 2147483647", input).err, Not(HasSubstr("nnodes")));
    // One neighbour is enough for a picture and a table; none draws nothing.
    const std::string one = run("ascii_plot -n 1", input).err;
    EXPECT_EQ(cell_of(one, 35, 10), '1');
    EXPECT_THAT(one, HasSubstr("nnodes = 4\n"));
    EXPECT_EQ(run("ascii_plot -n 0", input).err, "");
    // Of two stars, the first is always the one drawn.
    for (const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8"})
        EXPECT_THAT(run(concat("ascii_plot -s ", seed), input).err,
                    HasSubstr("|     0:       1   1.00e+00\n"))
            << seed;
    // Past five neighbours there is no table.
    EXPECT_THAT(run("ascii_plot -n 6", input).err, Not(HasSubstr("nnodes")));
}

TEST(ascii_plot, tabulates_the_neighbours_whose_subtrees_hold_ten_nodes_at_most)
{
    const auto pair = [](const std::string& label, const std::string& members) {
        return particle({label, 2, {3, 0, 0}, {}, "", members});
    };
    // The neighbour's subtree holds nine nodes, and ten with the third member of b.
    const auto neighbour = [&](const std::string& last) {
        return pair("p", pair("a", pair("a1", dwarf("c1") + dwarf("c2")) + dwarf("a2")) +
                             pair("b", dwarf("b1") + dwarf("b2") + last));
    };
    EXPECT_THAT(run("ascii_plot -s 1", cluster(dwarf("1") + neighbour(""))).err,
                HasSubstr("nnodes = 10\n"));
    EXPECT_THAT(run("ascii_plot -s 1", cluster(dwarf("1") + neighbour(dwarf("b3")))).err,
                Not(HasSubstr("nnodes")));
}

TEST(ascii_plot, scales_to_the_distance_of_neighbours_on_the_line_of_sight)
{
    // Both fall in the middle cell. The half-width is sqrt(2) times the first power of sqrt(2)
    // down from 256 that is no more than 3.
    const std::string plot =
        run("ascii_plot -s 1", cluster(dwarf("1") + dwarf("2", 1, {0, 0, 3}))).err;
    EXPECT_EQ(number_after(plot, "plot scale  = "), 8);
    EXPECT_EQ(cell_of(plot, 20, 10), '*');
}

TEST(ascii_plot, lets_a_first_daughter_take_its_parents_cell_unless_that_is_crowded)
{
    // The elder daughter lies on the line of sight through its parent, the younger one a unit
    // below it (row 7). Behind the star the parent's cell is already crowded and stays so; beside
    // it the elder takes the cell from the parent's mark.
    const struct {
        vec3 pair_at;
        int column;
        char shared;
    } cases[] = {{{0, 0, 3}, 20, '*'}, {{3, 0, 0}, 35, 'X'}};
    for (const auto& [pair_at, column, shared] : cases) {
        const std::string pair = particle(
            {"pair", 2, pair_at, {}, "", dwarf("2", 1, {0, 0, 1}) + dwarf("3", 1, {0, -1, 0})});
        const std::string plot = run("ascii_plot -s 1", cluster(dwarf("1") + pair)).err;
        EXPECT_EQ(number_after(plot, "plot scale  = "), 8) << column;
        EXPECT_EQ(cell_of(plot, column, 10), shared) << column;
        EXPECT_EQ(cell_of(plot, column, 7), 'x') << column;
    }
}

TEST(ascii_plot, writes_a_long_label_whole_in_the_distance_table)
{
    // A label of nine characters or more is centred as if it had nine and may run over its column.
    const std::string input =
        cluster(dwarf("1") + dwarf("ninechars", 1, {3, 0, 0}) + dwarf("elevenchars", 1, {0, 4, 0}));
    EXPECT_THAT(run("ascii_plot -s 1", input).err,
                HasSubstr("nnodes = 3\n"
                          "                    1    ninechars elevenchars\n"
                          "            1             3.00e+00  4.00e+00\n"
                          "    ninechars   3.00e+00            5.00e+00\n"
                          "  elevenchars   4.00e+00  5.00e+00          \n"));
}

TEST(ascii_plot, marks_neighbours_past_the_ninth_with_letters)
{
    // Stars a unit apart on a grid, each in a cell of its own. Letters run from 'a' to '~'; the
    // fortieth neighbour and those after it are '?'.
    const struct {
        int stars, grid_rows;
        std::string marks;
    } cases[] = {
        {12, 3, "0123456789ab"},
        {41, 6, "0123456789abcdefghijklmnopqrstuvwxyz{|}~?"},
    };
    for (const auto& c : cases) {
        std::string grid;
        for (int k = 0; k < c.stars; ++k)
            grid += dwarf(concat(k + 1), 1, {k / c.grid_rows * 1.0, k % c.grid_rows * 1.0, 0});
        std::string picture;
        for (const std::string& line :
             lines_of(run(concat("ascii_plot -s 3 -n ", c.stars - 1), cluster(grid)).err))
            if (line.size() > 50 && line[10] == '|') picture += line.substr(11, 39);
        for (const char mark : c.marks)
            EXPECT_EQ(std::ranges::count(picture, mark), 1) << c.stars << ' ' << mark;
        EXPECT_EQ(picture.find_first_not_of(" " + c.marks), std::string::npos) << picture;
    }
}

TEST(ascii_plot, lists_the_later_of_two_equally_near_neighbours_first)
{
    // Each star of the three is as far from either of the others, and the one drawn is never the
    // last.
    const std::string input =
        cluster(dwarf("1", 1, {1, 0, 0}) + dwarf("2", 1, {0, 1, 0}) + dwarf("3", 1, {0, 0, 1}));
    for (const char* seed : {"1", "2", "3"})
        EXPECT_THAT(run(concat("ascii_plot -s ", seed), input).err,
                    HasSubstr("|     1:       3   1.00e+00\n"))
            << seed;
}

TEST(ascii_plot, survives_what_it_cannot_draw)
{
    for (const std::string& members : {std::string(), dwarf("1"), dwarf("1") + dwarf("2")})
        EXPECT_EQ(run("ascii_plot", cluster(members)).err, "");
    const outcome far = run("ascii_plot", cluster(dwarf("1") + dwarf("2", 1, {1e100, 0, 0})));
    EXPECT_EQ(far.status, 0);
    EXPECT_EQ(cell_of(far.err, 20, 10), '0');
}

TEST(neighbour_distances, looks_inside_binaries_and_lets_the_first_win_a_tie)
{
    const std::string binary = particle(
        {"9", 2, {10, 0, 0}, {}, "", dwarf("2", 1, {-2, 0, 0}) + dwarf("3", 1, {2, 0, 0})});
    EXPECT_EQ(output_of("neighbour_distances", cluster(dwarf("1", 1, {4, 0, 0}) + binary)),
              "1\t2\t4\n2\t1\t4\n3\t2\t4\n");
    EXPECT_EQ(output_of("neighbour_distances", cluster(dwarf("a") + dwarf("b", 1, {0, 0, 1}))),
              "1\n1\n");
    expect_refusal("neighbour_distances", "no neighbour", cluster(dwarf("1")));
    expect_refusal("neighbour_distances", "out of range",
                   cluster(dwarf("1") + dwarf("2", 1, {1e200, 0, 0})));
}

}  // namespace
}  // namespace quillon
