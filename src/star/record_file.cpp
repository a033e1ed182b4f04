/*
 * Appends text records to files named by path, through buffers kept in one table for the whole
 * program. begin_record hands out a stream and counts it as unfinished; each stream received must
 * be matched by one end_record. Between records, full buffers are written, and once no
 * buffered_records object exists all files are written and closed.
 */
#include "star/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <list>
#include <sstream>
#include <string>

#include "std/standard_streams.h"

namespace quillon {

namespace {

class record_file {
public:
    explicit record_file(std::string_view file_path) : path(file_path) { use_fast_numbers(text); }
    record_file(const record_file&) = delete;
    record_file& operator=(const record_file&) = delete;

    ~record_file()
    {
        flush();
        if (descriptor >= 0) ::close(descriptor);
    }

    const std::string& get_path() const { return path; }
    bool has_lost_records() const { return lost; }
    bool is_full() const { return text.view().size() >= buffer_size; }

    std::ostream* open()
    {
        // A failed open is tried again on the next call, but lost stays set.
        if (descriptor < 0)
            descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0664);
        if (descriptor >= 0) return &text;
        std::cerr << "error: couldn't create file " << path << '\n';
        lost = true;
        return nullptr;
    }

    /// Writes the complete lines. A fatal error may have cut the last one short.
    void flush()
    {
        // Text arrives only through the stream that open() gives, so a non-empty buffer implies a
        // valid descriptor.
        std::string_view rest = text.view();
        if (rest.empty()) return;
        // Without any newline rfind gives npos, and npos + 1 is 0, so nothing is written and the
        // fragment is dropped below.
        rest = rest.substr(0, rest.rfind('\n') + 1);
        while (!rest.empty()) {
            const ssize_t written = ::write(descriptor, rest.data(), rest.size());
            if (written >= 0) {
                rest.remove_prefix(written);
            } else if (errno != EINTR) {
                // Taken before any output, which could change errno.
                const char* const reason = std::strerror(errno);
                std::cerr << "error: couldn't write file " << path << ": " << reason << '\n';
                lost = true;
                break;
            }
        }
        const std::string nothing;  // Assigned, not moved in, so that the buffer keeps its size.
        text.str(nothing);
    }

private:
    static constexpr std::size_t buffer_size = 65536;

    std::string path;
    int descriptor = -1;
    bool lost = false;
    std::ostringstream text;
};

struct file_table {
    // A list, because a record_file cannot be copied or moved, and streams already handed out must
    // stay valid as files are added.
    std::list<record_file> files;
    /// The buffered_records that exist.
    int holders = 0;
    int unfinished_records = 0;
};

/// Static, so that the files are flushed however the program ends.
file_table& table()
{
    static file_table instance;
    return instance;
}

record_file& file_named(std::string_view path)
{
    for (record_file& file : table().files)
        if (file.get_path() == path) return file;
    return table().files.emplace_back(path);
}

void write_what_is_due()
{
    file_table& all = table();
    // Clearing or emptying a file now could pull the text from under a caller still writing its
    // record.
    if (all.unfinished_records > 0) return;
    if (all.holders == 0) all.files.clear();
    for (record_file& file : all.files)
        if (file.is_full()) file.flush();
}

}  // namespace

std::ostream* begin_record(std::string_view path)
{
    // A null result is not counted as unfinished, so the caller must not call end_record for it.
    std::ostream* const out = file_named(path).open();
    if (out)
        ++table().unfinished_records;
    else
        write_what_is_due();
    return out;
}

void end_record()
{
    --table().unfinished_records;
    write_what_is_due();
}

buffered_records::buffered_records()
{
    ++table().holders;
}

buffered_records::~buffered_records()
{
    --table().holders;
    write_what_is_due();
}

void buffered_records::flush()
{
    for (record_file& file : table().files) file.flush();
}

bool buffered_records::has_lost_records(std::string_view path) const
{
    // A failed write shows only once it is tried, so text still buffered needs a flush before the
    // answer is final.
    return file_named(path).has_lost_records();
}

}  // namespace quillon
