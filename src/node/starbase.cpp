#include "node/starbase.h"

#include "node/node.h"

namespace quillon {

void starbase::write_star_story(std::ostream& out, output_mode mode) const
{
    write_chapter_open(out, "Star");
    if (belongs_to_root()) {
        write_real_line(out, "  mass_scale     =  ", star_scales.mass_scale);
        write_real_line(out, "  size_scale     =  ", star_scales.size_scale);
        write_real_line(out, "  time_scale     =  ", star_scales.time_scale);
    }
    if (mode == output_mode::full) put_story_contents(out, star_chapter);
    write_chapter_close(out, "Star");
}

void starbase::scan_star_story(std::istream& in, int level)
{
    read_keyword_lines(in, ")Star", [&](const keyword_line& line) {
        if (level == 0 && line.keyword == "mass_scale")
            star_scales.mass_scale = line.as_real();
        else if (level == 0 && line.keyword == "size_scale")
            star_scales.size_scale = line.as_real();
        else if (level == 0 && line.keyword == "time_scale")
            star_scales.time_scale = line.as_real();
        else
            append_line(&star_chapter, line.text);
    });
}

bool starbase::has_finite_state() const
{
    return !belongs_to_root() ||
           is_finite({star_scales.mass_scale, star_scales.size_scale, star_scales.time_scale});
}

bool starbase::belongs_to_root() const
{
    return the_node && the_node->is_root_node();
}

std::unique_ptr<starbase> create_starbase()
{
    return std::make_unique<starbase>();
}

}  // namespace quillon
