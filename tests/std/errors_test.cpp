#include "std/errors.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "support/reports.h"

namespace quillon {
namespace {

std::size_t page_size()
{
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// The address space that this process holds [bytes].
std::size_t address_space_in_use()
{
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * page_size();
}

TEST(require_memory, asks_for_what_is_left_now)
{
    // No machine has all of its memory free.
    const std::size_t total = static_cast<std::size_t>(sysconf(_SC_PHYS_PAGES)) * page_size();
    EXPECT_FATAL(require_memory(total - 1, 1),
                 concat("not enough memory for ", total - 1, " items"));

    // Under a limit on the address space, what the process holds already is not there to be had.
    constexpr std::size_t room = std::size_t{256} << 20;
    EXPECT_FATAL(
        {
            const std::size_t in_use = address_space_in_use();
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = in_use + room;
            setrlimit(RLIMIT_AS, &limit);
            require_memory(room / 4, 2);
            std::cerr << "half of the room is there\n";
            require_memory(room + in_use / 2, 1);
            std::exit(0);
        },
        "half of the room is there\nerror: not enough memory for");
}

}  // namespace
}  // namespace quillon
