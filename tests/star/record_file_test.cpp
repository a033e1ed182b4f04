/*
 * Checks that records appended to a file arrive complete, both when written directly and while a
 * buffered_records object is alive and holds text back. The tests append through one small helper,
 * then read the file back from a working_folder. They also pin down the new file's permissions and
 * what survives a fatal error or a failed write.
 */
#include "star/record_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "std/errors.h"
#include "support/reports.h"
#include "support/shell.h"

namespace quillon {
namespace {

using testing::HasSubstr;

void append(std::string_view path, std::string_view text)
{
    append_record(path, [&](std::ostream& out) { out << text; });
}

TEST(record_file, appends_at_once_or_in_batches_of_whole_lines)
{
    const working_folder folder;
    folder.write("log", "old\n");
    append_record("log", [](std::ostream& out) { out << 1.0 / 3 << '\n'; });
    EXPECT_EQ(folder.read("log"), "old\n0.333333\n");

    std::string expected;
    {
        buffered_records batch;
        // The lines come to 248890 bytes, enough that part of them reaches the file before the
        // flush, cut only after a newline.
        for (int i = 0; i < 20000; ++i) {
            const std::string line = concat("record ", i, '\n');
            append("long", line);
            expected += line;
        }
        const std::string so_far = folder.read("long");
        EXPECT_TRUE(so_far.ends_with('\n') && so_far.size() < expected.size());
        batch.flush();
        EXPECT_EQ(folder.read("long"), expected);
        // No flush follows, so the end of the batch's scope has to write this line.
        append("long", "last\n");
    }
    EXPECT_EQ(folder.read("long"), expected + "last\n");
}

TEST(record_file, creates_a_file_that_its_owner_and_group_may_write_and_all_may_read)
{
    const working_folder folder;
    // With a mask of 022, a requested 0664 would show up as 0644.
    const mode_t previous = ::umask(0);
    append("new", "line\n");
    ::umask(previous);
    struct stat status {};
    ASSERT_EQ(::stat("new", &status), 0);
    const mode_t mode = status.st_mode & 07777;
    EXPECT_EQ(mode, 0664) << std::oct << mode;
}

TEST(record_file, a_fatal_error_loses_no_whole_line)
{
    const working_folder folder;
    const auto fail_in_a_record = [] {
        const buffered_records batch;
        append("log", "whole\n");
        append_record("log", [](std::ostream& out) {
            out << "half";
            fatal_error("stop");
        });
    };
    EXPECT_FATAL(fail_in_a_record(), "stop");
    EXPECT_EQ(folder.read("log"), "whole\n");
}

TEST(record_file, reports_and_remembers_lost_records)
{
    const working_folder folder;
    const captured_errors errors;
    buffered_records batch;
    // The second path fails on opening, as its folder does not exist; /dev/full opens but refuses
    // every write.
    for (const char* path : {"good", "missing/folder", "/dev/full"}) append(path, "line\n");
    batch.flush();
    EXPECT_FALSE(batch.has_lost_records("good"));
    EXPECT_TRUE(batch.has_lost_records("missing/folder"));
    EXPECT_TRUE(batch.has_lost_records("/dev/full"));
    EXPECT_THAT(errors.text(), HasSubstr("error: couldn't create file missing/folder\n"));
    EXPECT_THAT(errors.text(), HasSubstr("error: couldn't write file /dev/full"));
}

TEST(record_file, may_take_the_place_of_a_closed_standard_input)
{
    const working_folder folder;
    // With descriptor 0 free, the next open returns 0, which must count as valid. The death test's
    // child process does the closing, so the runner keeps its input.
    const auto append_without_input = [&] {
        ::close(STDIN_FILENO);
        append("no_input", "line\n");
        std::exit(folder.read("no_input") == "line\n" ? 0 : 2);
    };
    EXPECT_EXIT(append_without_input(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quillon
