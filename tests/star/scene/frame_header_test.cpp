// The time label of a scene.

#include "star/scene/frame_header.h"

#include <gmock/gmock.h>

#include <sstream>

namespace quillon {
namespace {

TEST(time_label, gives_a_positive_time_in_myr_and_a_negative_one_in_nbody_units)
{
    // 73.387 time units to the Myr, to three digits: 0.5 / 73.387 = 0.006813...
    const struct {
        // The sign selects the unit: -2.5 is shown as 2.5 N-body, by its size and without
        // conversion. Zero gets no unit, so the closing quote follows right after the blank.
        real time;
        const char* text;
    } labels[] = {{0.5, "Time = 0.00681 Myr"},
                  {146.774, "Time = 2 Myr"},
                  {-2.5, "Time = 2.5 N-body"},
                  {-0.25, "Time = 0.25 N-body"},
                  {0, "Time = 0 \""}};
    for (const auto& label : labels) {
        SCOPED_TRACE(label.time);
        std::ostringstream out;
        // The 0.1 comes back as the scale; the last argument is passed but not looked for.
        print_time_label(out, label.time, {1, 2, 3}, 0.1, 0.125);
        EXPECT_THAT(out.str(), testing::HasSubstr(label.text));
        EXPECT_THAT(out.str(), testing::HasSubstr("translate < 1, 2, 3 >\n       scale 0.1}"));
    }
}

}  // namespace
}  // namespace quillon
