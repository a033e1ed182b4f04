/*
 * Carries a Hydro chapter through uninterpreted: reading appends each line's text to the kept
 * story, and writing puts that story back between the chapter's opening and closing lines.
 */
#include "node/hydrobase.h"

#include "node/snapshot_lines.h"

namespace quillon {

void hydrobase::write_hydro_story(std::ostream& out) const
{
    write_chapter_open(out, "Hydro");
    put_story_contents(out, hydro_chapter);
    write_chapter_close(out, "Hydro");
}

void hydrobase::read_hydro_story(std::istream& in)
{
    read_keyword_lines(in, ")Hydro",
                       [&](const keyword_line& line) { append_line(&hydro_chapter, line.text); });
}

std::unique_ptr<hydrobase> create_hydrobase()
{
    return std::make_unique<hydrobase>();
}

}  // namespace quillon
