/*
 * Turns the lines of a history file into classified records. advance alone fills `upcoming`, by
 * way of next_filled_line and field_scanner; read_from hands that record out and read_history
 * gathers a run of them, and both then advance again. The constructor reads the first record, so
 * `upcoming` is ready before the first call.
 */
#include "star/history/history_reader.h"

#include <cmath>
#include <iostream>
#include <utility>

#include "std/errors.h"
#include "std/lines.h"
#include "std/numbers.h"
#include "std/text.h"

namespace quillon {

namespace {

/// Far beyond any label; it only keeps input without newlines from filling the memory.
constexpr std::size_t longest_line = std::size_t{1} << 26;

/// Takes the fields of a line in turn; each call tells whether its field was there and valid.
class field_scanner {
public:
    explicit field_scanner(std::string_view line) : rest(line) {}

    bool take(real& value)
    {
        const auto number = take_real(rest);
        value = number.value_or(0);
        // A missing number skips ends_field and leaves all_valid as it was. That lets used_up tell
        // a line that merely stops early from one with a bad field.
        return number && ends_field(std::isfinite(value));
    }

    bool take(int& value)
    {
        const auto number = take_integer(rest);
        value = static_cast<int>(number.value_or(0));
        // The number is checked before it is dereferenced, and one that doesn't fit an int makes
        // the field invalid, so the narrowed value above isn't used.
        return number && ends_field(std::in_range<int>(*number));
    }

    bool take(stellar_type& type)
    {
        int number = 0;
        if (!take(number)) return false;
        type = stellar_type{number};
        return ends_field(type >= stellar_type::static_star && type <= stellar_type::binary);
    }

    bool take(recorded_star& one)
    {
        // The label isn't checked. If the line ends before it, the type that has to follow is
        // missing too, and the record fails there.
        one.id = take_word(rest);
        return take(one.type) && take(one.mass) && take(one.margin);
    }

    bool take(Duet_hist& record)
    {
        return take(record.number) && take(record.time) && take(record.a) && take(record.e) &&
               take(record.star1) && take(record.star2);
    }

    /// Whether the line held nothing but the valid fields taken so far.
    bool used_up() const { return all_valid && skip_white_space(rest).empty(); }

private:
    bool ends_field(bool valid)
    {
        // A field must be followed by white space or the end of the line: in "7 12.5x" the time
        // makes the line invalid. The flag is overwritten, not accumulated, so no field may be
        // taken after an invalid one; the && chains see to that.
        all_valid = valid && (rest.empty() || is_white_space(rest.front()));
        return all_valid;
    }

    std::string_view rest;
    bool all_valid = true;
};

void move_merger_product_to_front(Duet_hist& record)
{
    // A positive mass means that star 1 already is the product. The label isn't moved, so the
    // binary can still be followed by the label of star 1.
    if (record.bin_type != binary_type::merged || record.star1.mass > 0) return;
    record.star1.type = record.star2.type;
    record.star1.mass = record.star2.mass;
    record.star1.margin = record.star2.margin;
}

void turn_margins_into_radii(Duet_hist& record)
{
    const bool single =
        record.bin_type == binary_type::merged || record.bin_type == binary_type::disrupted;
    // Overwriting the margin of star 1 first does no harm, since roche_lobe_margin(2) uses only
    // the margin of star 2 and the two masses.
    record.star1.margin = single ? -record.star1.margin : record.roche_lobe_margin(1);
    record.star2.margin = single ? -record.star2.margin : record.roche_lobe_margin(2);
}

}  // namespace

history_reader::history_reader(std::istream& input, record_form chosen_form)
    : in(input), form(chosen_form)
{
    advance();
    if (!has_upcoming) refuse("no history record in the input");
    // Until this is set, refuse ends the program with nothing_to_reduce; later problems give the
    // status 1.
    started = true;
}

bool history_reader::read_from(Duet_hist& record)
{
    if (!has_upcoming) return false;
    record = upcoming;
    advance();
    return true;
}

const binary_history* history_reader::read_history()
{
    if (!has_upcoming) return nullptr;
    history.clear();
    do {
        // The record has to be stored before advance overwrites `upcoming`. Only neighbouring
        // records are joined: a number that returns after another binary starts a new history.
        append_record(history, upcoming);
        advance();
    } while (has_upcoming && upcoming.number == history.front().number);
    ++history_count;
    return &history;
}

std::optional<std::string_view> history_reader::next_filled_line()
{
    while (const auto line = read_line(in, longest_line)) {
        // Blank lines count too, so the number in a message matches the line in the file.
        ++line_number;
        if (line->size() > longest_line) refuse(concat("line ", line_number, " is too long"));
        if (!skip_white_space(*line).empty()) return line;
    }
    return std::nullopt;
}

void history_reader::advance()
{
    // Cleared first, so that each early return below leaves the reader at the end of input.
    has_upcoming = false;
    const auto line = next_filled_line();
    if (!line) return;

    field_scanner fields(*line);
    const bool complete = fields.take(upcoming);
    // A last line without its newline is dropped even if all fields parse, because its last number
    // may have been cut short, say 12.53 to 12.5.
    const bool lacks_newline = in.eof();
    if (lacks_newline || !complete || !fields.used_up()) {
        // Built before next_filled_line can move line_number on.
        const std::string place = concat("line ", line_number);
        // A short line passes as unfinished only if its fields so far are valid and nothing but
        // blank lines follow. The look ahead may consume a line, but in that case refuse ends the
        // program.
        const bool unfinished = lacks_newline || (fields.used_up() && !next_filled_line());
        if (!unfinished) refuse(place + " is not a history record");
        print_warning("dropped the unfinished last record, on " + place);
        return;
    }

    // classify needs the margins as they stand in the file, and both steps below need the binary
    // type, so it has to come first.
    upcoming.classify();
    if (form == record_form::radii)
        turn_margins_into_radii(upcoming);
    else
        move_merger_product_to_front(upcoming);
    has_upcoming = true;
}

void history_reader::refuse(std::string_view problem) const
{
    exit_with_message(concat("error: ", problem), started ? 1 : nothing_to_reduce);
}

void print_binaries_read(const history_reader& reader)
{
    std::cerr << "Total number of binaries read: " << reader.histories_read() << '\n';
}

}  // namespace quillon
