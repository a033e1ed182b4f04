/*
 * Evolves single stars or whole sets of them and writes their tracks to the error stream.
 * evolve_and_print does the work for one stop time, and the other functions choose the times and
 * add records or summaries. Where a star gets a random age, its node and the groups above it are
 * then given its new mass, so that the tree stays consistent.
 */
#include "star/sstar/life_reports.h"

#include <iostream>

#include "node/labels.h"
#include "physics/stellar_formulas.h"
#include "star/record_file.h"
#include "star/sstar/attach.h"
#include "star/sstar/coupling.h"
#include "star/star_profile.h"
#include "std/errors.h"
#include "std/precision.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {

namespace {

// Applies to std::cerr through scoped_precision, inside the scope that holds it.
constexpr int track_digits = 15;

void print_stop(star& subject)
{
    print_star(subject, std::cerr);
    const scoped_precision digits(std::cerr, track_digits);
    subject.write_record(std::cerr, false);
}

/// The last is the end time exactly.
real output_time(int done, int outputs, real end_time)
{
    return static_cast<real>(done + 1) / outputs * end_time;
}

/// The groups that hold the leaf, short of the root, change with it.
void give_node_its_stars_mass(node& leaf)
{
    // The groups need the difference from the leaf's old mass, so the leaf itself is set last. A
    // leaf that goes from 1.0 to 0.9 takes 0.1 off each group.
    const real mass = star_mass_in_dyn_units(leaf);
    for (node* group = leaf.get_parent(); group && !group->is_root_node();
         group = group->get_parent())
        group->add_mass(mass - leaf.get_mass());
    leaf.set_mass(mass);
}

void evolve_to_random_age(node& leaf, real oldest)
{
    evolve_and_print(leaf, random_between(0, oldest));
    give_node_its_stars_mass(leaf);
}

}  // namespace

void attach_stars_verbosely(node& root, stellar_type default_type)
{
    const scoped_precision digits(std::cerr, track_digits);
    attach_stars(root, 0, default_type);
}

void evolve_and_print(node& leaf, real end_time)
{
    evolve_the_stars(leaf, end_time, print_stop);
    // Checked before the profile is printed, so a star whose mass or age has run out of range ends
    // the program with its label.
    if (!star_of(leaf).has_finite_state())
        fatal_error(concat("the mass or age of star ", format_label(leaf), " is beyond the model"));
    print_star(star_of(leaf), std::cerr);
}

void print_life_of_star(node& leaf, real end_time, int outputs)
{
    // The steps end at equal fractions of end_time: four outputs up to 100 stop at 25, 50, 75 and
    // 100. With no outputs just the summary is printed.
    for (int done = 0; done < outputs; ++done) {
        evolve_and_print(leaf, output_time(done, outputs, end_time));
        star_of(leaf).write_record(std::cerr, false);
    }
    const star& result = star_of(leaf);
    std::cerr << "Time = " << result.get_t_cur() << " [Myear],  mass = " << result.get_total_mass()
              << " [Msun],  radius = " << result.get_r_eff() << "   "
              << stellar_type_name(result.get_element_type()) << '\n';
}

void evolve_star_set(node& root, real end_time, int outputs)
{
    // Random ages write star masses back into the nodes, which needs a mass scale; a positive end
    // time does not touch the nodes.
    if (end_time <= 0 && star_scales.mass_scale <= 0)
        fatal_error("the snapshot has no mass scale; attach_stars -M gives it one");

    // Named so that it lasts until the function returns; a temporary would end on this line.
    const buffered_records remnant_records;
    for (node& leaf : leaves(root)) {
        if (end_time > 0) {
            for (int done = 0; done < outputs; ++done)
                evolve_and_print(leaf, output_time(done, outputs, end_time));
        } else if (end_time == 0) {
            // The upper limit is the main-sequence lifetime for the mass that the star has now.
            evolve_to_random_age(leaf, ms_duration_of_mass(star_of(leaf).get_total_mass()));
        } else {
            evolve_to_random_age(leaf, -end_time);
            star& aged = star_of(leaf);
            // The star keeps its age in t_rel while its clock goes back to 0. The age is read from
            // that clock, so the order matters.
            aged.set_t_rel(aged.get_t_cur());
            aged.set_t_cur(0);
        }
    }
}

}  // namespace quillon
