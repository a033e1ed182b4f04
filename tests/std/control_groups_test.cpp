/*
 * Checks how the memory left to a process under Linux control groups is worked out. The first test
 * reads mount tables and expects the folders of the two hierarchies, the memory controller's own
 * and the unified one. The second builds small imitations of those folders on disk and asks how
 * much room is left for a given group path. The folders go straight into the second function, so a
 * fault in reading the mounts does not disturb it.
 */
#include "std/control_groups.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>
#include <vector>

#include "support/shell.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The answer expected when no limit can be established.
constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

// The file system type after the "-" tells the hierarchies apart. The first table holds near
// misses: a tmpfs at the parent folder, and cgroup mounts for cpu and systemd that must not be
// taken for the memory one. The second table has no newline at its end, and its line must be read
// all the same.
TEST(find_group_mounts, reads_where_each_hierarchy_is_mounted)
{
    // A machine that mounts both hierarchies, and one that mounts only the unified one, with the
    // optional fields that come before the "-".
    const group_mounts both = find_group_mounts(
        "25 30 0:23 / /proc rw,nosuid,nodev,noexec,relatime shared:13 - proc proc rw\n"
        "36 27 0:32 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
        "37 36 0:33 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
        "40 36 0:36 / /sys/fs/cgroup/memory rw,relatime shared:20 - cgroup cgroup rw,memory\n"
        "45 36 0:41 / /sys/fs/cgroup/systemd rw,relatime - cgroup cgroup rw,name=systemd\n"
        "46 36 0:42 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n");
    EXPECT_EQ(both.memory, "/sys/fs/cgroup/memory");
    EXPECT_EQ(both.unified, "/sys/fs/cgroup/unified");

    const group_mounts unified = find_group_mounts(
        "30 23 0:26 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:4 - cgroup2 cgroup2 "
        "rw,nsdelegate,memory_recursiveprot");
    EXPECT_EQ(unified.memory, "");
    EXPECT_EQ(unified.unified, "/sys/fs/cgroup");
}

TEST(room_in_control_groups, is_the_least_left_in_the_group_and_those_above_it)
{
    // Each case is a set of files under the two mounts, "memory" and "unified", and the lines of
    // /proc/self/cgroup.
    struct group_case {
        const char* name;
        // File names are relative to the scratch folder, so they begin with the mount they belong
        // to.
        std::vector<std::pair<const char*, const char*>> files;
        // Each line reads number:controllers:path. The unified hierarchy is the one numbered 0
        // with no controllers named.
        const char* cgroup_lines;
        // The least of limit minus usage over the groups that count.
        std::size_t room;
    };
    // With a limit on a parent, group a leaves 3000000 - 2900000 = 100000, b leaves 1999000 and c
    // has no limit, so the answer is 100000. A usage of 8192 over a limit of 4096 must give 0,
    // since an unsigned difference would wrap to a huge number. In the container the path does not
    // exist below the mount, so the mount's own files count, 4000000 - 1000000 = 3000000, and the
    // unrelated kubepods folder with its limit of 1000 must not.
    const group_case cases[] = {
        {"the memory controller's own hierarchy",
         {{"memory/memory.limit_in_bytes", "9223372036854771712\n"},
          {"memory/memory.usage_in_bytes", "5000000000\n"},
          {"memory/batch/job/memory.limit_in_bytes", "1000000\n"},
          {"memory/batch/job/memory.usage_in_bytes", "250000\n"}},
         "5:cpu,cpuacct:/elsewhere\n4:memory:/batch/job\n1:name=systemd:/\n0::/\n",
         750000},
        {"the unified hierarchy",
         {{"unified/user.slice/job/memory.max", "2000000\n"},
          {"unified/user.slice/job/memory.current", "500000\n"}},
         "0::/user.slice/job\n",
         1500000},
        {"a limit set on a parent group",
         {{"unified/a/memory.max", "3000000\n"},
          {"unified/a/memory.current", "2900000\n"},
          {"unified/a/b/memory.max", "2000000\n"},
          {"unified/a/b/memory.current", "1000\n"},
          {"unified/a/b/c/memory.max", "max\n"},
          {"unified/a/b/c/memory.current", "1000\n"}},
         "0::/a/b/c\n",
         100000},
        {"a usage above the limit",
         {{"memory/job/memory.limit_in_bytes", "4096\n"},
          {"memory/job/memory.usage_in_bytes", "8192\n"}},
         "4:memory:/job\n",
         0},
        {"\"max\"",
         {{"unified/job/memory.max", "max\n"}, {"unified/job/memory.current", "12345\n"}},
         "0::/job\n",
         unlimited},
        {"a missing file",
         {{"unified/job/memory.max", "1000000\n"}, {"memory/job/memory.usage_in_bytes", "1000\n"}},
         "4:memory:/job\n0::/job\n",
         unlimited},
        {"a file that can't be read",
         {{"unified/job/memory.max", "a lot\n"}, {"unified/job/memory.current", "1000\n"}},
         "0::/job\n",
         unlimited},
        // Its own groups inside may bear names of the groups outside.
        {"a container that sees its own group as the root",
         {{"unified/memory.max", "4000000\n"},
          {"unified/memory.current", "1000000\n"},
          {"unified/kubepods/memory.max", "1000\n"},
          {"unified/kubepods/memory.current", "0\n"}},
         "0::/kubepods/pod/container\n",
         3000000},
        {"both hierarchies",
         {{"memory/job/memory.limit_in_bytes", "5000000\n"},
          {"memory/job/memory.usage_in_bytes", "1000000\n"},
          {"unified/job/memory.max", "3000000\n"},
          {"unified/job/memory.current", "0\n"}},
         "4:memory:/job\n0::/job\n",
         3000000},
    };
    for (const group_case& c : cases) {
        // Declared inside the loop, so that each case has a folder of its own and sees no files of
        // the case before.
        const scratch_folder top;
        fs::create_directory(top.path() / "memory");
        fs::create_directory(top.path() / "unified");
        for (const auto& [name, text] : c.files) {
            // An output stream does not create folders, so the group's path has to be there first.
            fs::create_directories((top.path() / name).parent_path());
            // The stream is a temporary and closes at the end of the statement, so the text is in
            // the file before it is read.
            std::ofstream(top.path() / name) << text;
        }
        const group_mounts mounts{(top.path() / "memory").string(),
                                  (top.path() / "unified").string()};
        EXPECT_EQ(room_in_control_groups(mounts, c.cgroup_lines), c.room) << c.name;
    }
}

}  // namespace
}  // namespace quillon
