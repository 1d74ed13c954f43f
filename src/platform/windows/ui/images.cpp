#include "platform/windows/ui/images.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/windows/ui/drawings.h"

namespace keldrin::ui {
namespace {

// GDI smooths no edges, so a drawing is made this many times too large and then averaged.
constexpr int kOversampling = 4;

class Raster {
public:
    Raster(int width, int height) : width_(width) {
        const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
        void* bits = nullptr;
        bitmap.reset(Created(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, {}, 0)));
        pixels_ = static_cast<RGBQUAD*>(bits);
    }

    RGBQUAD& At(int x, int y) const { return pixels_[std::ptrdiff_t{y} * width_ + x]; }

    ScopedBitmap bitmap;

private:
    int width_;
    RGBQUAD* pixels_;
};

void Paint(HDC canvas, COLORREF color, int thickness, const std::vector<POINT>& points) {
    const ScopedPen pen(Created(CreatePen(thickness > 0 ? PS_SOLID : PS_NULL, thickness, color)));
    const Selected selected_pen(canvas, pen.get());
    SetDCBrushColor(canvas, color);
    (thickness > 0 ? Polyline : Polygon)(canvas, points.data(), static_cast<int>(points.size()));
}

Raster Enlarge(const Drawing& drawing, int width, int height) {
    Raster raster(width, height);
    const ScopedCanvas canvas = NewCanvas();
    const Selected bitmap(canvas.get(), raster.bitmap.get());
    const Selected brush(canvas.get(), GetStockObject(DC_BRUSH));
    SetDCBrushColor(canvas.get(), drawing.background);
    PatBlt(canvas.get(), 0, 0, width, height, PATCOPY);

    const double zoom = std::min(width / drawing.width, height / drawing.height);
    for (const Drawing::Shape& shape : drawing.shapes) {
        std::vector<POINT> points;
        points.reserve(shape.spots.size());
        for (const auto [x, y] : shape.spots) {
            points.push_back({std::lround(width / 2.0 + (x - drawing.width / 2) * zoom),
                              std::lround(height / 2.0 + (y - drawing.height / 2) * zoom)});
        }
        Paint(canvas.get(), shape.color, static_cast<int>(shape.thickness * zoom), points);
    }
    GdiFlush();
    return raster;
}

RGBQUAD Average(const Raster& large, int left, int top) {
    const auto channel = [&](BYTE RGBQUAD::*color) {
        int sum = 0;
        for (int y = 0; y < kOversampling; ++y) {
            for (int x = 0; x < kOversampling; ++x) sum += large.At(left + x, top + y).*color;
        }
        return static_cast<BYTE>(sum / (kOversampling * kOversampling));
    };
    constexpr BYTE kOpaque = 255;
    return {channel(&RGBQUAD::rgbBlue), channel(&RGBQUAD::rgbGreen), channel(&RGBQUAD::rgbRed),
            kOpaque};
}

}  // namespace

ScopedBitmap RenderImage(std::string_view name, int width, int height) {
    const std::optional<Drawing> drawing = FindDrawing(name);
    if (!drawing || width <= 0 || height <= 0) return nullptr;
    const Raster large = Enlarge(*drawing, width * kOversampling, height * kOversampling);
    Raster image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.At(x, y) = Average(large, x * kOversampling, y * kOversampling);
        }
    }
    return std::move(image.bitmap);
}

ScopedIcon RenderWindowIcon(int side) {
    const ScopedBitmap colors = RenderImage("Logo", side, side);
    const std::vector<WORD> nothing_masked(static_cast<std::size_t>(side) * (side / 16 + 1));
    const ScopedBitmap mask(Created(CreateBitmap(side, side, 1, 1, nothing_masked.data())));
    ICONINFO parts{.fIcon = TRUE, .hbmMask = mask.get(), .hbmColor = colors.get()};
    return ScopedIcon(Created(CreateIconIndirect(&parts)));
}

}  // namespace keldrin::ui
