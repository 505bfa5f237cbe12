/*
 * Turns a PNG held in memory into a 32-bit top-down bitmap, or null on a fault. decodePng walks
 * the chunks, joins the compressed data and has `inflate` unpack it into a buffer of exactly the
 * expected size; then it undoes the row filters in place, from the top row down, and converts each
 * row to pixels. Within `inflate`, a single Inflater carries the bit position and the output from
 * block to block, and its `failed` flag, once set, stays set, so that faults can be checked after
 * several reads.
 */
#include "png.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace win32 {

namespace {

// A deflate stream (RFC 1951) unpacked into a buffer of the size it must fill: its input bits
// (the least significant first) and its output. Any fault sets `failed`.
struct Inflater {
    const std::uint8_t* at;
    const std::uint8_t* end;
    std::uint8_t* out;
    std::size_t size;
    std::size_t written = 0;
    // At most 15 bits are held when another byte is loaded, so no more than 23 are ever in use.
    std::uint32_t bits = 0;
    int count = 0; // fewer than 8 held after each take
    bool failed = false;

    // Asking for 0 bits reads nothing and gives 0, which the codes without extra bits rely on. At
    // the end of the input the result is 0 too, so only `failed` tells the two apart.
    unsigned take(int n) { // n <= 16
        while (count < n) {
            if (at == end) {
                failed = true;
                return 0;
            }
            // A new byte goes above the bits still held: with 3 held, it fills bits 3 to 10.
            bits |= static_cast<std::uint32_t>(*at++) << count;
            count += 8;
        }
        const unsigned value = bits & ((1u << n) - 1);
        bits >>= n;
        count -= n;
        return value;
    }
    // A byte too many is dropped and counts as a fault, so `written` never passes `size`.
    void put(std::uint8_t byte) {
        if (written < size)
            out[written++] = byte;
        else
            failed = true;
    }
};

// A canonical Huffman code: the number of codes of each length, the symbols in code order.
struct Huffman {
    std::uint16_t counts[16] = {};
    // Room for the largest set of lengths that a block can give: 288 literals and 32 distances.
    std::uint16_t symbols[320] = {};

    Huffman(const std::uint8_t* lengths, int n) {
        for (int i = 0; i < n; ++i)
            ++counts[lengths[i]];
        counts[0] = 0;
        std::uint16_t offsets[16] = {};
        for (int len = 1; len < 15; ++len)
            offsets[len + 1] = static_cast<std::uint16_t>(offsets[len] + counts[len]);
        // Within one length the symbols stay in ascending order, as canonical codes require.
        // Lengths 2, 1, 2 for symbols 0, 1, 2 give the order 1, 0, 2, that is the codes 10, 0, 11.
        for (int i = 0; i < n; ++i)
            if (lengths[i]) symbols[offsets[lengths[i]]++] = static_cast<std::uint16_t>(i);
    }
    // The next symbol, or -1.
    int decode(Inflater& r) const {
        // `first` is the first code of the current length and `index` the place of its symbol. For
        // lengths 2, 1, 2 and the bits 1, 1: at length 1, code 1 is past the single code, so index
        // becomes 1 and first 2; at length 2, code 3 is 1 past first, which gives symbols[2],
        // symbol 2. Going on to the next length means code was at least first + counts[len], so
        // code - first never turns negative.
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            // Huffman codes come with their most significant bit first, unlike the other fields,
            // so they are read bit by bit.
            code |= static_cast<int>(r.take(1));
            if (code - first < counts[len]) return symbols[index + code - first];
            index += counts[len];
            first = (first + counts[len]) << 1;
            code <<= 1;
        }
        return -1;
    }
};

