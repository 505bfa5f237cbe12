// The PNG decoder against the system's imaging component, on every picture of both programs, on
// pictures of every kind it decodes written here, and on damaged files.
#include "png.h"

#include <gtest/gtest.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Equality covers width, height and each whole 32-bit word, so both decoders must leave the top
// byte zero. A default Image, 0 by 0 with no pixels, stands for a failed decoding.
struct Image {
    LONG width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, row by row from the top
    bool operator==(const Image&) const = default;
};

// The reference: the imaging component's decoding.
Image decodedBySystem(const std::string& png) {
    Image out;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    UINT w = 0, h = 0;
    // Each call needs the object made by the one before it, so the chain stops at the first
    // failure. Pointers not reached stay null, and out stays empty.
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(
            stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(png.data())),
                                         static_cast<DWORD>(png.size()))) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand,
                                                   &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                        nullptr, 0, WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&w, &h))) {
        // The buffer is sized before the copy: 32bppBGR takes 4 bytes a pixel, so one row is w * 4
        // bytes with no padding.
        out = {static_cast<LONG>(w), static_cast<LONG>(h), std::vector<std::uint32_t>(w * h)};
        if (FAILED(converter->CopyPixels(nullptr, w * 4, w * h * 4,
                                         reinterpret_cast<BYTE*>(out.pixels.data()))))
            out = {};
        // The format leaves the fourth byte of a pixel unspecified. It is cleared here because
        // Image compares whole words. After a failed copy out is empty and the loop does nothing.
        for (auto& p : out.pixels)
            p &= 0xFFFFFF;
    }
    // Released from the last made to the first, since later objects read through earlier ones. The
    // stream reads from png's own memory, which outlives them all here.
    for (IUnknown* u : std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory})
        if (u) u->Release();
    return out;
}

// Runs the decoder under test and copies its bitmap into an Image. The words are taken unmasked,
// so a nonzero top byte shows up as a difference from the reference.
Image decoded(const std::string& png) {
    Image out;
    HBITMAP bitmap = win32::decodePng(png.data(), static_cast<DWORD>(png.size()));
    DIBSECTION dib{};
    if (!bitmap || !GetObjectW(bitmap, sizeof dib, &dib)) return out;
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
    out.width = dib.dsBm.bmWidth;
    out.height = dib.dsBm.bmHeight;
    const auto* bits = static_cast<const std::uint32_t*>(dib.dsBm.bmBits);
    // At 32 bits a pixel the rows of a DIB have no padding, and a top-down one starts with the top
    // row, so one run of width * height words is the picture. It is copied before DeleteObject
    // frees the bits.
    out.pixels.assign(bits, bits + out.width * out.height);
    DeleteObject(bitmap);
    return out;
}

// A picture of a given kind, 6 rows high, written here. Its width is odd, so that rows of samples
// under 8 bits end inside a byte. Interlaced, one column wide: its data is then as long as if it
// were not, in another order of rows, so that only the interlace method tells them apart.
struct Kind {
    const char* what;
    int colourType, depth;
    bool transparency; // with a tRNS chunk: the palette's alphas, else the first pixel's colour
    bool interlaced = false;
    int width = 13;
};
constexpr int pictureHeight = 6;

// Sample c of pixel (x, y), within the depth: varied, so that a wrong filter or unpacking shows.
// Those of 8 bits take six levels, 51 apart, so that Paeth's predictor meets its ties.
unsigned sample(int x, int y, int c, int depth) {
    // Unsigned arithmetic, so the product wraps at 32 bits. For x = y = c = 0 it is 7 * 2654435761
    // mod 2^32 = 1401181143, and shifted by 13 gives 171042: sample 0 at 8 bits (171042 % 6 is 0),
    // 2 at 4 bits.
    const std::uint32_t hash =
        static_cast<std::uint32_t>(x * 73 + y * 151 + c * 29 + 7) * 2654435761u >> 13;
    return depth == 8 ? hash % 6 * 51 : hash & ((1u << depth) - 1);
}

std::string bigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A chunk is the body's length, the type, the body and a CRC-32. The CRC covers type and body but
// not the length, and is computed bit by bit, starting from all ones and inverted at the end.
std::string chunk(const char* type, const std::string& body) {
    const std::string typed = type + body;
    std::uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : typed) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return bigEndian(static_cast<std::uint32_t>(body.size())) + typed + bigEndian(~crc);
}

