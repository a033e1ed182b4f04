#include "std/errors.h"

#include <unistd.h>

#include <iostream>

#include "std/text.h"

namespace quillon {

namespace {

std::string_view or_placeholder(std::string_view message)
{
    return message.empty() ? " (no text)" : message;
}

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
    static const long pages = sysconf(_SC_PHYS_PAGES);
    if (pages <= 0) return;
    const auto memory = static_cast<std::size_t>(pages * sysconf(_SC_PAGESIZE));
    if (count > memory / bytes_each) fatal_error(concat("not enough memory for ", count, " items"));
}

}  // namespace quillon
