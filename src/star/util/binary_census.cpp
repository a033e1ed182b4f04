//// binary_census: report on the stars of each snapshot as star_census does, then count
//// its binaries, all on the error stream. There is a table each for the detached,
//// synchronized, semi-detached and contact binaries, with a column for each stellar type
//// of the heavier star and a row for each type of the lighter one.
////
//// The orbits are those of the particles, after tides have circularised the close ones.
//// Unbound pairs and the binaries within larger groups are not counted. A snapshot whose
//// first star has no stellar type is taken to hold no stars; see attach_stars.
//// The record of each remnant is appended to binev.data.
////
//// Options:  -o                  also write each snapshot to standard output [off]
////           -b, -e, -n, -s, -t  accepted and ignored
////
//// Example:  gen_king -n 200 -w 5 -i -s 1 | assign_masses -l 0.5 -u 10 -m 1 -s 1 |
////           split_stars -l 1 -a 1e-5 -e 0.3 -l 2 -a 1e-6 -e 0 | attach_stars -M 250 -R 1 |
////           binary_census

#include "node/dyn/hdyn/binary_motion.h"
#include "node/program.h"
#include "star/observe/binary_content.h"
#include "star/observe/double_stars.h"
#include "star/observe/stand_in_scales.h"

using namespace quillon;

namespace {

void take_census(hdyn& root, bool follows_another)
{
    attach_unperturbed_keplers(root);
    share_slow_binary_records(root);

    // Once a snapshot has had stars, the later ones get the report on stars too, but that needs
    // a mass scale: a snapshot without stars and without one gets the report on no stars.
    const bool has_stars = has_recorded_stars(root);
    const bool reports_stars = has_stars || (dyn::get_use_sstar() && star_scales.mass_scale > 0);
    std::optional<stand_in_scales> units;
    if (reports_stars) units.emplace();
    if (has_stars) {
        revive_stars(root);
        adddouble_to_tree(root, dyn::get_system_time(), binary_type::detached);
        hdyn::parameters().use_dstar = true;
    }
    if (follows_another) std::cerr << '\n';
    const bool had_stars = dyn::get_use_sstar();
    dyn::set_use_sstar(reports_stars);
    print_binary_content(root);
    dyn::set_use_sstar(had_stars);
}

}  // namespace

int main(int argc, char** argv)
{
    bool pass_on = false;

    program self(argc, argv, "bneost", {.help_after_usage = false});
    while (const auto option = self.next_option())
        if (option == 'o') pass_on = !pass_on;

    long snapshots = 0;
    return self.for_each_snapshot<hdyn>([&](hdyn& root) {
        take_census(root, snapshots++ > 0);
        if (pass_on) put_particle_tree(std::cout, root);
    });
}
