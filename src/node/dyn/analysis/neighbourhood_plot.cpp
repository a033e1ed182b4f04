/*
 * Draws the surroundings of a star as text. plot_neighbourhood climbs to the star's top-level
 * node, has find_nearest_neighbours fill a table sorted by distance, and passes it to
 * print_picture and, for small n, to print_distance_table. The first entry of the table is the
 * middle of the picture: offsets, scale and legend all start from it, so the printing functions
 * need a table that is not empty. The picture is built in memory first, because the marks of later
 * entries can change cells that are already filled.
 */
#include "node/dyn/analysis/neighbourhood_plot.h"

#include <algorithm>
#include <iostream>
#include <numbers>
#include <span>
#include <string>

#include "node/labels.h"
#include "node/tree_search.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {

namespace {

using neighbour_list = std::span<const nearby_node>;

// Both are odd, so there is a middle cell, and offset 0 falls in it: 0.999999 * 0.5 * 41 is just
// under 20.5 and gives column 20 of 0 to 40.
constexpr int columns = 41, rows = 21;
constexpr char blank = ' ', crowded = '*';

/// The coordinates that run across and up the picture.
struct view {
    int across, up;
};

view view_along(int axes)
{
    // The pairs are y and z, z and x, x and y, so the axis out of the picture completes a
    // right-handed set in each view.
    return axes == 1 ? view{1, 2} : axes == 2 ? view{2, 0} : view{0, 1};
}

/// A framed grid of characters that shows offsets up to a half-width from its middle.
class picture {
public:
    picture(view shown, real reach) : plane(shown), half_width(reach)
    {
        lines.assign(rows, '|' + std::string(columns - 2, blank) + '|');
        lines.front() = lines.back() = '+' + std::string(columns - 2, '-') + '+';
    }

    /// Rows count from the bottom.
    const std::string& line(int row) const { return lines[row]; }

    /// Marks a node, and its first two daughters as X and x. What lies outside is not drawn.
    void draw(const dyn& body, const vec3& offset, char mark)
    {
        const std::optional<cell> own = cell_at(offset);
        // On the frame the node's mark replaces whatever is there; elsewhere a cell already in use
        // turns into the crowded mark.
        if (own) put(*own, mark, is_blank(*own) || own->is_on_frame());

        const dyn* const elder = body.get_first_daughter();
        if (!elder) return;
        // Daughter positions are relative to their parent, hence the sum. In a binary too close to
        // resolve, X may replace the parent's own mark, and x then finds the cell taken: '0'
        // becomes 'X' and finally '*'.
        if (const auto place = cell_at(offset + elder->get_pos()))
            put(*place, 'X', is_blank(*place) || (place == own && at(*place) != crowded));

        const dyn* const younger = elder->get_next_sister();
        if (!younger) return;
        if (const auto place = cell_at(offset + younger->get_pos()))
            put(*place, 'x', is_blank(*place));
    }

private:
    struct cell {
        int column, row;

        bool operator==(const cell&) const = default;
        bool is_on_frame() const
        {
            return column == 0 || column == columns - 1 || row == 0 || row == rows - 1;
        }
    };

    std::optional<cell> cell_at(const vec3& offset) const
    {
        // Just under 1, so that an offset of a full half-width falls in the last cell.
        constexpr real middle = 0.999999;
        const real column = (offset[plane.across] / half_width + middle) * 0.5 * columns;
        const real row = (offset[plane.up] / half_width + middle) * 0.5 * rows;
        // The cast truncates towards 0, so values between -1 and 0 land in cell 0. An offset of
        // minus a full half-width needs this, as it gives about -0.00002. A full positive one
        // gives 40.99998 and column 40.
        if (column > -1 && column < columns && row > -1 && row < rows)
            return cell{static_cast<int>(column), static_cast<int>(row)};
        return std::nullopt;
    }

    char& at(cell place) { return lines[place.row][place.column]; }
    bool is_blank(cell place) { return at(place) == blank; }
    void put(cell place, char mark, bool has_room) { at(place) = has_room ? mark : crowded; }

