/*
 * Turns plain tables of numbers into a tree with one level of daughters, and writes such a tree
 * back as a table. Both readers draw words one at a time through a table_reader, so the order of
 * the calls on it is the layout of the table. One layout lists all masses, then all positions,
 * then all velocities; the other keeps everything about a particle together in a row.
 */
#include "node/dyn/models/tables.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "node/dyn/models/flatten.h"
#include "node/tree_edit.h"
#include "node/tree_search.h"
#include "std/errors.h"
#include "std/numbers.h"
#include "std/precision.h"
#include "std/text.h"

namespace quillon {

namespace {

/// Reads the numbers of a table. `what` names the next one for the messages.
class table_reader {
public:
    table_reader(std::istream& source, std::string_view program_name)
        : in(source), name(program_name)
    {
    }

    int next_int(std::string_view what) { return next(parse_int, what); }
    real next_real(std::string_view what) { return next(parse_real, what); }

    vec3 next_vector(std::string_view what)
    {
        vec3 v;
        for (int k = 0; k < 3; ++k) v[k] = next_real(what);
        return v;
    }

    int next_count()
    {
        constexpr std::string_view what = "the number of particles";
        const int n = next_int(what);
        // The count is still the last word read, so refuse_word quotes it.
        if (n < 0) refuse_word(what);
        return n;
    }

private:
    // Takes the next word and converts it with the given parser, which also settles the type of
    // the result. Since >> skips line breaks like blanks, it does not matter how the numbers are
    // spread over lines. Running out of words and meeting a bad one give different messages.
    template <class Number>
    Number next(std::optional<Number> (*parse)(std::string_view), std::string_view what)
    {
        if (!(in >> word)) fatal_error(concat(name, ": the table ends where ", what, " is due"));
        if (const std::optional<Number> value = parse(word)) return *value;
        refuse_word(what);
    }

    [[noreturn]] void refuse_word(std::string_view what) const
    {
        // Keeps the message short when the input has a long run without white space.
        constexpr std::size_t longest_quote = 40;
        fatal_error(concat(name, ": the table has \"", word.substr(0, longest_quote), "\" where ",
                           what, " is due"));
    }

    // Only a reference: the stream must outlive the reader, and words taken from it are gone for
    // later readers.
    std::istream& in;
    std::string_view name;
    std::string word;
};

/// A root with n daughters. Each is made only when its turn comes, so that a wrong count costs no
/// memory. `read` is given the daughter and its number, from 1.
template <class Read>
tree<dyn> read_daughters(int n, Read read)
{
    tree<dyn> root = make_node<dyn>();
    daughter_appender top_level(*root);
    for (int i = 0; i < n; ++i) read(top_level.append(make_node<dyn>()), i + 1);
    // Has to wait until `read` has given the daughters their masses.
    root->set_mass(sum_daughter_masses(*root));
    return root;
}

}  // namespace

tree<dyn> read_columns(std::istream& in, bool numbered)
{
    table_reader table(in, "import_columns");
    // For two particles the table runs: 2, 3, the time, two masses, six position components, six
    // velocity components. Three components are read per vector whatever the second number says.
    const int n = table.next_count();
    const int dimensions = table.next_int("the number of dimensions");
    const real time = table.next_real("the time");
    std::cerr << "n = " << n << "\nndim = " << dimensions << "\ntime = " << time << '\n';
    // The time is set on the class, not on this tree.
    dyn::set_system_time(time);

    // An empty table still gives the one particle that a snapshot needs, without mass or motion.
    tree<dyn> root = read_daughters(std::max(n, 1), [&](dyn& particle, int number) {
        if (n > 0 && numbered) particle.set_index(number);
        particle.set_mass(n > 0 ? table.next_real("a mass") : 0);
    });
    if (numbered) root->set_index(0);
    // The stand-alone particle has no columns in the table, so reading on would fail at its end.
    if (n == 0) return root;
    for (dyn& particle : daughters(*root)) particle.set_pos(table.next_vector("a position"));
    for (dyn& particle : daughters(*root)) particle.set_vel(table.next_vector("a velocity"));
    return root;
}

void write_columns(std::ostream& out, dyn& root)
{
    flatten_tree(root);
    // Checked for the whole tree before the first output, so that a refusal leaves no partial
    // table behind.
    for (const dyn& particle : daughters(root))
        if (!particle.has_finite_state())
            fatal_error("import_columns: a position or velocity is too large to be written");

    const scoped_precision digits(out, settled_output_precision());
    out << count_daughters(root) << "\n3\n" << dyn::get_system_time() << '\n';
    for (const dyn& particle : daughters(root)) out << particle.get_mass() << '\n';
    for (const dyn& particle : daughters(root)) out << particle.get_pos() << '\n';
    for (const dyn& particle : daughters(root)) out << particle.get_vel() << '\n';
}

std::ostream& operator<<(std::ostream& out, const column_order& order)
{
    return out << "i_flag = " << order.i_flag << ",  m_flag = " << order.m_flag
               << ",  r_flag = " << order.r_flag << ",  v_flag = " << order.v_flag;
}

tree<dyn> read_particle_table(std::istream& in, int n, const column_order& order)
{
    // The places must rise from index to velocity, where an index place of -1 means that rows have
    // none. So -1, 0, 1, 2 and 0, 1, 2, 3 pass, while the defaults fail because mass and position
    // are both -1.
    const bool has_index = order.i_flag >= 0;
    if ((has_index && order.i_flag >= order.m_flag) || order.m_flag >= order.r_flag ||
        order.r_flag >= order.v_flag)
        exit_with_message(concat("order not not yet implemented.\n", order));

    table_reader table(in, "import_table");
    // The count, if the table holds it, is read before the first row. The calls in the body then
    // follow the order of a row, and a row without an index is numbered from 1.
    return read_daughters(n > 0 ? n : table.next_count(), [&](dyn& particle, int row) {
        particle.set_index(has_index ? table.next_int("an index") : row);
        particle.set_mass(table.next_real("a mass"));
        particle.set_pos(table.next_vector("a position"));
        particle.set_vel(table.next_vector("a velocity"));
    });
}

}  // namespace quillon
