#include "picture.h"

#include <wincodec.h>

namespace pendrel::win {

namespace {

// Releases a COM interface at the end of the scope.
template <class T> struct Com {
    T* p = nullptr;
    ~Com() {
        if (p) p->Release();
    }
    T** out() { return &p; }
    T* operator->() const { return p; }
};

// A 32-bit top-down DIB section with the PNG's pixels, or null.
HBITMAP decodePng(const void* data, DWORD size) {
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    HBITMAP bitmap = nullptr;
    {
        Com<IWICImagingFactory> factory;
        Com<IWICStream> stream;
        Com<IWICBitmapDecoder> decoder;
        Com<IWICBitmapFrameDecode> frame;
        Com<IWICFormatConverter> converter;
        UINT width = 0, height = 0;
        if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IWICImagingFactory,
                                       reinterpret_cast<void**>(factory.out()))) &&
            SUCCEEDED(factory->CreateStream(stream.out())) &&
            SUCCEEDED(
                stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)), size)) &&
            SUCCEEDED(factory->CreateDecoderFromStream(
                stream.p, nullptr, WICDecodeMetadataCacheOnDemand, decoder.out())) &&
            SUCCEEDED(decoder->GetFrame(0, frame.out())) &&
            SUCCEEDED(factory->CreateFormatConverter(converter.out())) &&
            SUCCEEDED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGR,
                                            WICBitmapDitherTypeNone, nullptr, 0,
                                            WICBitmapPaletteTypeCustom)) &&
            SUCCEEDED(converter->GetSize(&width, &height))) {
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = static_cast<LONG>(width);
            info.bmiHeader.biHeight = -static_cast<LONG>(height);
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            void* bits = nullptr;
            bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
            if (bitmap && FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4,
                                                       static_cast<BYTE*>(bits)))) {
                DeleteObject(bitmap);
                bitmap = nullptr;
            }
        }
    }
    if (com) CoUninitialize();
    return bitmap;
}

} // namespace

Picture loadPicture(const std::wstring& name, int dpi) {
    HMODULE module = GetModuleHandleW(nullptr);
    // Keeps the picture's own colour table.
    Picture picture{static_cast<HBITMAP>(
                        LoadImageW(module, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)),
                    {}};
    BITMAP bm{};
    if (!picture.bitmap || !GetObjectW(picture.bitmap, sizeof bm, &bm)) return picture;
    picture.size = {MulDiv(bm.bmWidth, dpi, 96), MulDiv(bm.bmHeight, dpi, 96)};
    const int percent = MulDiv(dpi, 100, 96);
    if (percent <= 100) return picture;
    int chosen = 200;
    for (int p : {125, 150, 175, 200})
        if (p >= percent) {
            chosen = p;
            break;
        }
    const std::wstring png = name + L"_" + std::to_wstring(chosen);
    if (HRSRC res = FindResourceW(module, png.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */))
        if (HGLOBAL data = LoadResource(module, res))
            if (HBITMAP drawn = decodePng(LockResource(data), SizeofResource(module, res))) {
                DeleteObject(picture.bitmap);
                picture.bitmap = drawn;
            }
    return picture;
}

} // namespace pendrel::win
