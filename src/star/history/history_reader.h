#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "star/history/binary_history.h"

namespace quillon {

/// The status with which a reducer ends when the input doesn't hold what it was asked for.
inline constexpr int nothing_to_reduce = -1;

enum class record_form {
    /// What is left of a merger is always star 1.
    margins,
    /// The stars stay in their places, and each margin is turned into the star's radius by
    /// roche_lobe_margin, or negated for a star that is no longer in a binary.
    radii,
};

/// Reads a history file one record or one binary at a time.
///
/// A malformed line is a fatal error that gives its number. A last line that lacks fields or its
/// newline, as an interrupted run leaves it, is dropped with a warning.
class history_reader {
public:
    /// Input without a first record ends the program with the status nothing_to_reduce.
    explicit history_reader(std::istream& input, record_form chosen_form = record_form::margins);

    /// False at the end of input.
    bool read_from(Duet_hist& record);

    /// The next run of records with one number, valid until the next call; null at the end.
    const binary_history* read_history();

    std::int64_t histories_read() const { return history_count; }

private:
    std::optional<std::string_view> next_filled_line();
    void advance();
    [[noreturn]] void refuse(std::string_view problem) const;

    std::istream& in;
    record_form form;
    std::int64_t line_number = 0;
    std::int64_t history_count = 0;
    bool started = false;
    /// The reader stays one record ahead, to see where a binary ends.
    Duet_hist upcoming;
    bool has_upcoming = false;
    binary_history history;
};

/// The last line of most reducers' reports.
void print_binaries_read(const history_reader& reader);

}  // namespace quillon
