/*
 * Answers requests for help by reading the program's own source at run time and copying its marked
 * lines to the error stream. A scan of the command line settles the level, then the first copy of
 * the source that opens is used. Without one, the version and build date are still printed.
 */
#include "std/help.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

#include "std/errors.h"
#include "std/text.h"

namespace quillon {

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> source_folders()
{
    // The empty folder leaves the path as given, because joining a path to it adds nothing.
    if (const char* const chosen = std::getenv("QUILLON_PATH")) return {"", chosen};
    std::error_code unknown;
    // With the error code, a link that cannot be read gives an empty path instead of an exception.
    const fs::path bin = fs::read_symlink("/proc/self/exe", unknown).parent_path();
    return {"", (bin / QUILLON_DATA_FROM_BIN).lexically_normal(), QUILLON_SOURCE_TREE};
}

std::optional<fs::path> find_source(std::string_view source_path)
{
    for (const fs::path& folder : source_folders())
        if (std::ifstream(folder / source_path)) return folder / source_path;
    return std::nullopt;
}

void print_marked_lines(const fs::path& source, std::string_view mark, std::string_view margin)
{
    std::ifstream in(source);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(mark)) std::cerr << margin << line.substr(mark.size()) << '\n';
    std::cerr << '\n';
}

}  // namespace

void handle_help_option(argument_list arguments, std::string_view source_path)
{
    int level = 0;
    for (const std::string_view argument : arguments.subspan(arguments.empty() ? 0 : 1)) {
        // The text may stand anywhere in an argument, so --help counts too, and -help given twice
        // reaches level 2.
        if (argument.find("-HELP") != std::string_view::npos)
            level = 2;
        else if (argument.find("-help") != std::string_view::npos)
            ++level;
    }
    if (level == 0) return;
    print_program_help(source_path, level);
    end_program(0);
}

void print_program_help(std::string_view source_path, int level)
{
    std::cerr << "\n    Quillon version " << version << "\n    program created "
              << copy_replacing_char(QUILLON_BUILD_DATE, '_', ' ') << "\n    source file ";
    const auto source = find_source(source_path);
    if (!source) {
        std::cerr << "unavailable\n";
        return;
    }
    std::cerr << "    " << source->string() << "\n\n";
    print_marked_lines(*source, "////", "   ");
    if (level >= 2) print_marked_lines(*source, "//++", "    + ");
}

}  // namespace quillon
