#include "std/errors.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <limits>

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

/// Limits the address space to what the process holds and `room` more [bytes].
void leave_room(std::size_t room)
{
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = address_space_in_use() + room;
    setrlimit(RLIMIT_AS, &limit);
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
            leave_room(room);
            require_memory(room / 4, 2);
            std::cerr << "half of the room is there\n";
            require_memory(room + in_use / 2, 1);
            std::exit(0);
        },
        "half of the room is there\nerror: not enough memory for");
}

TEST(require_memory, lets_less_than_64_mib_pass_without_asking)
{
    // The room left is less than the small requests, so only a request that was not asked about
    // can pass; one of 64 MiB is asked about. Items whose bytes in all wrap round are not few.
    constexpr std::size_t mebibyte = std::size_t{1} << 20;
    EXPECT_FATAL(
        {
            leave_room(16 * mebibyte);
            require_memory(64 * mebibyte - 1, 1);
            require_memory(8 * mebibyte - 1, 8);
            std::cerr << "small requests pass\n";
            require_memory(8 * mebibyte, 8);
            std::exit(0);
        },
        concat("small requests pass\nerror: not enough memory for ", 8 * mebibyte, " items"));
    constexpr std::size_t wraps = std::numeric_limits<std::size_t>::max() / 2 + 1;
    EXPECT_FATAL(require_memory(wraps, 2), concat("not enough memory for ", wraps, " items"));
}

}  // namespace
}  // namespace quillon
