#pragma once

#include "star/vocabulary.h"
#include "std/story.h"

namespace quillon {

/// What the Star chapter of a single star holds, named after its keys; solar units, Myr and kelvin.
struct star_chapter_values {
    stellar_type type = stellar_type::not_a_star;
    real t_cur = 0;
    real t_rel = 0;
    real m_rel = 0;
    real m_env = 0;
    real m_core = 0;
    real m_cocore = 0;
    real t_eff = 0;
    real l_eff = 0;
    real p_rot = 0;
    real b_fld = 0;
};

/// Reads a Star chapter that is kept as text. A key that it lacks keeps its default, except that a
/// T_rel which is missing or not positive becomes T_cur.
star_chapter_values extract_story_chapter(const story& chapter,
                                          const star_chapter_values& defaults = {});

}  // namespace quillon
