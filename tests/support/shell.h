#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillon {

struct outcome {
    /// Of the last command in the pipeline that failed; above 128 for a signal, 124 for a hang.
    int status = 0;
    std::string out;
    std::string err;
};

/// An empty folder in which command lines run with the built programs on their path.
class scratch_folder {
public:
    scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    ~scratch_folder();

    /// Runs a bash command line. A sanitizer's report fails the test, whatever status it expects.
    outcome run(std::string_view command, std::string_view input = "") const;

    /// The standard output of a command line that must succeed.
    std::string output_of(std::string_view command, std::string_view input = "") const;

    /// Empty if the file does not exist.
    std::string read(std::string_view name) const;
    void write(std::string_view name, std::string_view text) const;

    std::filesystem::path path() const { return base / "work"; }

private:
    std::filesystem::path base;
};

/// A scratch folder that is the test's own working folder, for library code that writes files.
class working_folder : public scratch_folder {
public:
    working_folder() { std::filesystem::current_path(path()); }
    ~working_folder() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous = std::filesystem::current_path();
};

// The same, each in a folder of its own.
outcome run(std::string_view command, std::string_view input = "");
std::string output_of(std::string_view command, std::string_view input = "");

/// Expects status 1, the message on the error stream and nothing on standard output.
void expect_refusal(std::string_view command, std::string_view message,
                    std::string_view input = "");

std::filesystem::path source_tree();
std::filesystem::path bin_folder();

}  // namespace quillon
