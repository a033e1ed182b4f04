/*
 * Carries a run from its start to its last flush. The constructor sets up the streams and the
 * terminate handler before it looks for a request for help, which may end the program. next_option
 * then passes on the parser's results and stops at a bad one, and finish flushes before main
 * returns.
 */
#include "std/program_frame.h"

#include <exception>
#include <new>

#include "std/standard_streams.h"

namespace quillon {

namespace {

/// Our code throws nothing, but the standard library can; that must not end in a signal.
[[noreturn]] void report_uncaught_exception()
{
    try {
        // Rethrowing is how the type of the pending exception is learnt; without one, control
        // falls through to the last message.
        if (const std::exception_ptr thrown = std::current_exception())
            std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
        fatal_error("not enough memory");
    } catch (const std::exception& failure) {
        fatal_error(failure.what());
    }
    fatal_error("internal failure");
}

std::string_view relative_to_project(std::string_view source)
{
    // The last src/ counts, so /work/src/std/a.cpp becomes src/std/a.cpp.
    const std::size_t folder = source.rfind("src/");
    return folder == std::string_view::npos ? source : source.substr(folder);
}

}  // namespace

program_frame::program_frame(int argc, char** argv, std::string_view option_string,
                             frame_style chosen_style, std::string_view source)
    : command_line(argv, argc),
      letters(option_string),
      style(chosen_style),
      source_path(relative_to_project(source)),
      parser(command_line, letters)
{
    set_up_standard_streams();
    std::set_terminate(report_uncaught_exception);
    handle_help_option(command_line, source_path);
}

option program_frame::next_option()
{
    option next = parser.pgetopt();
    if (next == '?') refuse_usage();
    // The view covers a whole terminated word of argv, so its data serves as a C string and lasts
    // as long as argv.
    if (next == style.comment_letter && next.has_argument()) comment_text = next.as_text().data();
    return next;
}

void program_frame::read_options()
{
    while (next_option()) continue;
}

void program_frame::refuse_usage() const
{
    print_usage_line(*style.usage_stream, command_line.front(), letters);
    *style.usage_stream << style.text_after_usage;
    if (style.help_after_usage) print_program_help(source_path, 1);
    end_program(1);
}

int program_frame::finish(int status) const
{
    return flush_standard_streams(status);
}

std::string_view program_frame::name() const
{
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    const std::string_view file = source_path.substr(source_path.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

}  // namespace quillon
