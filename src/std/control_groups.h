#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The memory limits of control groups, which a batch system or a container sets on a job and which
// the system's own count of available memory does not show. The memory check reads them; the
// folders and texts are arguments so that a test can hand in its own.

namespace quillon {

/// Where the hierarchies that can limit memory are mounted; empty where one is not.
struct group_mounts {
    std::string memory;   ///< the older hierarchy of the memory controller
    std::string unified;  ///< the unified hierarchy
};

/// Reads the mount points from the text of /proc/self/mountinfo.
group_mounts find_group_mounts(std::string_view mountinfo);

/// The room left under the memory limit of this process's control group and of each group above
/// it [bytes], given the text of /proc/self/cgroup: the least of limit less usage. "max", and a
/// file that is missing or can't be read, mean no limit. Where the group named is not in the mount,
/// as in a container that sees its own group as the root, the top of the mount is the group.
/// Without any limit, the largest size.
std::size_t room_in_control_groups(const group_mounts& mounts, std::string_view cgroup_lines);

}  // namespace quillon
