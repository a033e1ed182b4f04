#include "std/control_groups.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "std/text.h"

namespace quillon {

namespace {

constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

/// Removes the first line from the text and returns it without its newline.
std::string_view take_line(std::string_view& text)
{
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

/// Whether a list joined by commas holds the item.
bool lists(std::string_view list, std::string_view item)
{
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(','), list.size());
        if (list.substr(0, end) == item) return true;
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return false;
}

/// The names of a group's two files, limit first.
struct group_files {
    const char* limit;
    const char* usage;
};

constexpr group_files memory_files = {"/memory.limit_in_bytes", "/memory.usage_in_bytes"};
constexpr group_files unified_files = {"/memory.max", "/memory.current"};

/// The number in a group's file [bytes]: nothing if the file is missing or can't be read, the
/// largest size for "max".
std::optional<std::size_t> figure_in(const std::string& path)
{
    std::string word;
    if (!(std::ifstream(path) >> word)) return std::nullopt;
    if (word == "max") return unlimited;
    std::size_t figure = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, figure);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return figure;
}

std::size_t room_in_group(const std::string& folder, group_files files)
{
    const auto limit = figure_in(folder + files.limit);
    const auto usage = figure_in(folder + files.usage);
    if (!limit || !usage || *limit == unlimited) return unlimited;
    return *limit > *usage ? *limit - *usage : 0;
}

/// The least room in the group and in every group above it, up to the top of the mount.
std::size_t room_in_hierarchy(const std::string& mount, const std::optional<std::string>& named,
                              group_files files)
{
    if (mount.empty() || !named) return unlimited;
    std::string group = *named;
    while (group.ends_with('/')) group.pop_back();  // the top of the mount is ""
    std::error_code ignored;
    if (!group.starts_with('/') || !std::filesystem::is_directory(mount + group, ignored))
        group.clear();  // a container that sees its own group as the root

    std::size_t room = unlimited;
    for (;;) {
        room = std::min(room, room_in_group(mount + group, files));
        if (group.empty()) return room;
        group.erase(group.rfind('/'));
    }
}

}  // namespace

group_mounts find_group_mounts(std::string_view mountinfo)
{
    // A line is: id, parent id, device, root, mount point, options, optional fields, "-", type,
    // source, options of the file system.
    group_mounts mounts;
    while (!mountinfo.empty()) {
        std::string_view line = take_line(mountinfo);
        for (int field = 0; field < 4; ++field) take_word(line);
        const std::string_view mount_point = take_word(line);
        line.remove_prefix(std::min(line.find(" - "), line.size()));
        take_word(line);
        const std::string_view type = take_word(line);
        take_word(line);
        const std::string_view options = take_word(line);
        if (type == "cgroup" && lists(options, "memory") && mounts.memory.empty())
            mounts.memory = mount_point;
        else if (type == "cgroup2" && mounts.unified.empty())
            mounts.unified = mount_point;
    }
    return mounts;
}

std::size_t room_in_control_groups(const group_mounts& mounts, std::string_view cgroup_lines)
{
    // A line is: hierarchy id, its controllers joined by commas, the group's path. The unified
    // hierarchy has id 0 and no controllers.
    std::optional<std::string> memory_group, unified_group;
    while (!cgroup_lines.empty()) {
        std::string_view line = take_line(cgroup_lines);
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos) continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string path(line.substr(second + 1));
        if (lists(controllers, "memory"))
            memory_group = path;
        else if (line.substr(0, first) == "0" && controllers.empty())
            unified_group = path;
    }
    return std::min(room_in_hierarchy(mounts.memory, memory_group, memory_files),
                    room_in_hierarchy(mounts.unified, unified_group, unified_files));
}

}  // namespace quillon
