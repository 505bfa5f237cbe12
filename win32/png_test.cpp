// The PNG decoder against the system's imaging component, on every picture of both programs, and
// on damaged files.
#include "png.h"

#include <gtest/gtest.h>
#include <wincodec.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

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
        out = {static_cast<LONG>(w), static_cast<LONG>(h), std::vector<std::uint32_t>(w * h)};
        if (FAILED(converter->CopyPixels(nullptr, w * 4, w * h * 4,
                                         reinterpret_cast<BYTE*>(out.pixels.data()))))
            out = {};
        for (auto& p : out.pixels)
            p &= 0xFFFFFF;
    }
    for (IUnknown* u : std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory})
        if (u) u->Release();
    return out;
}

Image decoded(const std::string& png) {
    Image out;
    HBITMAP bitmap = win32::decodePng(png.data(), static_cast<DWORD>(png.size()));
    DIBSECTION dib{};
    if (!bitmap || !GetObjectW(bitmap, sizeof dib, &dib)) return out;
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
    out.width = dib.dsBm.bmWidth;
    out.height = dib.dsBm.bmHeight;
    const auto* bits = static_cast<const std::uint32_t*>(dib.dsBm.bmBits);
    out.pixels.assign(bits, bits + out.width * out.height);
    DeleteObject(bitmap);
    return out;
}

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
    ASSERT_GE(files.size(), 9u);
    for (const auto& file : files) {
        const std::string png = fileBytes(file);
        const Image reference = decodedBySystem(png);
        ASSERT_GT(reference.width, 0) << file;
        EXPECT_TRUE(decoded(png) == reference) << file;
    }
}

TEST(Png, DamagedFilesGiveNoPicture) {
    const std::string png = fileBytes(PROJECT_SOURCE "/stabra/resources/schematic-100.png");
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
