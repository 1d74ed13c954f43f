#include "standins/powerpoint/powerpoint.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "standins/automation/served_object.h"
#include "standins/powerpoint/pptx.h"

namespace keldrin::standin {
namespace {

using Program = std::shared_ptr<PowerPoint>;

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw Error(errors::kInvalidArgument, complaint);
}

template <class Item>
Item& ItemOf(std::deque<Item>& items, const Arguments& arguments) {
    const double index = arguments.NumberWithin("Index", 1, static_cast<double>(items.size()));
    return items[RoundToInteger(index) - 1];
}

template <class Item>
Variant CountOf(const std::deque<Item>& items) {
    return static_cast<std::int32_t>(items.size());
}

// An object of the kind `Self` that stands for one piece of the program's state.
template <class Self, class Subject>
class View : public ServedObject<Self> {
public:
    static constexpr std::string_view kDefault{};

    View(Program owner, Subject viewed)
        : ServedObject<Self>(Self::kKind, owner->traffic, Self::kDefault),
          program(std::move(owner)),
          subject(viewed) {}

protected:
    template <class Other, class OtherSubject>
    Variant Open(OtherSubject&& viewed) const {
        return std::make_shared<Other>(program, std::forward<OtherSubject>(viewed));
    }

    Program program;
    Subject subject;
};

struct SlideOfDeck {
    const Deck& deck;
    Slide& slide;
};

struct ShapeObject : View<ShapeObject, PastedPicture&> {
    static constexpr std::string_view kKind = "Shape";
    static constexpr double kFarthest = 169056;
    using View::View;

    static double Measure(const Arguments& a) {
        return a.NumberWithin(kNewValue, -kFarthest, kFarthest);
    }

    template <double PastedPicture::*kEdge>
    static Member Position(std::string_view name) {
        return {{name},
                [](auto& self, auto&) -> Variant { return self.subject.*kEdge; },
                [](auto& self, auto& a) { self.subject.*kEdge = Measure(a); }};
    }

    template <double Extent::*kSide>
    static Member Length(std::string_view name) {
        return {{name},
                [](auto& self, auto&) -> Variant { return self.subject.size.*kSide; },
                [](auto& self, auto& a) { self.subject.Resize(kSide, Measure(a)); }};
    }

    template <double Extent::*kSide>
    static Member Scale(std::string_view name) {
        return {{name, {"Factor", "RelativeToOriginalSize", Optional("fScale")}},
                [](auto& self, auto& a) -> Variant {
                    Require(a.Integer("fScale", 0) == 0,
                            "Only scaling from the top left is served");
                    PastedPicture& picture = self.subject;
                    const Extent base =
                        a.Flag("RelativeToOriginalSize") ? picture.original : picture.size;
                    picture.Resize(kSide, base.*kSide * a.Number("Factor"));
                    return {};
                }};
    }

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            Position<&PastedPicture::left>("Left"),
            Position<&PastedPicture::top>("Top"),
            Length<&Extent::width>("Width"),
            Length<&Extent::height>("Height"),
            Scale<&Extent::width>("ScaleWidth"),
            Scale<&Extent::height>("ScaleHeight"),
            {{"LockAspectRatio"},
             nullptr,
             [](auto& self, auto& a) { self.subject.aspect_locked = a.Flag(kNewValue); }},
        };
        return members;
    }
};

struct ShapesObject : View<ShapesObject, SlideOfDeck> {
    static constexpr std::string_view kKind = "Shapes";
    static constexpr std::string_view kDefault = "Item";
    using View::View;

    static Variant Item(ShapesObject& self, const Arguments& a) {
        return self.Open<ShapeObject>(ItemOf(self.subject.slide.pictures, a));
    }

    static Variant Paste(ShapesObject& self, const Arguments& /*none*/) {
        std::optional<std::string> metafile = self.program->read_clipboard();
        Require(metafile.has_value(), "The clipboard holds nothing that can be pasted here");
        self.subject.slide.pictures.emplace_back(std::move(*metafile),
                                                 self.subject.deck.slide_size);
        return {};
    }

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{{{"Item", {"Index"}}, Item}, {{"Paste"}, Paste}};
        return members;
    }
};

