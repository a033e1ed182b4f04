#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "star/dstar/initial_conditions.h"

namespace quillon {

/// A file of binaries. A record is a history line without its two labels: ten values, of which the
/// orbit and the masses are used. A file that can't be read, or a malformed record, is fatal.
class binary_list {
public:
    explicit binary_list(std::string_view file_path);

    /// The next binary, which is echoed to the error stream; nothing at the end of the file.
    std::optional<zero_age_binary> read_binary();

private:
    [[noreturn]] void refuse_file() const;
    std::string next_word();
    real next_real();
    void skip_integer();
    [[noreturn]] void refuse_value(std::string_view word) const;

    std::string path;
    std::ifstream in;
    long record_number = 0;
};

}  // namespace quillon
