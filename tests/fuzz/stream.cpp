// Packs, unpacks and indexes the input. The converters use the C library's standard files, which
// are swapped for files in memory here.

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "harness.h"
#include "stream/converter.h"
#include "stream/scanner.h"

namespace quillon {

namespace {

// Runs work with the input as stdin and returns what reached stdout, even if program_ended cut it
// short. The input is a copy because fmemopen takes a writable buffer, which must outlive the
// stream.
template <class Work>
std::string run_on(std::string input, Work work)
{
    char* result = nullptr;
    std::size_t size = 0;
    std::FILE* const real_in = std::exchange(stdin, fmemopen(input.data(), input.size(), "r"));
    std::FILE* const real_out = std::exchange(stdout, open_memstream(&result, &size));
    std::FILE* const real_err = std::exchange(stderr, std::fopen("/dev/null", "w"));

    stream::input in;
    stream::output out;
    attempt([&] { work(in, out); });

    std::fclose(std::exchange(stdin, real_in));
    std::fclose(std::exchange(stdout, real_out));
    std::fclose(std::exchange(stderr, real_err));
    // open_memstream sets result and size on a flush or close, so they are read only after fclose;
    // the buffer must then be freed here.
    std::string output(result, size);
    std::free(result);
    return output;
}

std::string converted(const std::string& input, stream::stream_form form)
{
    return run_on(input, [&](auto& in, auto& out) { stream::convert_stream(in, out, form); });
}

}  // namespace

void fuzz(const std::string& input)
{
    using enum stream::stream_form;
    // What a refused first pass wrote still feeds the second.
    converted(converted(input, packed), text);
    converted(converted(input, text), packed);
    run_on(input, stream::write_index);
}

}  // namespace quillon
