/*
 * Gives a star to each leaf that lacks one, either rebuilt from the values in its Star chapter or
 * made new from the node's mass. The public functions that attach stars meet in attach_stars_with,
 * which picks rebuild_star or make_new_star leaf by leaf; both end in new_single_star. The chapter
 * is emptied as it is read, so from then on the values handed down are what is left of it. New
 * stars are sized by star_scales, which must be set before the call.
 */
#include "star/sstar/attach.h"

#include <algorithm>
#include <cmath>

#include "node/labels.h"
#include "star/record_file.h"
#include "star/sstar/brown_dwarf.h"
#include "star/sstar/coupling.h"
#include "star/sstar/single_star.h"
#include "std/errors.h"
#include "std/maths.h"
#include "std/quantities.h"
#include "std/text.h"

namespace quillon {

namespace {

/// Reads the kept Star chapter and empties it, since the new star writes its own.
star_chapter_values take_star_chapter(node& leaf)
{
    constexpr star_chapter_values defaults{.m_rel = 1, .m_core = token_core_mass};
    if (!leaf.get_starbase()) return defaults;
    // Must be a reference, so that the assignment below empties the leaf's own chapter and not a
    // copy.
    story& chapter = *leaf.get_starbase()->get_star_chapter();
    const star_chapter_values stored = extract_story_chapter(chapter, defaults);
    chapter = create_chapter();
    return stored;
}

/// A black hole uses none of the fits, so it keeps only their lower limit; its mass must be finite.
bool is_black_hole_mass_in_range(real mass)
{
    // A NaN fails the first comparison; infinity passes it and is caught by the second test.
    return mass >= 1e-12 && std::isfinite(mass);
}

/// A mass that is not positive is left to the star itself to refuse.
void require_mass_in_range(const node& leaf, real mass, stellar_type type)
{
    // Written as a negation so that a NaN returns here too, along with zero and negative masses.
    if (!(mass > 0)) return;
    // The type decides the upper limit: 2e6 solar masses is accepted for a black hole and refused
    // for any other star.
    if (type == stellar_type::black_hole) {
        if (!is_black_hole_mass_in_range(mass))
            fatal_error(concat("the black hole of node ", format_label(leaf), " has a mass of ",
                               mass, " solar masses, which must be finite and at least 1e-12"));
    } else if (!is_star_mass_in_range(mass)) {
        fatal_error(concat("the star of node ", format_label(leaf), " has a mass of ", mass,
                           " solar masses, outside 1e-12 to 1e6"));
    }
}

void rebuild_star(node& leaf, const star_chapter_values& stored, bool masses_checked)
{
    if (stored.m_env < 0 || stored.m_core < 0)
        fatal_error(concat("the star of node ", format_label(leaf), " has a negative mass"));

    // Rounding in the sum must not raise the relative mass, but a sum that overflows stays so.
    real total_mass = stored.m_env + stored.m_core;
    // With a relative mass of 1, a sum of 1.0000000000000002 is set back to 1, while 1.1 is kept
    // as a real excess. An infinite sum is left alone so that the range check below can meet it.
    if (std::isfinite(total_mass) && total_mass > stored.m_rel &&
        nearly_equal(total_mass, stored.m_rel, 1e-15))
        total_mass = stored.m_rel;
    // Testing the larger of the two masses holds both below the upper limit.
    if (!masses_checked && stored.m_rel > 0)
        require_mass_in_range(leaf, std::max(stored.m_rel, total_mass), stored.type);

    const initial_star start{.type = stored.type,
                             .id = leaf.get_index(),
                             .t_cur = stored.t_cur,
                             .t_rel = stored.t_rel,
                             .m_rel = stored.m_rel,
                             .m_tot = total_mass,
                             .m_core = stored.m_core,
                             .m_co_core = stored.m_cocore,
                             .p_rot = stored.p_rot,
                             .b_fld = stored.b_fld};
    // The start values carry only a part of what was stored, so the finished star is handed the
    // whole set afterwards.
    new_single_star(start, leaf).keep_stored_state(stored);
}

// The caller fills in type, clock and carbon-oxygen core; identity and the other masses are set
// here and may override them.
void make_new_star(node& leaf, initial_star start, bool masses_checked)
{
    if (star_scales.mass_scale <= 0) print_warning("the snapshot has no mass scale");
    const real mass = mass_nbody_to_solar(leaf.get_mass());
    start.id = leaf.get_index();
    start.m_rel = start.m_tot = mass;
    start.m_core = token_core_mass;
    // The Log entry is looked at before the mass, so a marked leaf becomes a black hole even if it
    // is light enough for a brown dwarf. All its mass is core.
    if (getiq(leaf.get_log_chapter(), "black_hole") == 1) {
        start.type = stellar_type::black_hole;
        start.m_core = start.m_co_core = mass;
    } else if (mass < parameters(stellar_mass_limits::lowest_star)) {
        start.type = stellar_type::brown_dwarf;
        start.m_core = brown_dwarf_core_fraction * mass;
        // Drops any carbon-oxygen core that the caller took from the chapter.
        start.m_co_core = 0;
    }
    // Has to follow the choice of type, since black holes have a range of their own.
    if (!masses_checked) require_mass_in_range(leaf, mass, start.type);
    new_single_star(start, leaf);
}

void attach_stars_with(node& top, real time, stellar_type default_type, bool masses_checked)
{
    // Needs a name to last until every leaf is done; an unnamed temporary would be gone before the
    // loop began.
    const buffered_records remnant_records;
    for (node& leaf : leaves(top)) {
        // Comes before the chapter is taken, or a leaf that keeps its star would lose its stored
        // values.
        if (has_star(leaf)) continue;
        const star_chapter_values stored = take_star_chapter(leaf);
        if (stored.type != stellar_type::not_a_star)
            rebuild_star(leaf, stored, masses_checked);
        else
            make_new_star(leaf, {.type = default_type, .t_cur = time, .m_co_core = stored.m_cocore},
                          masses_checked);
    }
}

}  // namespace

void attach_stars(node& top, real time, stellar_type default_type)
{
    attach_stars_with(top, time, default_type, false);
}

// Skips only the range check; a negative stored mass is still fatal in rebuild_star.
void attach_stars_of_checked_masses(node& top, real time, stellar_type default_type)
{
    attach_stars_with(top, time, default_type, true);
}

void attach_stars_to_tree(dyn& root, real time, stellar_type default_type)
{
    attach_stars(root, time, default_type);
    starbase::set_dynamics_present(true);
    // Runs after the stars are attached, because the radius is read from them. Daughters without a
    // starbase are passed over.
    for (dyn& member : daughters(root))
        if (member.get_starbase()) member.set_node_radius(star_radius_in_dyn_units(member));
}

stellar_type require_stellar_type(std::string_view name)
{
    const stellar_type type = stellar_type_from_name(name);
    if (type == stellar_type::not_a_star) fatal_error(concat("unknown stellar type \"", name, '"'));
    return type;
}

}  // namespace quillon
