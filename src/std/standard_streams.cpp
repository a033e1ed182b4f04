/*
 * Puts large buffers that call read and write directly under std::cin, std::cout and std::cerr,
 * and speeds up the output of reals. set_up_standard_streams installs them, and
 * flush_standard_streams, called before the program ends, turns lost output into an exit status.
 * Reports are written out before results and before a read that may wait, so they do not lag
 * behind. When the buffers are destroyed, the streams get their former ones back.
 */
#include "std/standard_streams.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <locale>

#include "std/errors.h"
#include "std/real_text.h"
#include "std/text.h"

namespace quillon {

namespace {

using stream_storage = std::array<char, 65536>;

class fast_num_put : public std::num_put<char> {
public:
    fast_num_put() : std::num_put<char>(1) {}  // 1: no locale owns the facet

protected:
    using std::num_put<char>::do_put;

    iter_type do_put(iter_type out, std::ios_base& stream, char fill, double x) const override
    {
        constexpr auto unusual =
            std::ios::floatfield | std::ios::showpoint | std::ios::showpos | std::ios::uppercase;
        // Only the plain general format without padding takes the fast path; other flags, a width
        // or a failed conversion go to the library below.
        if (!(stream.flags() & unusual) && stream.width() == 0) {
            // No double has more digits, and the library would take minutes over a huge request.
            constexpr std::streamsize most_digits = 767;
            // The 16 extra characters hold the sign, the point and an exponent such as e-308, or
            // the leading zeros of 0.0001.
            std::array<char, most_digits + 16> text;
            const auto [end, error] =
                real_to_chars(text.begin(), text.end(), x,
                              static_cast<int>(std::min(stream.precision(), most_digits)));
            if (error == std::errc()) return std::copy(text.data(), end, out);
        }
        return std::num_put<char>::do_put(out, stream, fill, x);
    }
};

class output_buffer : public std::streambuf {
public:
    explicit output_buffer(int file) : descriptor(file) { reset(); }

    /// The errno of the first failed write, or 0. Nothing is written after a failure.
    int failure() const { return error; }

    // A write may accept only part of the bytes, so the loop goes on from where it stopped, and it
    // repeats a call that a signal interrupted. After a failure the buffer is still emptied, so
    // further output is dropped.
    void drain()
    {
        for (const char* next = pbase(); next != pptr() && error == 0;) {
            const ssize_t written = ::write(descriptor, next, pptr() - next);
            if (written >= 0)
                next += written;
            else if (errno != EINTR)
                error = errno;
        }
        reset();
    }

protected:
    int sync() override
    {
        drain();
        // Reports success even after a failure, so the stream stays usable; the error is kept for
        // failure().
        return 0;
    }

    int_type overflow(int_type c) override
    {
        // The call is virtual: in a result_buffer it drains the reports first. It leaves the
        // buffer empty, so the sputc below finds room and does not come back here.
        sync();
        return c == traits_type::eof() ? 0 : sputc(traits_type::to_char_type(c));
    }

    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        // The base class splits text that does not fit and calls overflow as the buffer fills up.
        if (size > epptr() - pptr()) return std::streambuf::xsputn(text, size);
        std::copy_n(text, size, pptr());
        pbump(static_cast<int>(size));
        return size;
    }

private:
    void reset() { setp(storage.begin(), storage.end()); }

    int descriptor;
    int error = 0;
    stream_storage storage;
};

/// Standard output: reports go out before it, and a failed write ends the program at once.
class result_buffer : public output_buffer {
public:
    explicit result_buffer(output_buffer& reports) : output_buffer(STDOUT_FILENO), earlier(reports)
    {
    }

protected:
    int sync() override
    {
        // The order keeps a report ahead of the results that were still waiting when it was made.
        earlier.drain();
        drain();
        if (failure()) end_program(1);
        return 0;
    }

private:
    output_buffer& earlier;
};

class input_buffer : public std::streambuf {
protected:
    int_type underflow() override
    {
        std::cerr.flush();  // The read may wait for a long time.
        ssize_t size = 0;
        while ((size = ::read(STDIN_FILENO, storage.data(), storage.size())) < 0)
            if (errno != EINTR)
                fatal_error(concat("cannot read standard input: ", std::strerror(errno)));
        // A size of 0 means end of input and leaves an empty area, so a later call reads again.
        setg(storage.data(), storage.data(), storage.data() + size);
        // to_int_type keeps a byte of 255 distinct from the end-of-file value.
        return size == 0 ? traits_type::eof() : traits_type::to_int_type(storage.front());
    }

private:
    stream_storage storage;
};

bool both_outputs_reach_one_file()
{
    using file_status = struct stat;
    file_status out{}, err{};
    // Device and inode together identify a file. If either descriptor is closed, fstat fails and
    // the outputs count as separate.
    return fstat(STDOUT_FILENO, &out) == 0 && fstat(STDERR_FILENO, &err) == 0 &&
           out.st_dev == err.st_dev && out.st_ino == err.st_ino;
}

/// Holds the buffers while the standard streams use them.
class installed_buffers {
public:
    installed_buffers()
    {
        // With "2>&1", one shared buffer keeps reports and results in the order written.
        if (both_outputs_reach_one_file()) std::cerr.rdbuf(&results);
        // std::cerr flushes after every insertion by default; only a terminal keeps that.
        if (!isatty(STDERR_FILENO)) std::cerr.unsetf(std::ios::unitbuf);
        // By default reading std::cin and writing std::cerr both flush std::cout first, which
        // would undo the buffering and put results ahead of reports.
        std::cin.tie(nullptr);
        std::cerr.tie(nullptr);
    }

    ~installed_buffers()
    {
        // Drains while the buffers still exist, then restores the old ones, so that output from
        // later destructors does not reach dead buffers.
        reports.drain();
        results.drain();
        std::cin.rdbuf(plain_input);
        std::cout.rdbuf(plain_output);
        std::cerr.rdbuf(plain_errors);
    }

    /// Returns whether everything written so far has arrived.
    bool drain()
    {
        reports.drain();
        results.drain();
        if (results.failure()) {
            // Goes straight to the reports buffer, because std::cerr may share the results buffer,
            // which writes nothing after its failure.
            std::ostream(&reports)
                << "error: cannot write standard output: " << std::strerror(results.failure())
                << std::endl;
            return false;
        }
        // A user who closed the error stream asked for no reports.
        return reports.failure() == 0 || reports.failure() == EBADF;
    }

private:
    // The order of these members matters: `results` refers to `reports`, and the initialisers of
    // the plain pointers install the buffers, which must be constructed by then.
    input_buffer input;
    output_buffer reports{STDERR_FILENO};
    result_buffer results{reports};
    std::streambuf* plain_input = std::cin.rdbuf(&input);
    std::streambuf* plain_output = std::cout.rdbuf(&results);
    std::streambuf* plain_errors = std::cerr.rdbuf(&reports);
};

installed_buffers* installed = nullptr;

}  // namespace

void set_up_standard_streams()
{
    use_fast_numbers(std::cout);
    use_fast_numbers(std::cerr);
    // Static, so a second call installs nothing new and the buffers last until the program's
    // static objects are destroyed.
    static installed_buffers buffers;
    installed = &buffers;
}

int flush_standard_streams(int status)
{
    const bool complete = !installed || installed->drain();
    // A status that already tells of an error is kept; only 0 is replaced.
    return complete || status != 0 ? status : 1;
}

void use_fast_numbers(std::ios& stream)
{
    static fast_num_put facet;
    static const std::locale fast(std::locale::classic(), &facet);
    stream.imbue(fast);
}

}  // namespace quillon
