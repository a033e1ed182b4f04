#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>
#include <string_view>

#include "std/real_text.h"

namespace quillon {

/// Collects texts and numbers, and hands them to a stream in one write when it goes:
/// `text_batch(out) << "m = " << mass << '\n';`. The bytes are those of a stream in its default
/// format, at half the cost. For the few lines that are written millions of times.
class text_batch {
public:
    explicit text_batch(std::ostream& destination) : out(destination) {}
    text_batch(const text_batch&) = delete;
    text_batch& operator=(const text_batch&) = delete;
    ~text_batch() { drain(); }

    text_batch& operator<<(std::string_view text)
    {
        if (text.size() > static_cast<std::size_t>(storage.end() - next)) return pass_on(text);
        next = std::copy(text.begin(), text.end(), next);
        return *this;
    }

    text_batch& operator<<(char c) { return *this << std::string_view(&c, 1); }
    text_batch& operator<<(int n) { return keep(std::to_chars(next, storage.end(), n), n); }

    text_batch& operator<<(real x)
    {
        if (out.flags() & std::ios::floatfield) return pass_on(x);
        return keep(real_to_chars(next, storage.end(), x, static_cast<int>(out.precision())), x);
    }

private:
    template <class Number>
    text_batch& keep(std::to_chars_result converted, Number value)
    {
        if (converted.ec != std::errc()) return pass_on(value);
        next = converted.ptr;
        return *this;
    }

    template <class Part>
    text_batch& pass_on(Part part)
    {
        drain();
        out << part;
        return *this;
    }

    void drain()
    {
        out.write(storage.data(), next - storage.data());
        next = storage.data();
    }

    std::ostream& out;
    std::array<char, 512> storage;
    char* next = storage.data();
};

}  // namespace quillon