// The order of the comparisons settles ties: a before b before c. With a = 0, b = 153, c = 102, p
// is 51 and the distances are 51, 102 and 51, so a wins over c. A decoder that breaks ties
// otherwise restores other bytes.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Rows filtered in turn by average, Paeth, none, sub and up, the first with zeros above it, each
// after its filter type byte.
std::string filtered(const std::vector<std::string>& rows, std::size_t bytesPerPixel) {
    std::string out, prior(rows[0].size(), '\0');
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // Rows 0 to 5 get types 3, 4, 0, 1, 2, 3, so the sixth row meets the average filter again,
        // this time with a real row above it.
        const int filter = static_cast<int>((y + 3) % 5);
        out += static_cast<char>(filter);
        for (std::size_t i = 0; i < rows[y].size(); ++i) {
            // Bytes left of the row's first pixel count as 0. The cast to unsigned char keeps
            // values at 0 to 255 even where char is signed, as the average and Paeth need.
            const auto at = [&](const std::string& row, std::size_t back) {
                return i >= back ? static_cast<unsigned char>(row[i - back]) : 0;
            };
            const int a = at(rows[y], bytesPerPixel), b = at(prior, 0),
                      c = at(prior, bytesPerPixel);
            const int predicted = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? paeth(a, b, c)
                                                : 0;
            // The difference is kept modulo 256, and the decoder's addition wraps back the same
            // way.
            out += static_cast<char>(rows[y][i] - predicted);
        }
        // The unfiltered row is kept, because predictions are made from the original bytes, which
        // the decoder has restored by then.
        prior = rows[y];
    }
    return out;
}

