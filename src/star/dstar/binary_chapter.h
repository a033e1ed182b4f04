#pragma once

#include "star/binary_vocabulary.h"
#include "std/real.h"
#include "std/story.h"

namespace quillon {

/// What the Star chapter of a binary's node may hold. A double star writes none of it itself.
struct binary_chapter {
    binary_type type = binary_type::unknown;  ///< "Type"
    real semi_major_axis = 0;                 ///< "semi" [Rsun]
    real eccentricity = 0;                    ///< "ecc"
};

/// Overwrites the values that the chapter or its sub-chapters give. A line whose second word is not
/// "=" is a fatal error.
void extract_story_chapter(const story& chapter, binary_chapter& values);

}  // namespace quillon
