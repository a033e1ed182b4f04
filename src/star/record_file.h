#pragma once

#include <ostream>
#include <string_view>

// The files to which stars append their records. Only whole records reach a file, in the order
// written, so several runs can share one. A file that cannot be opened or written is reported on
// the error stream; the record is lost and the program goes on.

namespace quillon {

/// One line for each state of a binary; the history reducers read it.
inline constexpr std::string_view history_file_name = "Duet.data";
/// Full records around the birth of each remnant.
inline constexpr std::string_view dump_file_name = "binev.data";
/// Remnants that ran into their companion.
inline constexpr std::string_view hit_file_name = "hit.data";

/// The two halves of append_record. The stream is null if the file cannot be opened.
std::ostream* begin_record(std::string_view path);
void end_record();

/// Appends to the file what `write` puts on the stream that it is handed (six significant digits).
template <class Write>
void append_record(std::string_view path, Write write)
{
    if (std::ostream* const out = begin_record(path)) {
        write(*out);
        end_record();
    }
}

/// While one of these exists, record files stay open and records are collected in memory; otherwise
/// each record opens and closes its file. What was collected is written when the buffer is full, on
/// request, at the end of the scope, and when the program ends, by a fatal error too.
class buffered_records {
public:
    buffered_records();
    buffered_records(const buffered_records&) = delete;
    buffered_records& operator=(const buffered_records&) = delete;
    ~buffered_records();

    void flush();

    /// Whether a record for this file has been lost. Flush first to cover the latest ones.
    bool has_lost_records(std::string_view path) const;
};

}  // namespace quillon
