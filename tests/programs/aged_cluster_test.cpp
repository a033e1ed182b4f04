// A cluster with a mass function, binaries and stars, aged from young to old, through every program
// that observes its stars.

#include <algorithm>
#include <numeric>

#include "support/reports.h"
#include "support/shell.h"

namespace quillon {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr int top_level_nodes = 150;

const std::string young_cluster =
    concat("gen_king -n ", top_level_nodes, " -w 5 -i -s 3 | ",
           "assign_masses -F Power_Law -l 0.3 -u 40 -m 1 -s 3 | ",
           "split_stars -s 2 -l 1 -a 1e-4 -q 0.5 -l 2 -a 1e-6 -e 0 -l 3 -a 3e-5 -e 0.4 | ",
           "attach_stars -M 150 -R 2");

// An empty zone has no mean mass, so that report is asked for zones of equal numbers.
const char* const observers[] = {
    "star_census",
    "binary_census",
    "colour_magnitudes -v",
    "projected_radii",
    "projected_radii -m -z",
    "zone_report -O 0 -v",
    "zone_report -O 1 -s",
    "zone_report -O 3",
    "zone_report -O 5 -C 2",
    "zone_report -O 6 -s -C 0",
    "zone_report -O 7 -s",
    "zone_report -O 8 -S 1",
    "zone_table -s -n",
    "zone_table -a 2 -S 2",
    "neighbour_distances",
    "scene_render -h -f pm",
    "scene_render -F X -f pm",
};

real sum_of(const std::vector<real>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

/// The numbers on the line that follows the one holding the heading.
std::vector<real> row_after(const std::string& report, const std::string& heading)
{
    const std::size_t place = report.find(heading);
    EXPECT_NE(place, std::string::npos) << heading << " in\n" << report;
    return place == std::string::npos ? std::vector<real>{}
                                      : numbers_in(lines_of(report.substr(place)).at(1));
}

/// The last number of each line that begins with a zone number.
std::vector<real> zone_column(const std::string& report)
{
    std::vector<real> column;
    for (const std::string& line : lines_of(report))
        if (!line.empty() && line[0] >= '1' && line[0] <= '9')
            column.push_back(numbers_in(line).back());
    return column;
}

/// Of every star in the snapshot [Msun].
std::vector<real> star_masses(const std::string& snapshot)
{
    std::vector<real> masses;
    for (std::size_t at = snapshot.find("M_env"); at != std::string::npos;
         at = snapshot.find("M_env", at + 1))
        masses.push_back(number_after(std::string_view(snapshot).substr(at), "=") +
                         number_after(std::string_view(snapshot).substr(at), "M_core ="));
    return masses;
}

TEST(aged_cluster, gives_finite_figures_that_add_up_in_every_report)
{
    const scratch_folder folder;
    folder.output_of(young_cluster + " > young 2> /dev/null");
    real last_mass_to_light = 0;
    for (const char* age : {"10", "1000", "12000"}) {
        SCOPED_TRACE(concat(age, " Myr"));
        folder.output_of(concat("evolve_star_set -t ", age,
                                " < young 2> /dev/null | shell_radii > old 2> /dev/null"));
        const std::vector<real> stars = star_masses(folder.read("old"));
        ASSERT_EQ(stars.size(), top_level_nodes + 3);

        for (const char* command : observers) {
            const outcome result = folder.run(concat(command, " < old"));
            EXPECT_EQ(result.status, 0) << command << '\n' << result.err;
            EXPECT_THAT(result.out + result.err, Not(ContainsRegex("\\b(nan|inf)\\b"))) << command;
        }

        // Every star is in one bin of each function.
        const std::string census = folder.run("star_census < old").err;
        EXPECT_EQ(sum_of(row_after(census, "Luminosity function")), stars.size());
        EXPECT_EQ(sum_of(row_after(census, "Mass function")), stars.size());
        EXPECT_THAT(folder.run("binary_census < old").err,
                    HasSubstr("Detached binary content:       (Primary)\n     ps pl bd ms"));

        // Every bound object is in one zone, except the outermost, which is on the last radius.
        const std::string by_number = folder.run("zone_report -C 0 -O 2 -N 7 < old").err;
        const real bound =
            numbers_in(lines_of(by_number.substr(by_number.find("bound objects are:"))).front())
                .back();
        EXPECT_EQ(bound, top_level_nodes);
        EXPECT_EQ(sum_of(zone_column(by_number)), bound - 1);

        const real all_stars = sum_of(stars);
        const real heaviest_object = 2 * std::ranges::max(stars);
        const real in_zones = sum_of(zone_column(folder.run("zone_report -O 4 -s < old").err));
        EXPECT_LE(in_zones, all_stars * 1.002);
        EXPECT_GE(in_zones, (all_stars - heaviest_object) * 0.998);

        // A population grows dimmer for its mass as it ages.
        const real mass_to_light = zone_column(folder.run("zone_report -O 5 -N 1 < old").err).at(0);
        EXPECT_GT(mass_to_light, last_mass_to_light);
        last_mass_to_light = mass_to_light;
    }
}

}  // namespace
}  // namespace quillon