// The PNG file: its image data in stored deflate blocks of 32 bytes at most, the zlib stream
// split between two IDAT chunks.
std::string png(const Kind& kind) {
    // Samples a pixel, indexed by PNG colour type. Types 1 and 5 do not exist and hold 0.
    static constexpr int channelsOf[7] = {1, 0, 3, 1, 2, 0, 4};
    const int depth = kind.depth, channels = channelsOf[kind.colourType];
    const int pixelBits = channels * depth;
    const int width = kind.width;
    std::string header = bigEndian(width) + bigEndian(pictureHeight);
    header += {static_cast<char>(depth), static_cast<char>(kind.colourType), 0, 0,
               static_cast<char>(kind.interlaced)};
    std::string file = "\x89PNG\r\n\x1A\n" + chunk("IHDR", header);
    if (kind.colourType == 3) {
        std::string palette, alphas;
        // One entry for each value the depth can index, 1 << depth of them. The products wrap at 8
        // bits, so the colours are scattered and not in order.
        for (int k = 0; k < 1 << depth; ++k) {
            palette += {static_cast<char>(k * 97 + 31), static_cast<char>(k * 53 + 200),
                        static_cast<char>(k * 29 + 7)};
            alphas += static_cast<char>(k * 71);
        }
        file += chunk("PLTE", palette);
        if (kind.transparency) file += chunk("tRNS", alphas);
    } else if (kind.transparency) {
        // For grey and RGB, tRNS holds one colour of 16 bits a sample, high byte first, hence the
        // 0 before each. Taking pixel (0, 0) ensures that at least one pixel matches it.
        std::string colour;
        for (int c = 0; c < channels; ++c)
            colour += {0, static_cast<char>(sample(0, 0, c, depth))};
        file += chunk("tRNS", colour);
    }

    // Adam7's passes (first column and row, steps between them), or the whole picture.
    struct Pass {
        int x0, y0, dx, dy;
    };
    const auto passes =
        kind.interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                        : std::vector<Pass>{{0, 0, 1, 1}};
    std::string raw;
    for (const auto& [x0, y0, dx, dy] : passes) {
        // Rounded up. At width 1, the pass starting at column 0 with step 8 has (1 + 7) / 8 = 1
        // column, the one starting at column 4 has (1 - 4 + 7) / 8 = 0.
        const int columns = (width - x0 + dx - 1) / dx;
        std::vector<std::string> rows;
        for (int y = y0; y < pictureHeight; y += dy) {
            std::string row((columns * pixelBits + 7) / 8, '\0');
            // The leftmost sample goes into the highest bits: at 2 bits a sample, the third starts
            // at bit 4 and is shifted left by 2. Unused bits at the row's end stay 0.
            for (int x = x0, bit = 0; x < width; x += dx)
                for (int c = 0; c < channels; ++c, bit += depth)
                    row[bit / 8] = static_cast<char>(row[bit / 8] | sample(x, y, c, depth)
                                                                        << (8 - depth - bit % 8));
            rows.push_back(row);
        }
        // A pass without pixels adds nothing, not even filter bytes. At one column the remaining
        // passes give rows 0, 4, 2, 1, 3, 5, as many bytes as the plain order. Below 8 bits a
        // pixel, filters look back one whole byte.
        if (columns > 0 && !rows.empty()) raw += filtered(rows, std::max(pixelBits / 8, 1));
    }

    std::string zlib = "\x78\x01";
    for (std::size_t at = 0; at < raw.size(); at += 32) {
        const auto n = static_cast<unsigned>(std::min<std::size_t>(32, raw.size() - at));
        // A stored block's header: the last-block flag, then the length and its complement, low
        // byte first. 32 bytes give 20 00 DF FF in hex; as n never exceeds 32, the high bytes are
        // constant.
        zlib += {static_cast<char>(at + n == raw.size()), static_cast<char>(n), 0,
                 static_cast<char>(~n), static_cast<char>(0xFF)};
        zlib += raw.substr(at, n);
    }
    // Adler-32 over the uncompressed bytes, filter types included, which ends the zlib stream high
    // byte first.
    std::uint32_t s1 = 1, s2 = 0;
    for (unsigned char byte : raw) {
        s1 = (s1 + byte) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    zlib += bigEndian(s2 << 16 | s1);
    return file + chunk("IDAT", zlib.substr(0, zlib.size() / 2)) +
           chunk("IDAT", zlib.substr(zlib.size() / 2)) + chunk("IEND", "");
}

// A file that cannot be opened reads as an empty string.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::filesystem::path> projectPictures() {
    std::vector<std::filesystem::path> files;
    for (const char* folder :
         {PROJECT_SOURCE "/stabra/resources", PROJECT_SOURCE "/pendrel/resources"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".png") files.push_back(entry.path());
    return files;
}

TEST(Png, EveryPictureOfTheProgramsDecodesAsTheSystemDecodesIt) {
    const auto files = projectPictures();
    // Without a minimum, an empty list would let the test pass with nothing compared.
    ASSERT_GE(files.size(), 9u);
    for (const auto& file : files) {
        const std::string png = fileBytes(file);
        const Image reference = decodedBySystem(png);
        // A failed reference is an empty Image and would equal a failed decoding, so it must be
        // ruled out first.
        ASSERT_GT(reference.width, 0) << file;
        EXPECT_TRUE(decoded(png) == reference) << file;
    }
}

TEST(Png, EveryKindOfPictureDecodesAsTheSystemDecodesItAndAnInterlacedOneNot) {
    const Kind kinds[] = {
        {"grey, 1 bit", 0, 1, false},
        {"grey, 2 bits", 0, 2, false},
        {"grey, 4 bits", 0, 4, false},
        {"grey, 8 bits", 0, 8, false},
        {"grey, 8 bits, a transparent grey", 0, 8, true},
        {"RGB", 2, 8, false},
        {"RGB, a transparent colour", 2, 8, true},
        {"palette, 1 bit", 3, 1, false},
        {"palette, 2 bits", 3, 2, false},
        {"palette, 4 bits", 3, 4, false},
        {"palette, 4 bits, with alphas", 3, 4, true},
        {"palette, 8 bits", 3, 8, false},
        {"grey and alpha", 4, 8, false},
        {"RGBA", 6, 8, false},
        {"interlaced RGB", 2, 8, false, true, 1},
        {"interlaced palette, 2 bits", 3, 2, false, true, 1},
    };
    for (const Kind& kind : kinds) {
        const std::string file = png(kind);
        const Image reference = decodedBySystem(file);
        // This also shows that the system accepts the interlaced files, so a refusal by decodePng
        // is not due to a malformed file.
        ASSERT_EQ(reference.width, kind.width) << kind.what;
        if (kind.interlaced)
            EXPECT_TRUE(decoded(file).pixels.empty()) << kind.what;
        else
            EXPECT_TRUE(decoded(file) == reference) << kind.what;
    }
}

TEST(Png, DamagedFilesGiveNoPicture) {
    const std::string png = fileBytes(PROJECT_SOURCE "/stabra/resources/schematic-100.png");
    // The signature takes 8 bytes and the IHDR chunk 25. A cut at 20 thus ends after the width,
    // and 41 is where the second chunk's body starts: 19 bytes go from there while its length
    // field keeps the old count.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"no signature", "GIF89a" + png.substr(6)},
        {"cut in the header", png.substr(0, 20)},
        {"cut in the data", png.substr(0, png.size() / 2)},
        {"the data's first bytes lost", png.substr(0, 41) + png.substr(60)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(decoded(c.bytes).pixels.empty()) << c.what;
}

} // namespace
