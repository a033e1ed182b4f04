#include "node/normal_form.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "std/errors.h"

namespace quillon {

namespace {

constexpr std::size_t max_name_length = 1024;

/// The name from its first character that is not punctuation.
std::string_view first_char(std::string_view name)
{
    const std::size_t start = name.find_first_not_of("(),");
    if (start == std::string_view::npos) fatal_error("first_char: NULL label");
    return name.substr(start);
}

bool precedes(std::string_view a, std::string_view b)
{
    return first_char(a) < first_char(b);
}

}  // namespace

void assign_normal_form(node& top)
{
    if (top.is_leaf_in_tree()) return;

    std::vector<std::string_view> names;
    for (node& daughter : daughters(top)) {
        assign_normal_form(daughter);
        if (daughter.get_name().empty()) daughter.set_name(concat('#', daughter.get_index()));
        names.push_back(daughter.get_name());
    }
    std::sort(names.begin(), names.end(), precedes);
    if (std::adjacent_find(names.begin(), names.end(), std::not_fn(precedes)) != names.end())
        fatal_error("precedes: identical names!");

    std::string joined = "(";
    for (const std::string_view name : names) {
        if (joined.size() > 1) joined += ',';
        joined += name;
    }
    joined += ')';
    if (joined.size() > max_name_length) fatal_error("construct_node: buffer overflow.");
    top.set_name(joined);
}

}  // namespace quillon
