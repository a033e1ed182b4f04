/*
 * Reads a story's "key = value" lines, and those of the chapters nested in it, into one plain
 * struct. The real quantities go through a table that pairs each key with a member pointer; the
 * type is handled apart, because its value is a name.
 */
#include "star/star_chapter.h"

#include <utility>

#include "node/snapshot_lines.h"
#include "std/errors.h"

namespace quillon {

namespace {

constexpr std::pair<std::string_view, real star_chapter_values::*> real_keys[] = {
    {"T_cur", &star_chapter_values::t_cur},   {"T_rel", &star_chapter_values::t_rel},
    {"M_rel", &star_chapter_values::m_rel},   {"M_env", &star_chapter_values::m_env},
    {"M_core", &star_chapter_values::m_core}, {"M_COcore", &star_chapter_values::m_cocore},
    {"T_eff", &star_chapter_values::t_eff},   {"L_eff", &star_chapter_values::l_eff},
    {"P_rot", &star_chapter_values::p_rot},   {"B_fld", &star_chapter_values::b_fld},
};

void read_value(const keyword_line& line, star_chapter_values& values)
{
    if (line.keyword == "Type") values.type = stellar_type_from_name(line.first_word());
    for (const auto& [key, field] : real_keys)
        if (line.keyword == key) values.*field = line.as_real();
}

void read_values(const story& chapter, star_chapter_values& values)
{
    // Depth first and in document order, so the last of several lines with the same key wins, even
    // across nested chapters.
    for (const story& child : chapter.children()) {
        if (is_chapter(&child))
            read_values(child, values);
        else if (child.get_text().find('=') != std::string::npos)
            read_value(split_keyword_line(child.get_text()), values);
    }
}

}  // namespace

star_chapter_values extract_story_chapter(const story& chapter, const star_chapter_values& defaults)
{
    if (!is_chapter(&chapter)) exit_with_message("extract_story_chapter: not a story");
    star_chapter_values values = defaults;
    // Marks T_rel as unread, which also discards a t_rel from the defaults: with a default of 5
    // and a chapter that holds only T_cur = 12, t_rel ends as 12.
    values.t_rel = -1;
    read_values(chapter, values);
    if (values.t_rel <= 0) values.t_rel = values.t_cur;
    return values;
}

}  // namespace quillon
