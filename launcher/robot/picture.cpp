// A picture of a window, as a PNG file.
#include <windows.h>

#include <wincodec.h>

#include <stdexcept>

#include "launcher/robot/sight.h"
#include "platform/windows/ui/handles.h"
#include "platform/windows/wide.h"

namespace keldrin::robot {
namespace {

// Copies the window's own device context, so the picture includes the frame and the title bar.
ui::ScopedBitmap Photograph(HWND window) {
    // Carries out any painting still due, in child windows too; otherwise the copy could show
    // outdated areas.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT outline{};
    GetWindowRect(window, &outline);
    const int width = outline.right - outline.left;
    const int height = outline.bottom - outline.top;

    const ui::ScopedCanvas canvas = ui::NewCanvas();
    HDC shown = GetWindowDC(window);
    // Made to match the window's context, because a bitmap compatible with a fresh memory context
    // would be monochrome.
    ui::ScopedBitmap picture(CreateCompatibleBitmap(shown, width, height));
    const ui::Selected selected(canvas.get(), picture.get());
    BitBlt(canvas.get(), 0, 0, width, height, shown, 0, 0, SRCCOPY);
    ReleaseDC(window, shown);
    return picture;
}

}  // namespace

// COM must already be initialised on the calling thread. The first step that fails ends the work
// with an exception that names the file.
void SavePicture(HWND window, const std::string& png_path) {
    const auto check = [&](HRESULT result) {
        if (FAILED(result)) throw std::runtime_error("The picture cannot be saved as " + png_path);
    };
    ComPtr<IWICImagingFactory> imaging;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(&imaging)));
    ComPtr<IWICBitmap> picture;
    // GDI does not maintain an alpha channel, so it is ignored; taken at its word, it could make
    // the picture transparent.
    check(imaging->CreateBitmapFromHBITMAP(Photograph(window).get(), nullptr, WICBitmapIgnoreAlpha,
                                           &picture));
    ComPtr<IWICStream> file;
    check(imaging->CreateStream(&file));
    check(file->InitializeFromFilename(Widen(png_path).c_str(), GENERIC_WRITE));

    ComPtr<IWICBitmapEncoder> encoder;
    check(imaging->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder));
    check(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache));
    ComPtr<IWICBitmapFrameEncode> frame;
    check(encoder->CreateNewFrame(&frame, nullptr));
    check(frame->Initialize(nullptr));
    check(frame->WriteSource(picture.Get(), nullptr));
    // The frame has to be committed before the encoder, and the PNG is complete only after both.
    check(frame->Commit());
    check(encoder->Commit());
}

}  // namespace keldrin::robot
