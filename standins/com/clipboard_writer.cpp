#include "standins/com/clipboard_writer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/error.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/ui/handles.h"
#include "platform/windows/wide.h"

namespace keldrin::standin {
namespace {

using milestones::Align;
using milestones::Color;
using milestones::kPageHeight;
using milestones::kPageWidth;

using Metafile = Scoped<HENHMETAFILE, DeleteEnhMetaFile>;

// GDI draws in whole units; these are fine enough, and a page of them still fits 16 bits.
int Units(double points) {
    return static_cast<int>(std::lround(points * 40));
}

double Millimetres(double points) {
    return points * 25.4 / 72;
}

COLORREF ColorOf(Color color) {
    return RGB(color.rgb >> 16U, color.rgb >> 8U, color.rgb);
}

// A new pen, brush or font, selected into a device context until it is deleted.
class Tool {
public:
    Tool(HDC context, HGDIOBJ tool) : tool_(tool), selected_(context, tool) {}

private:
    Scoped<HGDIOBJ, DeleteObject> tool_;
    ui::Selected selected_;
};

HGDIOBJ NewPen(const std::optional<milestones::Pen>& pen) {
    if (!pen) return CreatePen(PS_NULL, 0, 0);
    const LOGBRUSH ink{BS_SOLID, ColorOf(pen->color), 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_ROUND,
                        std::max(Units(pen->width), 1), &ink, 0, nullptr);
}

HGDIOBJ NewFont(const milestones::Font& font) {
    return CreateFontW(-std::max(Units(font.size), 1), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                       FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                       ANTIALIASED_QUALITY, FF_SWISS, L"Arial");
}

class Recorder {
public:
    Recorder() {
        const RECT frame{0, 0, std::lround(100 * Millimetres(kPageWidth)),
                         std::lround(100 * Millimetres(kPageHeight))};
        recording_.reset(CreateEnhMetaFileW(screen_.get(), nullptr, &frame, nullptr));
        if (!recording_) throw Error(errors::kApplicationDefined, "Cannot start a metafile");

        HDC context = recording_.get();
        SetMapMode(context, MM_ANISOTROPIC);
        SetWindowExtEx(context, Units(kPageWidth), Units(kPageHeight), nullptr);
        SetViewportExtEx(context, Pixels(kPageWidth, HORZRES, HORZSIZE),
                         Pixels(kPageHeight, VERTRES, VERTSIZE), nullptr);
        SetBkMode(context, TRANSPARENT);
    }

    void operator()(const milestones::Figure& figure) const {
        std::vector<POINT> points;
        points.reserve(figure.points.size());
        for (const auto& [x, y] : figure.points) points.push_back({Units(x), Units(y)});
        const int count = static_cast<int>(points.size());

        HDC context = recording_.get();
        const Tool pen(context, NewPen(figure.pen));
        if (figure.fill) {
            const Tool brush(context, CreateSolidBrush(ColorOf(*figure.fill)));
            Polygon(context, points.data(), count);
        } else {
            Polyline(context, points.data(), count);
        }
    }

    void operator()(const milestones::Text& text) const {
        const std::wstring letters = Widen(text.text);
        const std::vector<int> advances = AdvancesOf(letters, text.font);
        const UINT align = text.align == Align::Left    ? TA_LEFT
                           : text.align == Align::Right ? TA_RIGHT
                                                        : TA_CENTER;
        HDC context = recording_.get();
        const Tool font(context, NewFont(text.font));
        SetTextColor(context, ColorOf(text.font.color));
        SetTextAlign(context, align | TA_BASELINE);
        ExtTextOutW(context, Units(text.at.x), Units(text.at.y), 0, nullptr, letters.data(),
                    static_cast<UINT>(letters.size()), advances.data());
    }

    Metafile Finish() { return Metafile(CloseEnhMetaFile(recording_.release())); }

private:
    static void Discard(HDC recording) { DeleteEnhMetaFile(CloseEnhMetaFile(recording)); }

    // A metafile's frame is related to its drawing through the screen that it was recorded for.
    int Pixels(double points, int resolution, int size) const {
        return static_cast<int>(
            std::lround(Millimetres(points) * GetDeviceCaps(screen_.get(), resolution) /
                        GetDeviceCaps(screen_.get(), size)));
    }

    // Measured at one pixel to a unit. Left to itself, GDI would record the widths of letters a few
    // pixels high, whose rounding adds up along a text.
    std::vector<int> AdvancesOf(const std::wstring& letters, const milestones::Font& font) const {
        const Tool measuring(screen_.get(), NewFont(font));
        std::vector<int> advances(letters.size());
        SIZE extent{};
        GetTextExtentExPointW(screen_.get(), letters.data(), static_cast<int>(letters.size()), 0,
                              nullptr, advances.data(), &extent);
        std::adjacent_difference(advances.begin(), advances.end(), advances.begin());
        return advances;
    }

    ui::ScopedCanvas screen_ = ui::NewCanvas();
    Scoped<HDC, Discard> recording_;
};

}  // namespace

void WriteClipboardMetafile(const milestones::Drawing& page) {
    Recorder recorder;
    for (const auto& item : page.items) std::visit(recorder, item);
    Metafile metafile = recorder.Finish();

    // Only a window can own the clipboard; what it puts there outlasts it.
    const ui::ScopedWindow owner(
        CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    const OpenedClipboard clipboard(owner.get());
    if (!metafile || !clipboard || !EmptyClipboard() ||
        !SetClipboardData(CF_ENHMETAFILE, metafile.get())) {
        throw Error(errors::kApplicationDefined, "Cannot write the clipboard");
    }
    static_cast<void>(metafile.release());
}

}  // namespace keldrin::standin
