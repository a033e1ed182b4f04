/*
 * Answers what is known of the star on a leaf from two sources, and gives both the same form.
 * observe_star and get_leaf_star_profile ask evolving_star_of first and turn to kept_star_chapter
 * only when that gives null. The pointers handed out own nothing, so callers must not delete them.
 */
#include "star/observe/leaf_star.h"

#include <iostream>

#include "node/dyn/dyn.h"
#include "node/labels.h"
#include "physics/stellar_formulas.h"
#include "std/quantities.h"

namespace quillon {

const star* evolving_star_of(const node& leaf)
{
    return dyn::get_use_sstar() && has_star(leaf) ? &star_of(leaf) : nullptr;
}

const story* kept_star_chapter(const node& n)
{
    const story* chapter = n.get_starbase() ? n.get_starbase()->get_star_chapter() : nullptr;
    return chapter && !chapter->children().empty() ? chapter : nullptr;
}

star_chapter_values kept_star_values(const node& n)
{
    const story* chapter = kept_star_chapter(n);
    return chapter ? extract_story_chapter(*chapter) : star_chapter_values{};
}

std::optional<observed_star> observe_star(const node& leaf)
{
    if (const star* source = evolving_star_of(leaf))
        return observed_star{source->get_element_type(),
                             {source->get_l_eff(), source->get_t_eff(), source->get_total_mass()}};
    // A chapter may have lines but no temperature, and without one there is no surface to compute
    // colours from, so the test is on T_eff itself.
    if (!has_quantity(kept_star_chapter(leaf), "T_eff")) return std::nullopt;
    const star_chapter_values kept = kept_star_values(leaf);
    return observed_star{kept.type, {kept.l_eff, kept.t_eff, kept.m_env + kept.m_core}};
}

void report_missing_star(const node& leaf)
{
    std::cerr << "    No stellar information found for: " << format_label(leaf) << '\n';
}

star_profile get_leaf_star_profile(const node& leaf)
{
    if (leaf.has_daughters()) return {};
    if (const star* source = evolving_star_of(leaf)) return make_star_profile(*source);
    const story* chapter = kept_star_chapter(leaf);
    if (!chapter) {
        write_label(leaf, std::cerr);
        return {};
    }

    const star_chapter_values kept = extract_story_chapter(*chapter);
    star_profile profile;
    profile.stellar_type = kept.type;
    // Spectral type, luminosity class and radius follow from the chapter's temperature and light,
    // the mass from envelope plus core.
    profile.spectral_type = spectral_type_from_temperature(kept.t_eff);
    profile.lum_class = lum_class_of(kept.t_eff, kept.l_eff);
    profile.total_mass = kept.m_env + kept.m_core;
    profile.radius = radius_from_light(kept.l_eff, kept.t_eff);
    return profile;
}

}  // namespace quillon
