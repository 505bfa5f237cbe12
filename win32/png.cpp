#include "png.h"

#include <wincodec.h>

namespace win32 {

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

} // namespace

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

} // namespace win32
