#include "std/errors.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "std/control_groups.h"
#include "std/text.h"

namespace quillon {

namespace {

std::string_view or_placeholder(std::string_view message)
{
    return message.empty() ? " (no text)" : message;
}

constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

std::size_t page_size()
{
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// What the system can give without swapping [bytes]; unlimited if it can't say.
std::size_t memory_of_system()
{
    std::ifstream summary("/proc/meminfo");
    std::string key;
    for (std::size_t kilobytes = 0; summary >> key >> kilobytes;
         summary.ignore(std::numeric_limits<std::streamsize>::max(), '\n'))
        if (key == "MemAvailable:") return kilobytes * 1024;

    // Older systems do not estimate it; the free memory is less.
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    return pages > 0 ? static_cast<std::size_t>(pages) * page_size() : unlimited;
}

/// What is left of this process's address space under its limit [bytes].
std::size_t room_under_limit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return unlimited;
    std::size_t pages_in_use = 0;
    std::ifstream("/proc/self/statm") >> pages_in_use;
    const std::size_t in_use = pages_in_use * page_size();
    return limit.rlim_cur > in_use ? limit.rlim_cur - in_use : 0;
}

/// The whole text of a file; empty if it can't be read.
std::string text_of(const char* path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// What is left under the memory limits of this process's control groups [bytes].
std::size_t room_in_groups()
{
    return room_in_control_groups(find_group_mounts(text_of("/proc/self/mountinfo")),
                                  text_of("/proc/self/cgroup"));
}

/// Asked afresh each time, since other processes come and go.
std::size_t available_memory()
{
    return std::min({memory_of_system(), room_under_limit(), room_in_groups()});
}

/// Less than this passes at once: it is little beside any machine, and callers ask often.
constexpr std::size_t small_request = std::size_t{64} << 20;

}  // namespace

void fatal_error(std::string_view message)
{
    std::cerr << "error: ";
    exit_with_message(or_placeholder(message));
}

void exit_with_message(std::string_view message, int status)
{
    std::cerr << message << '\n';
    end_program(status);
}

void print_warning(std::string_view message)
{
    std::cerr << "warning: " << or_placeholder(message) << '\n';
}

void print_refusal(std::string_view action)
{
    std::cerr << "Fool: You canot " << action << "!\n";
}

void require_memory(std::size_t count, std::size_t bytes_each)
{
    if (bytes_each == 0 || count <= (small_request - 1) / bytes_each) return;  // a small request
    if (count > available_memory() / bytes_each)
        fatal_error(concat("not enough memory for ", count, " items"));
}

}  // namespace quillon