struct SlideObject : View<SlideObject, SlideOfDeck> {
    static constexpr std::string_view kKind = "Slide";
    using View::View;

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"Shapes"},
             [](SlideObject& self, auto&) { return self.Open<ShapesObject>(self.subject); }},
        };
        return members;
    }
};

struct SlidesObject : View<SlidesObject, Deck&> {
    static constexpr std::string_view kKind = "Slides";
    static constexpr std::string_view kDefault = "Item";
    using View::View;

    static Variant Item(SlidesObject& self, const Arguments& a) {
        return self.Open<SlideObject>(SlideOfDeck{self.subject, ItemOf(self.subject.slides, a)});
    }

    static Variant Add(SlidesObject& self, const Arguments& a) {
        constexpr std::int32_t ppLayoutBlank = 12;
        std::deque<Slide>& slides = self.subject.slides;
        Require(std::cmp_equal(a.Integer("Index"), slides.size() + 1),
                "A slide can only be added at the end");
        Require(a.Integer("Layout") == ppLayoutBlank, "Only the blank layout is served");
        slides.emplace_back();
        return Item(self, a);
    }

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"Item", {"Index"}}, Item},
            {{"Add", {"Index", "Layout"}}, Add},
            {{"Count"}, [](auto& self, auto&) { return CountOf(self.subject.slides); }},
        };
        return members;
    }
};

struct PageSetupObject : View<PageSetupObject, Extent&> {
    static constexpr std::string_view kKind = "PageSetup";
    using View::View;

    // A side is from 1 to 56 inches long.
    template <double Extent::*kSide>
    static Member Side(std::string_view name) {
        return {{name},
                [](auto& self, auto&) -> Variant { return self.subject.*kSide; },
                [](auto& self, auto& a) {
                    self.subject.*kSide = a.NumberWithin(kNewValue, 72, 56 * 72);
                }};
    }

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{Side<&Extent::width>("SlideWidth"),
                                                 Side<&Extent::height>("SlideHeight")};
        return members;
    }
};

struct PresentationObject : View<PresentationObject, Deck&> {
    using Self = PresentationObject;
    static constexpr std::string_view kKind = "Presentation";
    using View::View;

    static Variant SaveAs(Self& self, const Arguments& a) {
        self.program->files.Write(a.Text("FileName"), Pptx(self.subject));
        return {};
    }

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"PageSetup"},
             [](Self& self, auto&) { return self.Open<PageSetupObject>(self.subject.slide_size); }},
            {{"Slides"}, [](Self& self, auto&) { return self.Open<SlidesObject>(self.subject); }},
            {{"SaveAs", {"FileName"}}, SaveAs},
        };
        return members;
    }
};

struct PresentationsObject : View<PresentationsObject, std::deque<Deck>&> {
    static constexpr std::string_view kKind = "Presentations";
    using View::View;

    static Variant Add(PresentationsObject& self, const Arguments& /*none*/) {
        return self.Open<PresentationObject>(self.subject.emplace_back());
    }

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{{{"Add"}, Add}};
        return members;
    }
};

struct ApplicationObject : View<ApplicationObject, std::deque<Deck>&> {
    using Self = ApplicationObject;
    static constexpr std::string_view kKind = "PowerPoint.Application";
    using View::View;

    static Variant ActivePresentation(Self& self, const Arguments& /*none*/) {
        Require(!self.subject.empty(), "There is no active presentation");
        return self.Open<PresentationObject>(self.subject.back());
    }

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"Activate"}, [](auto&, auto&) { return Variant(); }},
            // Normal, minimized or maximized.
            {{"WindowState"}, nullptr, [](auto&, auto& a) { a.NumberWithin(kNewValue, 1, 3); }},
            {{"Version"}, [](Self& self, auto&) { return Variant(self.program->version); }},
            {{"Presentations"},
             [](Self& self, auto&) { return self.Open<PresentationsObject>(self.subject); }},
            {{"ActivePresentation"}, ActivePresentation},
        };
        return members;
    }
};

}  // namespace

ObjectRef NewPowerPointApplication(std::shared_ptr<PowerPoint> program) {
    std::deque<Deck>& presentations = program->presentations;
    return std::make_shared<ApplicationObject>(std::move(program), presentations);
}

}  // namespace keldrin::standin