// One block's literals and copies, up to its end code.
void inflateBlock(Inflater& r, const Huffman& literals, const Huffman& distances) {
    static constexpr std::uint16_t lengthBase[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                     15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                     67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::uint16_t distanceBase[30] = {
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    // Only the end code returns from inside the loop; each other way out ends at the line that
    // sets `failed`.
    while (!r.failed) {
        int symbol = literals.decode(r);
        if (symbol < 256) {
            if (symbol < 0) break;
            r.put(static_cast<std::uint8_t>(symbol));
            continue;
        }
        symbol -= 257;
        if (symbol < 0) return; // the end code
        // Extra bits: (n - 4) / 4 for length code n from 8 to 27, (n - 2) / 2 for distance n >= 4.
        if (symbol >= 29) break;
        // Length code 9 has base 13 and (9 - 4) / 4 = 1 extra bit: 13 or 14. Code 28 is the
        // exception, 258 with no extra bits.
        const std::size_t length =
            lengthBase[symbol] + r.take(symbol >= 8 && symbol < 28 ? (symbol - 4) / 4 : 0);
        const int d = distances.decode(r);
        // A block's own table can hold 32 distance codes, but only 30 have a meaning.
        if (d < 0 || d >= 30) break;
        const std::size_t distance = distanceBase[d] + r.take(d >= 4 ? (d - 2) / 2 : 0);
        // A copy must not start before the first byte of the output.
        if (distance > r.written) break;
        // Byte by byte, as the source may overlap what is being written: distance 1 and length 5
        // repeat the last byte five times.
        for (std::size_t k = 0; k < length; ++k)
            r.put(r.out[r.written - distance]);
    }
    r.failed = true;
}

// Fills `size` bytes at `out` from the deflate stream at `data`; false on a fault or a stream
// that is shorter.
bool inflate(const std::uint8_t* data, std::size_t length, std::uint8_t* out, std::size_t size) {
    Inflater r{data, data + length, out, size};
    for (bool last = false; !last && !r.failed;) {
        last = r.take(1);
        const unsigned type = r.take(2);
        std::uint8_t lengths[320] = {};
        if (type == 0) { // stored: to the byte boundary, then LEN, NLEN and LEN bytes
            // Fewer than 8 bits are held, all from a byte already begun, so dropping them leaves
            // `at` on the next whole byte.
            r.bits = r.count = 0;
            if (r.end - r.at < 4) return false;
            std::size_t n = r.at[0] | r.at[1] << 8;
            r.at += 4;
            if (static_cast<std::size_t>(r.end - r.at) < n) return false;
            while (n--)
                r.put(*r.at++);
        } else if (type == 1) { // the fixed codes
            std::fill(lengths, lengths + 144, 8);
            std::fill(lengths + 144, lengths + 256, 9);
            std::fill(lengths + 256, lengths + 280, 7);
            std::fill(lengths + 280, lengths + 288, 8);
            std::fill(lengths + 288, lengths + 318, 5);
            inflateBlock(r, Huffman(lengths, 288), Huffman(lengths + 288, 30));
        } else if (type == 2) { // codes of its own, themselves coded
            // 257 to 288 literal codes and 1 to 32 distance codes: at most 320, the size of
            // `lengths`.
            const int literalCount = static_cast<int>(r.take(5)) + 257;
            const int total = literalCount + static_cast<int>(r.take(5)) + 1;
            const int lengthCodes = static_cast<int>(r.take(4)) + 4;
            static constexpr std::uint8_t order[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                       11, 4,  12, 3, 13, 2, 14, 1, 15};
            std::uint8_t codeLengths[19] = {};
            // Lengths that the stream leaves out at the end of this order stay 0, which means an
            // unused symbol.
            for (int i = 0; i < lengthCodes; ++i)
                codeLengths[order[i]] = static_cast<std::uint8_t>(r.take(3));
            const Huffman code(codeLengths, 19);
            // Literal and distance lengths form one sequence, so a repeat may run from the first
            // table into the second.
            for (int n = 0; n < total && !r.failed;) {
                const int symbol = code.decode(r);
                if (symbol < 0 || (symbol == 16 && n == 0)) return false;
                if (symbol < 16) {
                    lengths[n++] = static_cast<std::uint8_t>(symbol);
                    continue;
                }
                // 16 repeats the previous length 3 to 6 times, so it cannot come first; 17 and 18
                // write 3 to 10 and 11 to 138 zeros.
                const std::uint8_t value = symbol == 16 ? lengths[n - 1] : 0;
                unsigned repeat = symbol == 16   ? 3 + r.take(2)
                                  : symbol == 17 ? 3 + r.take(3)
                                                 : 11 + r.take(7);
                if (n + static_cast<int>(repeat) > total) return false;
                while (repeat--)
                    lengths[n++] = value;
            }
            inflateBlock(r, Huffman(lengths, literalCount),
                         Huffman(lengths + literalCount, total - literalCount));
        } else {
            return false;
        }
    }
    // Output that is too long has already set `failed`; this comparison catches output that is too
    // short.
    return !r.failed && r.written == size;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    // The cast matters for the top byte: as an int, 0x80 or more shifted by 24 would not fit.
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// The Paeth predictor of a PNG row filter.
int paeth(int a, int b, int c) {
    // Picks whichever of left, above and above left is nearest to a + b - c, with ties going to a,
    // then b. For 10, 20, 12 the estimate is 18, at distances 8, 2 and 6, so the result is 20.
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

} // namespace

// The caller owns the bitmap returned and frees it with DeleteObject. Alpha is ignored.
HBITMAP decodePng(const void* data, DWORD size) {
    const auto* png = static_cast<const std::uint8_t*>(data);
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!png || size < 8 || std::memcmp(png, signature, 8) != 0) return nullptr;
    std::uint32_t width = 0, height = 0;
    // colourType stays -1 when no header chunk is found, which gives 0 channels below and so null.
    int depth = 0, colourType = -1, interlace = 0;
    std::string packed; // the IDAT chunks' data, joined
    const std::uint8_t* palette = nullptr;
    std::size_t paletteSize = 0;
    // A chunk takes 12 bytes besides its body: length, type and checksum. The loop condition keeps
    // size - at - 12 from wrapping in the length check.
    for (std::size_t at = 8; at + 12 <= size;) {
        const std::uint32_t length = bigEndian(png + at);
        const char* type = reinterpret_cast<const char*>(png + at + 4);
        const auto* body = png + at + 8;
        if (length > size - at - 12) return nullptr;
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            width = bigEndian(body);
            height = bigEndian(body + 4);
            depth = body[8];
            colourType = body[9];
            interlace = body[12];
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            palette = body;
            paletteSize = length;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            packed.append(reinterpret_cast<const char*>(body), length);
        }
        at += 12 + length;
    }
    // Grey (0), RGB (2), palette (3), grey and alpha (4), RGBA (6); 8 bits a sample, or fewer
    // for grey and palette; not interlaced.
    static constexpr int channelsOf[7] = {1, 0, 3, 1, 2, 0, 4};
    const int channels = colourType >= 0 && colourType <= 6 ? channelsOf[colourType] : 0;
    const bool packedSamples = colourType == 0 || colourType == 3;
    // The limit of 16384 on each side keeps `rows` at about 1.07 billion bytes at most, which
    // still fits a 32-bit size. The two bytes required of `packed` are the header skipped below.
    if (!channels || interlace || width == 0 || height == 0 || width > 0x4000 || height > 0x4000 ||
        !(depth == 8 || (packedSamples && (depth == 1 || depth == 2 || depth == 4))) ||
        packed.size() < 2)
        return nullptr;
    const std::size_t pixelBits = static_cast<std::size_t>(channels) * depth;
    // Rows are padded to whole bytes: 10 pixels of 1 bit take 2 bytes.
    const std::size_t stride = (width * pixelBits + 7) / 8;
    // The distance in bytes to the matching byte of the pixel on the left; for pixels smaller than
    // a byte, filters work on the byte before.
    const std::size_t step = pixelBits < 8 ? 1 : pixelBits / 8;
    // Each row has one more byte in front, its filter type.
    std::string rows(height * (stride + 1), '\0');
    // Past the zlib header; the checksum is not checked.
    auto* row = reinterpret_cast<std::uint8_t*>(rows.data());
    if (!inflate(reinterpret_cast<const std::uint8_t*>(packed.data()) + 2, packed.size() - 2, row,
                 rows.size()))
        return nullptr;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    // Rows of 32-bit pixels have no padding, so one pointer can run through the whole picture.
    auto* pixel = static_cast<std::uint32_t*>(bits);
    const std::uint8_t* prior = nullptr;
    // `prior` must take the row's start before `row` moves on; it then points to samples already
    // restored, as the filters need. Above the first row it is null and counts as zeros.
    for (std::uint32_t y = 0; y < height; ++y, prior = row, row += stride) {
        const std::uint8_t filter = *row++;
        bool fault = filter > 4;
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= step ? row[i - step] : 0, b = prior ? prior[i] : 0,
                      c = prior && i >= step ? prior[i - step] : 0;
            const int predicted = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? paeth(a, b, c)
                                                : 0;
            // The sum wraps at 256: 200 + 100 gives 44. Writing in place is what makes row[i -
            // step] a restored value for later bytes.
            row[i] = static_cast<std::uint8_t>(row[i] + predicted);
        }
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t bit = x * pixelBits;
            // The leftmost pixel sits in the highest bits: at depth 2, pixel 1 is shifted by 8 - 2
            // - 2 = 4.
            const unsigned v = depth == 8
                                   ? row[bit / 8]
                                   : (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
            std::uint32_t colour;
            if (colourType == 3) {
                // The size is in bytes: with 6 (two entries), index 1 needs byte 5 and passes,
                // index 2 needs byte 8 and fails. Without a palette the size is 0, so the null
                // pointer is never read.
                fault = fault || v * 3 + 2 >= paletteSize; // no such entry
                colour =
                    fault ? 0 : palette[v * 3] << 16 | palette[v * 3 + 1] << 8 | palette[v * 3 + 2];
            } else if (channels >= 3) {
                colour = row[bit / 8] << 16 | row[bit / 8 + 1] << 8 | row[bit / 8 + 2];
            } else {
                // Stretches the sample to 0 to 255 and copies it to all three colours: at depth 2,
                // 2 * 255 / 3 = 170 gives 0xAAAAAA.
                colour = (v * 255 / ((1u << depth) - 1)) * 0x010101u;
            }
            *pixel++ = colour;
        }
        // Checked once a row is done, for an unknown filter or a missing palette entry; the bitmap
        // is freed here, as the caller gets only null.
        if (fault) {
            DeleteObject(bitmap);
            return nullptr;
        }
    }
    return bitmap;
}

} // namespace win32
