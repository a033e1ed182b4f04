#pragma once

#include <optional>
#include <string_view>

#include "star/dstar/isolated_binary.h"

namespace quillon {

/// Where the binaries of a population come from, and how far they are evolved.
struct population_request {
    /// A binary_list. It takes precedence over random binaries.
    std::optional<std::string_view> list_file;
    /// Without a list or this, one binary is evolved.
    bool random = false;
    int random_count = 1;
    initial_distributions laws;

    int first_identity = 0;
    real end_time = 35;  ///< [Myr]
    stop_conditions stop;

    /// The limits of the laws double as the values of the one binary.
    zero_age_binary fixed_binary() const;
};

/// Notes the parameters of common envelopes and mass loss in the node's Log.
void record_model_parameters(node& root);

/// Evolves the binaries one by one, into the history file; a failure to write that ends the program
/// with status 1. Standard output gets the distributions, between two copies of the node's Log.
void evolve_population(const population_request& request, const node& log_holder);

}  // namespace quillon
