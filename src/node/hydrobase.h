#pragma once

#include <iosfwd>
#include <memory>

#include "std/story.h"

namespace quillon {

/// The hydrodynamics attachment of a node. It carries the Hydro chapter through unchanged.
class hydrobase {
public:
    virtual ~hydrobase() = default;

    virtual void write_hydro_story(std::ostream& out) const;
    virtual void read_hydro_story(std::istream& in);

    story* get_hydro_chapter() { return &hydro_chapter; }

private:
    story hydro_chapter = create_chapter();
};

using hydro_factory = std::unique_ptr<hydrobase> (*)();

std::unique_ptr<hydrobase> create_hydrobase();

}  // namespace quillon
