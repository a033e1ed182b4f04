/*
 * Runs bash command lines in a temporary folder and returns their status and both output streams.
 * The command, its input and its outputs are kept as files one level above the folder in which the
 * command runs, so they don't mix with the files it makes there. The free functions make a new
 * folder for each call and remove it afterwards.
 */
#include "support/shell.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "std/text.h"

namespace quillon {

namespace fs = std::filesystem;

scratch_folder::scratch_folder()
{
    // Needs a writable string, because mkdtemp replaces the six X's in place.
    std::string name = fs::temp_directory_path() / "quillon-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    base = name;
    fs::create_directory(path());
}

scratch_folder::~scratch_folder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(base, ignored);
}

outcome scratch_folder::run(std::string_view command, std::string_view input) const
{
    write("../command", command);
    write("../in", input);
    // The shell started here sees only the name of the command file, so quotes and pipes in the
    // command need no escaping.
    const int ending = std::system(
        concat("cd ", path(), " && unset QUILLON_PATH QUILLON_PRECISION && PATH=", bin_folder(),
               ":\"$PATH\" timeout 300 bash -o pipefail ../command <../in >../out 2>../err")
            .c_str());
    // If a signal ends the shell itself, the status is 128 plus its number, such as 137 for signal
    // 9.
    outcome result{WIFEXITED(ending) ? WEXITSTATUS(ending) : 128 + WTERMSIG(ending), read("../out"),
                   read("../err")};
    for (const char* sign : {"Sanitizer", "runtime error:"})
        EXPECT_THAT(result.err, testing::Not(testing::HasSubstr(sign))) << command;
    return result;
}

std::string scratch_folder::output_of(std::string_view command, std::string_view input) const
{
    const outcome result = run(command, input);
    EXPECT_EQ(result.status, 0) << command << '\n' << result.err;
    return result.out;
}

std::string scratch_folder::read(std::string_view name) const
{
    std::ostringstream text;
    // A file that didn't open supplies no characters, so the result is then empty.
    text << std::ifstream(path() / name).rdbuf();
    return text.str();
}

void scratch_folder::write(std::string_view name, std::string_view text) const
{
    std::ofstream(path() / name) << text;
}

outcome run(std::string_view command, std::string_view input)
{
    return scratch_folder().run(command, input);
}

std::string output_of(std::string_view command, std::string_view input)
{
    return scratch_folder().output_of(command, input);
}

void expect_refusal(std::string_view command, std::string_view message, std::string_view input)
{
    const outcome result = run(command, input);
    EXPECT_EQ(result.status, 1) << command;
    EXPECT_THAT(result.err, testing::HasSubstr(std::string(message))) << command;
    EXPECT_EQ(result.out, "") << command;
}

fs::path source_tree()
{
    return QUILLON_SOURCE_TREE;
}

fs::path bin_folder()
{
    return QUILLON_BIN_DIR;
}

}  // namespace quillon
