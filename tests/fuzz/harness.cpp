/*
 * Runs one input through a target's fuzz() with its console output thrown away. The replacements
 * for end_program() and fail() throw program_ended, which attempt() turns into false, while a
 * broken require() aborts the process. The working folder, std::cout and std::cerr are swapped
 * around fuzz(), which must therefore return rather than throw.
 */
#include "harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "star/record_file.h"
#include "std/errors.h"
#include "std/text.h"
#include "stream/io.h"

namespace quillon {

// These two take the place of the libraries' own.

void end_program(int /*status*/)
{
    throw program_ended{};
}

void stream::fail(const std::string& /*message*/)
{
    throw program_ended{};
}

void require(bool holds, const char* promise)
{
    if (holds) return;
    // This goes to C's stderr, since std::cerr is diverted while a target runs.
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

namespace {

namespace fs = std::filesystem;

/// A folder in which the stars' record files lead nowhere.
struct quiet_folder {
    quiet_folder()
    {
        fs::create_directory(path);
        for (const std::string_view name : {history_file_name, dump_file_name, hit_file_name})
            fs::create_symlink("/dev/null", path / name);
    }
    ~quiet_folder() { fs::remove_all(path); }

    fs::path path = fs::temp_directory_path() / concat("quillon-fuzz-", getpid());
};

}  // namespace

}  // namespace quillon

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quillon;
    static const quiet_folder folder;
    const fs::path home = fs::current_path();
    fs::current_path(folder.path);
    std::stringbuf discarded;
    std::streambuf* const results = std::cout.rdbuf(&discarded);
    std::streambuf* const reports = std::cerr.rdbuf(&discarded);

    fuzz(std::string(data, data + size));

    std::cout.rdbuf(results);
    std::cerr.rdbuf(reports);
    // Relative file names, such as those replay.cpp opens between inputs, resolve as before.
    fs::current_path(home);
    return 0;
}
