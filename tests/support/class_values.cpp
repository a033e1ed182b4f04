/*
 * Runs the test program and keeps its tests independent of each other. Before each test, a
 * listener added in main puts the libraries' shared values and the formats of the standard streams
 * back. Those formats are copied during static initialization, so they predate anything that main
 * or a test does to the streams.
 */
#include "support/class_values.h"

#include <gmock/gmock.h>

#include <iostream>

#include "node/dyn/energies.h"
#include "node/dyn/friction.h"
#include "node/dyn/hdyn/hdyn.h"
#include "node/dyn/kepler_equation.h"
#include "node/dyn/models/initial_state.h"
#include "node/snapshot.h"
#include "node/snapshot_lines.h"
#include "node/starbase.h"
#include "node/unit_scales.h"
#include "physics/speeds.h"
#include "star/dstar/double_star.h"
#include "std/precision.h"
#include "std/random.h"

namespace quillon {

namespace {

/// The format of the standard streams before the first test.
struct stream_formats {
    // With a null buffer these streams write nothing and serve only to hold a format.
    std::ios out{nullptr};
    std::ios err{nullptr};

    stream_formats()
    {
        out.copyfmt(std::cout);
        err.copyfmt(std::cerr);
    }
};

const stream_formats first_formats;

/// Makes each test start as if it were the first in the program.
class start_each_test_afresh : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { return_class_values_to_start(); }
};

}  // namespace

void return_class_values_to_start()
{
    reset_random_sequence();
    reset_output_precision();
    reset_gaussian_deviate();

    node::set_root(nullptr);
    star_scales = {};
    starbase::set_dynamics_present(true);
    set_abbreviated_headers(false);
    reset_root_log_due();

    dyn::reset_class_values();
    hdyn::reset_class_values();
    reset_kepler_settings();
    reset_friction();
    reset_reference_energy();
    reset_initial_value_reports();

    double_star::set_radius_factor(1);

    // Brings back flags, precision, fill and the like, but neither the buffer nor the error state,
    // which copyfmt leaves alone.
    std::cout.copyfmt(first_formats.out);
    std::cerr.copyfmt(first_formats.err);
}

}  // namespace quillon

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership of the object and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new quillon::start_each_test_afresh);
    return RUN_ALL_TESTS();
}
