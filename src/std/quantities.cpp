/*
 * Reads and writes named values that a chapter stores as text lines among its children. A getter
 * searches the children from the front and converts the text after the equals sign at the time of
 * the call; nothing is cached. A setter first turns its value into words, then rewrites the first
 * line that holds the name or appends a new one. The pointers that find_quantity and get_qstring
 * return lead into the chapter itself, so a later setter or removal can leave them dangling.
 */
#include "std/quantities.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "std/errors.h"
#include "std/numbers.h"
#include "std/text.h"

namespace quillon {

namespace {

constexpr std::size_t max_array_text = 8192;

std::string_view skip_blanks(std::string_view text)
{
    while (text.starts_with(' ')) text.remove_prefix(1);
    return text;
}

bool holds_quantity(const story& line, std::string_view name)
{
    // After the name only blanks may come before "= ". So "mass" matches "  mass = 1" but not "
    // mass_scale = 1", where the rest starts with "_scale".
    const std::string_view text = skip_indent(line.get_text());
    return text.starts_with(name) && skip_blanks(text.substr(name.size())).starts_with("= ");
}

/// The value text of the quantity, or null.
const char* look_up(const story* chapter, std::string_view name, bool verbose, const char* getter)
{
    // A null chapter finds nothing and is not reported, even when verbose is set; only a name
    // missing from a real chapter is.
    if (const story* line = find_quantity(chapter, name)) return get_qstring(*line);
    if (chapter && verbose)
        std::cerr << getter << ": no quantity found with name \"" << name << "\"\n";
    return nullptr;
}

// Stops when either the words or the elements run out. Elements without a word keep what the
// caller put there: "1 2" read into three elements leaves the third untouched.
template <class Number, class Convert>
void convert_words(std::string_view text, std::span<Number> out, Convert convert)
{
    if (out.size() > max_array_text) print_warning("get_array: truncating input string");
    text = text.substr(0, max_array_text);
    // Blanks, tabs and other control characters lie below '!'. The unsigned parameter matters: as
    // a signed char, a byte above 127 would be negative and split a word.
    const auto is_separator = [](unsigned char c) { return c < '!'; };
    auto word_end = text.begin();
    for (Number& element : out) {
        const auto word = std::find_if_not(word_end, text.end(), is_separator);
        if (word == text.end()) return;
        word_end = std::find_if(word, text.end(), is_separator);
        element = static_cast<Number>(convert(std::string_view(word, word_end)));
    }
}

// A missing name marks the first element only, and an empty span has no first element to mark,
// hence the test before front().
template <class Number>
void fill_array(const char* text, std::span<Number> out, Number absent)
{
    if (text)
        get_array(text, out);
    else if (!out.empty())
        out.front() = absent;
}

// Finds the line through the const search and turns its pointer into an index, which gives a
// writable reference without a cast. The reference holds only until another child is added, since
// that may move the whole vector.
story& line_for(story& chapter, std::string_view name)
{
    const story* const line = find_quantity(&chapter, name);
    std::vector<story>& lines = chapter.children();
    return line ? lines[line - lines.data()] : lines.emplace_back();
}

/// Each of the values comes with a blank before it.
void put_values(story* chapter, std::string_view name, std::string_view values)
{
    if (!chapter) return;
    // The blank that `values` starts with becomes the one after the equals sign, without which
    // holds_quantity would not find the line again.
    line_for(*chapter, name).set_text(std::string("  ").append(name).append(" =").append(values));
}

/// A blank and the value, as printf would write it.
std::string real_word(std::string_view name, real value, std::chars_format format, int precision)
{
    if (!std::isfinite(value)) fatal_error(concat("the value of ", name, " is not finite"));
    char text[800] = " ";  // Room for every digit that a double has.
    // Conversion starts at text + 1, behind the blank already in text[0], so 2.5 in the general
    // format gives " 2.5".
    return {text, std::to_chars(text + 1, std::end(text), value, format, precision).ptr};
}

template <class Integer>
void put_integers(story* chapter, std::string_view name, std::span<const Integer> values)
{
    std::string words;
    for (const Integer value : values) (words += ' ') += std::to_string(static_cast<int>(value));
    put_values(chapter, name, words);
}

void traced_putrq(story& chapter, std::string_view name, real value, int precision)
{
    std::cerr << "\nin putrq...\n";
    print_story_debug(chapter);
    if (!has_quantity(&chapter, name)) std::cerr << "making new story\n";
    // For a new name this appends an empty line, which the next dump shows before the text goes
    // in. The reference stays good because no child is added after this.
    story& line = line_for(chapter, name);
    print_story_debug(chapter);
    std::cerr << "story_line = " << &line << '\n';

    line.set_text(
        concat("  ", name, " =", real_word(name, value, std::chars_format::general, precision)));
    std::cerr << "wrote " << name << " = " << value << " to story\n";
    put_story(std::cerr, chapter);
    std::cerr << "story_line->get_text() = " << line.get_text() << '\n'
              << "get_qstring(story_line) = " << get_qstring(line) << '\n';
    print_story_debug(chapter);
}

}  // namespace

const story* find_quantity(const story* chapter, std::string_view name)
{
    if (!chapter) return nullptr;
    // The line's indentation is skipped before the comparison, so blanks in front of the name must
    // go too.
    name = skip_blanks(name);
    for (const story& child : chapter->children())
        if (holds_quantity(child, name)) return &child;
    return nullptr;
}

bool has_quantity(const story* chapter, std::string_view name)
{
    return find_quantity(chapter, name) != nullptr;
}

bool remove_quantity(story* chapter, std::string_view name)
{
    const story* const line = find_quantity(chapter, name);
    remove_daughter_story(chapter, line);
    // The pointer no longer leads to the removed line here; it may be compared with null but not
    // followed.
    return line != nullptr;
}

const char* get_qstring(const story& line)
{
    const std::string_view text = line.get_text();
    // The first sign after position 0 ends the name, so the value may hold others: "  a = b = c"
    // gives "b = c". A line without a sign gives an empty string, not null.
    const std::size_t sign = text.find('=', 1);
    return sign == std::string_view::npos ? "" : skip_blanks(text.substr(sign + 1)).data();
}

int getiq(const story* chapter, std::string_view name, bool verbose)
{
    if (!chapter) return 0;
    const char* const text = look_up(chapter, name, verbose, "getiq");
    // A missing name gives -1073741824, while a null chapter has already given 0. A stored value
    // equal to absent_int looks the same as a missing name.
    return text ? leading_int(text) : absent_int;
}

unsigned long getulq(const story* chapter, std::string_view name, bool verbose)
{
    // No test for a null chapter is needed: look_up returns null for it, so it gives 0, the same
    // as a missing name.
    const char* const text = look_up(chapter, name, verbose, "getulq");
    return text ? std::strtoul(text, nullptr, 10) : 0;
}

real getrq(const story* chapter, std::string_view name, bool verbose)
{
    if (!chapter) return 0;
    const char* const text = look_up(chapter, name, verbose, "getrq");
    return text ? leading_real(text) : absent_real;
}

std::optional<real> find_real_quantity(const story* chapter, std::string_view name)
{
    const story* const line = find_quantity(chapter, name);
    // A null chapter also ends here, with no value, where getrq would return 0.
    if (!line) return std::nullopt;
    return leading_real(get_qstring(*line));
}

const char* get_string_quantity(const story* chapter, std::string_view name, bool verbose)
{
    return look_up(chapter, name, verbose, "get_string_quantity");
}

vec3 get_vector_quantity(const story* chapter, std::string_view name, bool verbose)
{
    const char* const text = look_up(chapter, name, verbose, "get_vector_quantity");
    if (!text) return absent_vector;
    std::string_view rest = text;
    vec3 value;
    // take_real moves `rest` past what it reads, so the order of the components is the order in
    // the text. A component that is not there becomes 0: "1 2" gives (1, 2, 0).
    for (int k = 0; k < 3; ++k) value[k] = take_real(rest).value_or(0);
    return value;
}

void getra(const story* chapter, std::string_view name, std::span<real> out, bool verbose)
{
    fill_array(look_up(chapter, name, verbose, "getra"), out, absent_real);
}

void getia(const story* chapter, std::string_view name, std::span<int> out, bool verbose)
{
    fill_array(look_up(chapter, name, verbose, "getia"), out, absent_int);
}

void getia(const story* chapter, std::string_view name, std::span<unsigned long> out, bool verbose)
{
    // absent_int is negative and would turn into a huge unsigned value, so a missing name is
    // marked with 0 here.
    fill_array(look_up(chapter, name, verbose, "getia"), out, 0UL);
}

void get_array(std::string_view text, std::span<real> out)
{
    convert_words(text, out, leading_real);
}

void get_array(std::string_view text, std::span<int> out)
{
    convert_words(text, out, leading_int);
}

void get_array(std::string_view text, std::span<unsigned long> out)
{
    convert_words(text, out, leading_int);
}

void putrq(story* chapter, std::string_view name, real value, int precision)
{
    if (!chapter) return;
    // The minus sign belongs to the name and says nothing about the value. Precision counts
    // significant digits, so with the default of 6 the value 1234567 is stored as 1.23457e+06.
    if (name.starts_with('-'))
        traced_putrq(*chapter, name.substr(1), value, precision);
    else
        put_values(chapter, name, real_word(name, value, std::chars_format::general, precision));
}

void put_int_quantity(story* chapter, std::string_view name, int value)
{
    put_string_quantity(chapter, name, std::to_string(value));
}

void put_ulong_quantity(story* chapter, std::string_view name, unsigned long value)
{
    put_string_quantity(chapter, name, std::to_string(value));
}

void put_string_quantity(story* chapter, std::string_view name, std::string_view value)
{
    // Supplies the leading blank that put_values expects. The integer setters come through here as
    // well.
    put_values(chapter, name, std::string(" ").append(value));
}

void put_vector_quantity(story* chapter, std::string_view name, const vec3& value)
{
    std::string words;
    for (int k = 0; k < 3; ++k) words += real_word(name, value[k], std::chars_format::general, 6);
    put_values(chapter, name, words);
}

void put_real_array(story* chapter, std::string_view name, std::span<const real> values)
{
    std::string words;
    // The fixed format counts decimals, not significant digits, so 0.0000001 is stored as
    // 0.000000. put_vector_quantity uses the general format and would keep it.
    for (const real value : values) words += real_word(name, value, std::chars_format::fixed, 6);
    put_values(chapter, name, words);
}

void put_int_array(story* chapter, std::string_view name, std::span<const int> values)
{
    put_integers(chapter, name, values);
}

void put_int_array(story* chapter, std::string_view name, std::span<const unsigned long> values)
{
    put_integers(chapter, name, values);
}

}  // namespace quillon
