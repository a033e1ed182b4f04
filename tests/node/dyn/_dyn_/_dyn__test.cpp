/*
 * Checks how _dyn_ reads and writes particle text and how it predicts motion. The first test reads
 * a root with one daughter and compares three output modes. The second sets a cubic path by hand
 * and changes the same elder particle step by step, so the order of its calls matters.
 */
#include "node/dyn/_dyn_/_dyn_.h"

#include "node/tree_edit.h"
#include "support/reports.h"
#include "support/snapshots.h"

namespace quillon {
namespace {

using testing::HasSubstr;

const std::string one_particle =
    "(P\n(D\nreal_system_time = 9\nsystem_time = 0.1\nt = 0.5\n)D\n"
    "(P\n(D\nother = 8\nR_eff = 7\ndt = 0.25\npot = -6\na = 0 0 2\nv = 0 3 0\nr = 1 0 0\nm = 4\n"
    "t = 2\nsystem_time = 0.1\n)D\n)P\n)P\n";

TEST(_dyn_, reads_its_lines_in_any_order_and_writes_them_in_each_mode)
{
    const captured_errors errors;
    const tree<_dyn_> root = tree_from<_dyn_>(one_particle);
    EXPECT_EQ(errors.text(),
              "_dyn_::scan_dyn_story: reading xreal time data\nsystem_time = 0.1 "
              "_dyn_::scan_dyn_story: reading real time data\nsystem_time = 0.1 ");

    _dyn_& particle = *root->get_first_daughter();
    particle.set_prediction({5, 0, 0}, {6, 0, 0});
    EXPECT_THAT(
        text_of(*root, output_mode::predicted),
        HasSubstr("(Dynamics\n  t  =  0.1\n  m  =  4\n  r  =  5  0  0\n  v  =  6  0  0\n)D"));
    // This is the root's chapter. The text gives it no m, r or v, so 1 and zeros appear, and its t
    // is the system time 0.1, not the 0.5 that was read.
    EXPECT_THAT(text_of(*root, output_mode::brief),
                HasSubstr("(Dynamics\n  system_time  =  0.100000000000000006\n  m  =  1\n"
                          "  r  =  0  0  0\n  v  =  0  0  0\n  t  =  0.1\n)D"));
    EXPECT_THAT(text_of(*root),
                HasSubstr("(Dynamics\n  t  =  2\n  m  =  4\n  r  =  1  0  0\n  v  =  0  3  0\n"
                          "  a  =  0  0  2\n  pot  =  -6\n  dt =  0.25\n  R_eff  =  7\n"
                          "other = 8\n)D"));
}

TEST(_dyn_, predicts_a_cubic_exactly_and_only_forwards)
{
    const tree<_dyn_> root = build_flat_tree<_dyn_>(2);
    _dyn_& elder = *root->get_first_daughter();
    _dyn_& younger = *elder.get_next_sister();

    // x = t^3, from t = 1.
    elder.set_time(1);
    elder.set_pos({1, 0, 0});
    elder.set_vel({3, 0, 0});
    elder.set_forces({6, 0, 0}, {6, 0, 0}, 0);
    elder.save_start_of_step_forces();
    // A step of 3 gives 1 + 3 * 3 + 6 * 9 / 2 + 6 * 27 / 6 = 64, and a speed of 3 + 6 * 3 + 6 * 9
    // / 2 = 48. The call for t = 2 must leave both alone, where the cubic would give 8.
    elder.predict_third_order(4);
    elder.predict_third_order(2);
    EXPECT_EQ(elder.get_pred_pos().x, 64);
    EXPECT_EQ(elder.get_pred_vel().x, 48);

    younger.set_mass(4);
    younger.predict_as_younger_component();
    // Balances the elder about the origin: 64 / 4 with the sign turned, for an elder of mass 1.
    EXPECT_EQ(younger.get_pred_pos().x, -16);

    // On a clock four times as slow, t = 13 is only 3 later.
    elder.invalidate_prediction();
    elder.set_slow(std::make_shared<slow_binary_record>());
    elder.get_slow()->kappa = 4;
    elder.set_time(1);
    dyn::set_system_time(13);
    EXPECT_EQ(elder.predicted_pos_now().x, 64);

    elder.set_kepler(kepler_marker::unperturbed);
    // Marked unperturbed, the particle is not extrapolated: its own position and time come back,
    // though the system time is 13.
    EXPECT_EQ(elder.predicted_pos_now().x, 1);
    EXPECT_EQ(elder.get_t_pred(), 1);
}

}  // namespace
}  // namespace quillon
