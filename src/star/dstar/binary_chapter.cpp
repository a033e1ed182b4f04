/*
 * Reads a binary's type and orbit from a tree of text lines into a struct that the caller owns.
 * Sub-chapters are walked depth first in the order they stand, so when a key is repeated the last
 * usable value wins.
 */
#include "star/dstar/binary_chapter.h"

#include "std/errors.h"
#include "std/numbers.h"
#include "std/text.h"

namespace quillon {

namespace {

void extract_line(std::string_view line, binary_chapter& values)
{
    const std::string_view key = take_word(line);
    if (const std::string_view separator = take_word(line); separator != "=")
        exit_with_message(concat("Expected '=', but got '", separator, "'"));

    // A missing or unparsable number keeps the earlier value, but an unrecognised type name sets
    // `unknown`. Other keys are ignored, though their lines still need the "=".
    const std::string_view word = take_word(line);
    if (key == "Type" && !word.empty()) values.type = binary_type_from_name(word);
    if (key == "semi") values.semi_major_axis = parse_real(word).value_or(values.semi_major_axis);
    if (key == "ecc") values.eccentricity = parse_real(word).value_or(values.eccentricity);
}

}  // namespace

void extract_story_chapter(const story& chapter, binary_chapter& values)
{
    if (!is_chapter(&chapter)) exit_with_message("extract_story_chapter: not a story");
    for (const story& child : chapter.children()) {
        if (is_chapter(&child))
            extract_story_chapter(child, values);
        else
            extract_line(child.get_text(), values);
    }
}

}  // namespace quillon