    view plane;
    real half_width;
    std::vector<std::string> lines;
};

vec3 offset_from_first(neighbour_list table, const nearby_node& entry)
{
    return entry.body->get_pos() - table.front().body->get_pos();
}

/// The smallest power of sqrt(2) that holds all entries, up to a limit.
real choose_half_width(neighbour_list table, view plane)
{
    real extent = 0;
    for (const nearby_node& entry : table) {
        const vec3 offset = offset_from_first(table, entry);
        extent = std::max({extent, std::abs(offset[plane.across]), std::abs(offset[plane.up])});
    }
    // The scale needs an extent above 0. The last distance supplies it, since plot_neighbourhood
    // returns early when that is 0.
    if (extent == 0) extent = std::sqrt(table.back().distance_sq);  // All on the line of sight.

    // The loop stops at the first power that is not above the extent, and the return goes one step
    // back up. An extent of 3 stops at 2.83 and gives 4. From 256 upwards the loop does not run
    // and the half-width stays at about 362, so entries farther out may not be drawn.
    real unit = 256;
    while (unit > extent) unit /= std::numbers::sqrt2;
    return unit * std::numbers::sqrt2;
}

char mark_of_entry(int k)
{
    if (k <= 9) return static_cast<char>('0' + k);
    // Entry 10 is 'a' and entry 39 is '~', the last printable ASCII character; later entries share
    // '?'.
    return k - 10 <= '~' - 'a' ? static_cast<char>('a' + k - 10) : '?';
}

void print_picture(neighbour_list table, view plane)
{
    const int entries = static_cast<int>(table.size());
    const real half_width = choose_half_width(table, plane);
    picture sky(plane, half_width);
    // Drawn nearest first, so a later entry that meets an occupied cell inside the frame makes it
    // crowded.
    for (int k = 0; k < entries; ++k)
        sky.draw(*table[k].body, offset_from_first(table, table[k]), mark_of_entry(k));

    std::cerr << "\n           system_time = " << dyn::get_system_time()
              << "\n           plot scale  = " << 2 * half_width << "\n\n";
    for (int row = rows - 1; row >= 0; --row) {
        std::cerr << "          " << sky.line(row);
        // The legend starts one line below the top frame: row 19 names entry 0 and row 0 names
        // entry 19, so at most 20 entries are named.
        if (const int k = rows - 2 - row; k >= 0 && k < entries) {
            const dyn& body = *table[k].body;
            std::cerr << formatted("   %3d: %7s %10.2e", k, format_label(body).c_str(),
                                   body.get_mass());
        }
        std::cerr << '\n';
    }
    std::cerr << '\n';
}

/// The nodes in the subtrees of as many entries as the distance table has room for; none if that is
/// fewer than two entries.
std::vector<const dyn*> nodes_to_tabulate(neighbour_list table)
{
    constexpr std::size_t most_nodes = 10;
    // Drops the farthest entry and counts again until the nodes fit. The span is a copy, so the
    // caller's table keeps its length.
    for (; table.size() > 1; table = table.first(table.size() - 1)) {
        std::vector<const dyn*> nodes;
        for (const nearby_node& entry : table)
            for (const dyn& member : subtree(*entry.body)) nodes.push_back(&member);
        if (nodes.size() <= most_nodes) return nodes;
    }
    return {};
}

/// The label, placed over a column of ten characters.
std::string column_heading(const std::string& label)
{
    const std::size_t width = std::min<std::size_t>(label.size(), 9);
    // Short labels end at the seventh character and longer ones are centred about there: two
    // characters get 5 blanks before and 3 after, five get 3 and 2. A label over nine characters
    // is not cut and widens its column.
    const std::size_t lead = width < 4 ? 7 - width : 6 - (width + 1) / 2;
    return std::string(lead, blank) + label + std::string(10 - width - lead, blank);
}

void print_distance_table(neighbour_list table)
{
    const std::vector<const dyn*> nodes = nodes_to_tabulate(table);
    if (nodes.empty()) return;

    std::cerr << "nnodes = " << nodes.size() << '\n' << std::string(14, blank);
    for (const dyn* to : nodes) std::cerr << column_heading(format_label(*to));
    std::cerr << '\n';
    for (const dyn* from : nodes) {
        std::cerr << formatted("%13s ", format_label(*from).c_str());
        for (const dyn* to : nodes) {
            // The nodes may sit at different levels of the tree, where their own positions have
            // different origins, so both are taken relative to the root.
            const real distance = length(something_relative_to_root(*from, &dyn::get_pos) -
                                         something_relative_to_root(*to, &dyn::get_pos));
            std::cerr << (to == from ? std::string(10, blank) : formatted("%10.2e", distance));
        }
        std::cerr << '\n';
    }
    std::cerr << '\n';
}

}  // namespace

real find_nearest_neighbours(const dyn& star, std::vector<nearby_node>& table, std::size_t size)
{
    table.clear();
    // The star must have a parent, because its sisters are the candidates. It is among them
    // itself, at distance 0.
    for (const dyn& body : daughters(*star.get_parent())) {
        const real distance_sq = square(body.get_pos() - star.get_pos());
        // A distance that is not a number fails this comparison as well, which keeps the ordering
        // used by the sort valid.
        if (distance_sq <= very_large) table.push_back({&body, distance_sq});
    }
    // The stable sort keeps the order of equal distances, so reversing first is what puts the
    // younger sister ahead.
    std::reverse(table.begin(), table.end());
    std::stable_sort(table.begin(), table.end(),
                     [](const auto& a, const auto& b) { return a.distance_sq < b.distance_sq; });
    table.resize(std::min(size, table.size()));
    return table.empty() ? 0 : std::sqrt(table.back().distance_sq);
}

void plot_neighbourhood(const dyn& star, int n, int axes)
{
    if (n < 1 || star.is_root_node()) return;
    const dyn* top = &star;
    while (!top->is_top_node()) top = top->get_parent();

    std::vector<nearby_node> table;
    // One more than n, as the star takes an entry itself. A last distance of 0 means that it is
    // alone or that the whole table shares its position, which leaves nothing to scale the picture
    // by.
    if (find_nearest_neighbours(*top, table, static_cast<std::size_t>(n) + 1) <= 0) return;
    print_picture(table, view_along(axes));

    constexpr int most_tabulated_neighbours = 5;
    if (n <= most_tabulated_neighbours) print_distance_table(table);
}

void plot_random_neighbourhood(const dyn& root, int n, int axes)
{
    const int rank = static_cast<int>(count_daughters(root) * random_between(0, 1));
    const dyn* star = root.get_first_daughter();
    // Without daughters the rank is 0, the loop does not run, and the null pointer is caught
    // below.
    for (int i = 1; i < rank; ++i) star = star->get_next_sister();
    if (star) plot_neighbourhood(*star, n, axes);
}

}  // namespace quillon
