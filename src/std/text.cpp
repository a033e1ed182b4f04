/*
 * Builds strings by printf-style formatting and by swapping one character for another.
 */
#include "std/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace quillon {

std::string formatted(const char* format, ...)
{
    std::string text(127, '\0');
    for (;;) {
        std::va_list values;
        va_start(values, format);
        const int needed = std::vsnprintf(text.data(), text.size() + 1, format, values);
        va_end(values);
        // vsnprintf returns the full length even when it truncates: 200 against 127 enlarges the
        // text for a second pass. A negative result, an error, gives an empty string.
        const bool fitted = needed <= std::ssize(text);
        text.resize(std::max(needed, 0));
        if (fitted) return text;
    }
}

std::string copy_replacing_char(std::string_view text, char from, char to)
{
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), from, to);
    return copy;
}

}  // namespace quillon
