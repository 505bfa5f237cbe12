#include "png.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace win32 {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bits of a deflate stream, the least significant first.
struct BitReader {
    const std::uint8_t* at;
    const std::uint8_t* end;
    std::uint32_t bits = 0;
    int count = 0;
    bool failed = false;

    unsigned take(int n) { // n <= 16
        while (count < n) {
            if (at == end) {
                failed = true;
                return 0;
            }
            bits |= static_cast<std::uint32_t>(*at++) << count;
            count += 8;
        }
        const unsigned value = bits & ((1u << n) - 1);
        bits >>= n;
        count -= n;
        return value;
    }
    // To the next byte boundary: fewer than 8 bits are ever held.
    void align() { bits = count = 0; }
};

// A canonical Huffman code: the number of codes of each length, the symbols in code order.
struct Huffman {
    std::uint16_t counts[16] = {};
    std::uint16_t symbols[320] = {};

    Huffman(const std::uint8_t* lengths, int n) {
        for (int i = 0; i < n; ++i)
            ++counts[lengths[i]];
        counts[0] = 0;
        std::uint16_t offsets[16] = {};
        for (int len = 1; len < 15; ++len)
            offsets[len + 1] = static_cast<std::uint16_t>(offsets[len] + counts[len]);
        for (int i = 0; i < n; ++i)
            if (lengths[i]) symbols[offsets[lengths[i]]++] = static_cast<std::uint16_t>(i);
    }
    // The next symbol, or -1.
    int decode(BitReader& r) const {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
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
bool inflateBlock(BitReader& r, const Huffman& literals, const Huffman& distances, Bytes& out) {
    static constexpr std::uint16_t lengthBase[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                     15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                     67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::uint8_t lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr std::uint16_t distanceBase[30] = {
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr std::uint8_t distanceExtra[30] = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                       4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                       9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    for (;;) {
        int symbol = literals.decode(r);
        if (symbol < 0 || r.failed) return false;
        if (symbol < 256) {
            out.push_back(static_cast<std::uint8_t>(symbol));
            continue;
        }
        if (symbol == 256) return true;
        symbol -= 257;
        if (symbol >= 29) return false;
        const std::size_t length = lengthBase[symbol] + r.take(lengthExtra[symbol]);
        const int d = distances.decode(r);
        if (d < 0 || d >= 30) return false;
        const std::size_t distance = distanceBase[d] + r.take(distanceExtra[d]);
        if (r.failed || distance > out.size()) return false;
        for (std::size_t from = out.size() - distance, k = 0; k < length; ++k) {
            const std::uint8_t byte = out[from + k];
            out.push_back(byte);
        }
    }
}

// A deflate stream (RFC 1951) unpacked.
bool inflate(const std::uint8_t* data, std::size_t size, Bytes& out) {
    BitReader r{data, data + size};
    bool last = false;
    while (!last) {
        last = r.take(1);
        const unsigned type = r.take(2);
        std::uint8_t lengths[320] = {};
        if (type == 0) { // stored
            r.align();
            if (r.end - r.at < 4) return false;
            const std::size_t length = r.at[0] | r.at[1] << 8;
            r.at += 4;
            if (static_cast<std::size_t>(r.end - r.at) < length) return false;
            out.insert(out.end(), r.at, r.at + length);
            r.at += length;
        } else if (type == 1) { // the fixed codes
            std::fill(lengths, lengths + 144, 8);
            std::fill(lengths + 144, lengths + 256, 9);
            std::fill(lengths + 256, lengths + 280, 7);
            std::fill(lengths + 280, lengths + 288, 8);
            std::fill(lengths + 288, lengths + 318, 5);
            if (!inflateBlock(r, Huffman(lengths, 288), Huffman(lengths + 288, 30), out))
                return false;
        } else if (type == 2) { // codes of its own, themselves coded
            const int literalCount = static_cast<int>(r.take(5)) + 257;
            const int distanceCount = static_cast<int>(r.take(5)) + 1;
            const int lengthCodes = static_cast<int>(r.take(4)) + 4;
            static constexpr std::uint8_t order[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                       11, 4,  12, 3, 13, 2, 14, 1, 15};
            std::uint8_t codeLengths[19] = {};
            for (int i = 0; i < lengthCodes; ++i)
                codeLengths[order[i]] = static_cast<std::uint8_t>(r.take(3));
            const Huffman code(codeLengths, 19);
            const int total = literalCount + distanceCount;
            for (int n = 0; n < total;) {
                const int symbol = code.decode(r);
                if (symbol < 0 || r.failed) return false;
                if (symbol < 16) {
                    lengths[n++] = static_cast<std::uint8_t>(symbol);
                    continue;
                }
                std::uint8_t value = 0;
                unsigned repeat = 0;
                if (symbol == 16) {
                    if (n == 0) return false;
                    value = lengths[n - 1];
                    repeat = 3 + r.take(2);
                } else {
                    repeat = symbol == 17 ? 3 + r.take(3) : 11 + r.take(7);
                }
                if (n + static_cast<int>(repeat) > total) return false;
                while (repeat--)
                    lengths[n++] = value;
            }
            if (!inflateBlock(r, Huffman(lengths, literalCount),
                              Huffman(lengths + literalCount, distanceCount), out))
                return false;
        } else {
            return false;
        }
        if (r.failed) return false;
    }
    return true;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// The Paeth predictor of a PNG row filter.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

} // namespace

HBITMAP decodePng(const void* data, DWORD size) {
    const auto* png = static_cast<const std::uint8_t*>(data);
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!png || size < 8 || std::memcmp(png, signature, 8) != 0) return nullptr;
    std::uint32_t width = 0, height = 0;
    int depth = 0, colourType = -1, interlace = 0;
    Bytes packed, palette;
    for (std::size_t at = 8; at + 12 <= size;) {
        const std::uint32_t length = bigEndian(png + at);
        const auto* type = png + at + 4;
        const auto* body = png + at + 8;
        if (length > size - at - 12) return nullptr;
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            width = bigEndian(body);
            height = bigEndian(body + 4);
            depth = body[8];
            colourType = body[9];
            interlace = body[12];
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            palette.assign(body, body + length);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            packed.insert(packed.end(), body, body + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + length;
    }
    // Grey (0), RGB (2), palette (3), grey and alpha (4), RGBA (6); 8 bits a sample, or fewer
    // for grey and palette; not interlaced.
    int channels = 0;
    switch (colourType) {
    case 0:
    case 3:
        channels = 1;
        break;
    case 2:
        channels = 3;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        return nullptr;
    }
    if (interlace || width == 0 || height == 0 || width > 0x4000 || height > 0x4000 ||
        !(depth == 8 ||
          ((colourType == 0 || colourType == 3) && (depth == 1 || depth == 2 || depth == 4))) ||
        packed.size() < 2)
        return nullptr;
    const std::size_t pixelBits = static_cast<std::size_t>(channels) * depth;
    const std::size_t stride = (width * pixelBits + 7) / 8,
                      step = std::max<std::size_t>(1, pixelBits / 8);
    Bytes rows;
    rows.reserve(height * (stride + 1));
    if (!inflate(packed.data() + 2, packed.size() - 2, rows) || rows.size() < height * (stride + 1))
        return nullptr; // past the zlib header; the checksum is not checked

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    auto* pixel = static_cast<std::uint32_t*>(bits);
    const std::uint8_t* prior = nullptr;
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* row = rows.data() + y * (stride + 1);
        const std::uint8_t filter = *row++;
        if (filter > 4) {
            DeleteObject(bitmap);
            return nullptr;
        }
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= step ? row[i - step] : 0, b = prior ? prior[i] : 0,
                      c = prior && i >= step ? prior[i - step] : 0;
            const int predicted = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? paeth(a, b, c)
                                                : 0;
            row[i] = static_cast<std::uint8_t>(row[i] + predicted);
        }
        prior = row;
        const auto sample = [&](std::uint32_t x, int channel) -> unsigned {
            if (depth == 8) return row[x * channels + channel];
            const std::size_t bit = x * static_cast<std::size_t>(depth);
            return (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
        };
        for (std::uint32_t x = 0; x < width; ++x) {
            unsigned r, g, b;
            if (colourType == 3) {
                const std::size_t entry = sample(x, 0) * 3u;
                if (entry + 2 >= palette.size()) {
                    DeleteObject(bitmap);
                    return nullptr;
                }
                r = palette[entry], g = palette[entry + 1], b = palette[entry + 2];
            } else if (channels >= 3) {
                r = sample(x, 0), g = sample(x, 1), b = sample(x, 2);
            } else {
                r = g = b = sample(x, 0) * 255 / ((1u << depth) - 1);
            }
            *pixel++ = r << 16 | g << 8 | b;
        }
    }
    return bitmap;
}

} // namespace win32
