/*
 * Runs both zone reducers, from command-line options to printed zones. run_zone_reducer() gathers
 * the options, has print_zone_options() describe and check them, and then calls zone_report() on
 * each snapshot. There the nodes are first given a new centre or flattened if asked, then sorted,
 * divided by radii and added up, and the totals are printed in the form that belongs to the
 * reducer. The tree is changed in place, so a snapshot written afterwards shows these changes.
 */
#include "star/observe/zone_program.h"

#include <string>

#include "star/observe/zone_center.h"
#include "star/observe/zone_outputs.h"

namespace quillon {

namespace {

constexpr std::string_view first_parameters =
    "Parameters usage for: zone_report.\n"
    "options:\n"
    "     -B:  Binning option of the Lagrangian radii.\n"
    "          0= lineair, 1= predefined.\n"
    "     -C:  Cut off creterium, mass, luminosity, number of stars.\n"
    "          0= by number, 1= by mass, 2= by luminosity.\n"
    "     -l:  Lower luminosity limit.\n"
    "     -N:  Number of Lagrangian radii bins.\n"
    "\t       Might for some choices be forced.\n"
    "     -n:  Allow for n-squared operations.\n";

// A piece of its own because the table reducer leaves it out: a table shows the properties side by
// side and has nothing to choose.
constexpr std::string_view output_parameter =
    "     -O:  Output option, what information should be studied.\n"
    "          0= velocity anisotropy, 1= 3d dispersion velocity, 2= number of stars,\n"
    "          3= number of stellar types, 4= total mass, 5= mass to light ratio, \n"
    "          6= mean mass, 7= number density, 8= mass density.\n";

constexpr std::string_view last_parameters =
    "     -o:  Output the story with data written in root.\n"
    "     -S:  Sort option, on which parameter should be sorted.\n"
    "          0= distance to com, 1= stellar mass.\n"
    "     -s:  Scale to astrophysical units.\n"
    "     -v:  give extended output\n"
    "\n";

std::string_view parameter_text(zone_reducer reducer)
{
    // Callers get a view, so the joined text must live on after the return. A static string does,
    // and it is put together only once.
    static const std::string of_report =
        concat(first_parameters, output_parameter, last_parameters);
    static const std::string of_table = concat(first_parameters, last_parameters);
    return reducer == zone_reducer::report ? of_report : of_table;
}

/// Empty for an unknown criterion.
std::string_view describe(zone_criterion criterion)
{
    switch (criterion) {
    case zone_criterion::number: return "Equal number of stars per bin.\n";
    case zone_criterion::mass: return "Equal mass per bin.\n";
    case zone_criterion::luminosity: return "Equal luminosity per bin.\n";
    }
    // The enumeration can hold a number that none of the cases names, and then control gets here.
    // print_zone_options() takes the empty text for a refusal.
    return {};
}

/// Empty for a key that the reducer does not know.
std::string_view describe(zone_sort_key key, zone_reducer reducer)
{
    switch (key) {
    case zone_sort_key::distance: return "Sorted on distance to cluster center.\n";
    case zone_sort_key::mass: return "Sorted on stellar mass.\n";
    case zone_sort_key::luminosity:
        // The empty text makes zone_report refuse this key, while zone_table accepts it.
        return reducer == zone_reducer::table ? "Sorted on stellar luminosity.\n" : "";
    }
    return {};
}

// Numbers go into the enumerations without a range check. print_zone_options() later tests the
// criterion, the sort key and the binning, and print_zone_property() tests the output. If an
// option is repeated, the last one counts.
void take_option(const option& given, zone_options& options)
{
    switch (given.letter) {
    case 'a': options.axis = as_line_of_sight(given); break;
    case 'B': options.binning = zone_binning{given.as_int()}; break;
    case 'C': options.criterion = zone_criterion{given.as_int()}; break;
    case 'l': options.luminosity_limit = given.as_real(); break;
    case 'N': options.zones = given.as_int(); break;
    case 'n': options.new_center = true; break;
    case 'O': options.output = zone_output{given.as_int()}; break;
    case 'o': options.write_snapshot = true; break;
    case 'S': options.sort_key = zone_sort_key{given.as_int()}; break;
    case 's': options.scaled = true; break;
    case 'v': options.verbose = true; break;
    }
}

/// Every node below the root, so that the members of a binary lie in the plane too and the bound
/// test sees what an observer would.
void project_nodes(dyn& root, int axis)
{
    // This overwrites the tree's own positions and velocities, so whatever needs all three
    // dimensions must be done before. For axis 2, a position (1, 2, 3) becomes (1, 2, 0).
    for (dyn& member : descendants(root)) {
        member.set_pos(projected(member.get_pos(), axis));
        member.set_vel(projected(member.get_vel(), axis));
    }
}

}  // namespace

// Whatever is known gets printed even if the other choice is refused. Binning has no text of its
// own, so it is compared with its two values directly.
bool print_zone_options(const zone_options& options)
{
    const std::string_view criterion = describe(options.criterion);
    const std::string_view sort_key = describe(options.sort_key, options.reducer);
    std::cerr << criterion << sort_key;
    return !criterion.empty() && !sort_key.empty() &&
           (options.binning == zone_binning::linear || options.binning == zone_binning::predefined);
}

void zone_report(dyn& root, const zone_options& options)
{
    // Scaled figures are made with the unit scales, so this stops before anything is computed or
    // printed.
    if (options.scaled && !star_scales.all_set())
        fatal_error("astrophysical units (-s) need a snapshot with unit scales");
    const bool as_table = options.reducer == zone_reducer::table;
    if (as_table) std::cerr << "Time = " << dyn::get_system_time() << '\n';

    // The bound test is the one costly step, so it is repeated only if the particles have moved.
    std::optional<bound_objects> bound;
    // A new centre is found before any projection, so that the neighbour densities come from the
    // full positions. The bound test made for it is kept for use below.
    if (options.new_center)
        store_density_center_and_core(root, bound.emplace(root), options.reducer);
    if (is_axis(options.axis)) {
        project_nodes(root, options.axis);
        // The flattened nodes have other distances and speeds, so the earlier result no longer
        // holds and is made again below.
        bound.reset();
    }
    if (!bound) bound.emplace(root);

    // Each step needs the one before: the radii are drawn from the sorted items, and the same
    // items are then added up between those radii.
    const std::vector<zone_item> items = sort_stellar_parameter(root, *bound, options);
    const std::vector<real> radii = find_zone_radii(root, items, options);
    const std::vector<zone_totals> zones = add_up_zones(items, radii, options.luminosity_limit);
    if (as_table)
        print_zone_table(zones, options.scaled);
    else
        print_zone_property(zones, options);
}

frame_style zone_frame_style(zone_reducer reducer)
{
    return {.help_after_usage = false, .text_after_usage = parameter_text(reducer)};
}

int run_zone_reducer(program& self, zone_options options)
{
    while (const auto given = self.next_option()) take_option(given, options);
    // Checked before any snapshot is handled, so a refused option ends the run with the help text
    // and no partial report.
    if (!print_zone_options(options)) {
        std::cerr << "input option not recognized!\n" << parameter_text(options.reducer);
        return self.finish(1);
    }
    // The predefined binning brings its own number of zones, so it replaces whatever -N gave.
    if (options.binning == zone_binning::predefined) options.zones = predefined_zone_count;
    std::cerr.precision(3);

    // The tree is written only after the report, so with -n it carries the stored core values, and
    // with -a the flattened nodes.
    return self.for_each_snapshot<dyn>([&](dyn& root) {
        self.annotate(root);
        zone_report(root, options);
        if (options.write_snapshot) put_particle_tree(std::cout, root);
    });
}

}  // namespace quillon
