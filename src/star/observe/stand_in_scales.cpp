/*
 * Fills in missing length and time scales in the shared star_scales; `given` is copied before the
 * constructor's body runs, so the destructor can put the snapshot's own values back.
 */
#include "star/observe/stand_in_scales.h"

#include "std/errors.h"

namespace quillon {

stand_in_scales::stand_in_scales()
{
    if (given.mass_scale <= 0)
        fatal_error("the snapshot has no mass scale; attach_stars -M gives it one");
    if (given.size_scale <= 0) {
        print_warning("the snapshot has no length scale; taking its unit for 1 pc");
        star_scales.size_scale = solar_radius_in_parsec;
    }
    if (given.time_scale <= 0) {
        print_warning("the snapshot has no time scale; taking its unit for 1 Myr");
        star_scales.time_scale = 1;
    }
}

}  // namespace quillon
