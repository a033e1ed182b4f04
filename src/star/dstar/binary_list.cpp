/*
 * Reads binaries one at a time from a text stream, word by word, so line breaks within a record
 * don't matter. Every word is parsed, even those that are thrown away, and the first bad one ends
 * the program with the record's number.
 */
#include "star/dstar/binary_list.h"

#include <iomanip>
#include <iostream>

#include "std/errors.h"
#include "std/numbers.h"

namespace quillon {

// `in` is opened from the member `path`, which must therefore stay declared before it.
binary_list::binary_list(std::string_view file_path) : path(file_path), in(path)
{
    if (!in) refuse_file();
    std::cerr << "Reading input from file " << path << '\n';
}

std::optional<zero_age_binary> binary_list::read_binary()
{
    // Skipping white space first lets blank lines at the end count as the end of the file, not as
    // an incomplete record.
    if ((in >> std::ws).eof()) return std::nullopt;
    ++record_number;

    zero_age_binary elements;
    skip_integer();  // identity
    next_real();     // time
    elements.semi_major_axis = next_real();
    elements.eccentricity = next_real();
    for (real* const mass : {&elements.m_prim, &elements.m_sec}) {
        skip_integer();  // stellar type
        *mass = next_real();
        next_real();  // room in the Roche lobe
    }
    std::cerr << "m_prim = " << elements.m_prim << ",  m_sec = " << elements.m_sec
              << ",  sma = " << elements.semi_major_axis << ",  ecc = " << elements.eccentricity
              << '\n';
    return elements;
}

std::string binary_list::next_word()
{
    std::string word;
    in >> std::setw(max_line_length) >> word;
    if (in.bad()) refuse_file();
    // A word that fills the width may have been cut, and its rest would be read as the next value.
    // At the end of the file the word is empty, which the parsers' callers report as incomplete.
    if (word.size() == max_line_length) refuse_value(word);
    return word;
}

real binary_list::next_real()
{
    const std::string word = next_word();
    const std::optional<real> value = parse_real(word);
    if (!value) refuse_value(word);
    return *value;
}

void binary_list::skip_integer()
{
    if (const std::string word = next_word(); !parse_int(word)) refuse_value(word);
}

void binary_list::refuse_file() const
{
    fatal_error(concat("couldn't read file ", path));
}

void binary_list::refuse_value(std::string_view word) const
{
    fatal_error(concat("record ", record_number, " of ", path,
                       word.empty() ? " is incomplete" : " is malformed at ", word));
}

}  // namespace quillon
