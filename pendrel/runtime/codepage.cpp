/*
 * Converts strings between Windows-1251 and wide or UTF-8 text, one character at a time. ASCII
 * passes straight through; the other bytes share one table, indexed when reading a byte and
 * searched when writing one. The two writing functions differ only in how they gather a code point
 * before the shared lookup, so unmappable and malformed input both end as '?' and are not reported
 * to the caller.
 */
#include "codepage.h"

#include <cstdint>

namespace pendrel {

namespace {

// Unicode of the bytes 0x80 to 0xFF; 0x98 has no character and keeps its own code.
constexpr char16_t upper[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Searches the table backwards: U+0410 stands at index 64, so it becomes byte 0x80 + 64 = 0xC0.
char toCp1251(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    for (unsigned n = 0; n < 128; ++n)
        if (upper[n] == c) return static_cast<char>(0x80 + n);
    return '?';
}

char32_t fromCp1251(char c) {
    // Where char is signed, byte 0xC0 is negative and would pass the ASCII test below without this
    // cast.
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 ? b : upper[b - 0x80];
}

} // namespace

std::wstring cp1251ToWide(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (char c : text)
        out += static_cast<wchar_t>(fromCp1251(c));
    return out;
}

std::string wideToCp1251(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t n = 0; n < text.size(); ++n) {
        // An unpaired surrogate is not skipped: it fails the table search and gives a '?' of its
        // own.
        const auto c = static_cast<char32_t>(text[n]);
        // A UTF-16 surrogate pair is one character, and never in the code page.
        if (c >= 0xD800 && c < 0xDC00 && n + 1 < text.size() && text[n + 1] >= 0xDC00 &&
            text[n + 1] < 0xE000)
            ++n;
        out += toCp1251(c);
    }
    return out;
}

std::string utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t n = 0;
    while (n < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[n]);
        // Length 0 marks a continuation byte (0x80 to 0xBF) found where a sequence should start.
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 0;
        // The mask strips the length bits from the lead: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
        // For D0 90, 0xD0 leaves 0x10, and adding the six bits 0x10 gives 0x410.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // Starting at 1 means that even a stray byte moves n forward, so the outer loop ends.
        std::size_t k = 1;
        for (; length > 1 && k < length && n + k < utf8.size(); ++k) {
            const auto next = static_cast<unsigned char>(utf8[n + k]);
            if ((next & 0xC0) != 0x80) break;
            c = (c << 6) | (next & 0x3F);
        }
        if (length == 0 || k < length) { // a stray or cut-off sequence
            out += '?';
            // Skips only the bytes accepted so far. The byte that broke the sequence is decoded
            // afresh as a lead: D0 followed by "A" gives "?A".
            n += k;
            continue;
        }
        out += toCp1251(c);
        n += length;
    }
    return out;
}

} // namespace pendrel
