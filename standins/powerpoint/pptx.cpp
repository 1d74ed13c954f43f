/*
 * Turns a Deck into the bytes of a .pptx file, which is a ZIP archive of XML parts that point to
 * each other through relationships. Pptx drives the work: AddPresentation writes the slides and
 * their pictures first, since the presentation part lists them, and the fixed master, layout and
 * theme follow. All of it gathers in one Package, whose Finish must be the last call. The XML
 * refers to a relationship by its place in a list, so a list and the ids written for it must
 * change together.
 */
#include "standins/powerpoint/pptx.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "standins/powerpoint/zip.h"

namespace keldrin::standin {
namespace {

constexpr std::string_view kSchemas = "http://schemas.openxmlformats.org";
// Part names have no leading slash, because they serve as ZIP entry names and RelativeName
// compares them by prefix. AddPart puts the slash in front where the content types need it.
constexpr std::string_view kPresentationPart = "ppt/presentation.xml";
constexpr std::string_view kMasterPart = "ppt/slideMasters/slideMaster1.xml";
constexpr std::string_view kLayoutPart = "ppt/slideLayouts/slideLayout1.xml";
constexpr std::string_view kThemePart = "ppt/theme/theme1.xml";
constexpr std::string_view kPropertiesPart = "ppt/presProps.xml";

// The format's unit of length.
long long Emu(double points) {
    // An inch has 914400 units and 72 points, so a point has 12700: a slide 720 points wide
    // becomes 9144000. The XML takes whole numbers, hence the rounding.
    return std::llround(points * 12700);
}

// A part's relationships have the ids "rId1", "rId2" and so on.
struct Relationship {
    // Only a view, so the text must outlive the relationship, as the literals used here do. The
    // part is a copy, because AddSlide builds image names in a string that ends with each turn of
    // its loop.
    std::string_view type;
    std::string part;

    Relationship(std::string_view type_name, std::string_view part_name)
        : type(type_name), part(part_name) {}
};

class Package {
public:
    void AddPart(std::string_view name, std::string_view content_type, std::string_view xml,
                 const std::vector<Relationship>& relationships = {}) {
        // Without its own override a part would get the plain application/xml that Finish declares
        // for its extension.
        overrides_ +=
            fmt::format(R"(<Override PartName="/{}" )"
                        R"(ContentType="application/vnd.openxmlformats-officedocument.{}+xml"/>)",
                        name, content_type);
        AddXml(name, xml);
        if (!relationships.empty()) AddRelationships(name, relationships);
    }

    void AddMetafile(std::string name, std::string bytes) {
        // Needs no override, since Finish declares a type for the extension emf; the name must
        // therefore end in it.
        entries_.push_back({std::move(name), std::move(bytes)});
    }

    std::string Finish(std::string_view main_part) {
        // The empty source stands for the package itself and gives the entry _rels/.rels, where a
        // reader starts.
        AddRelationships("", {{"officeDocument", main_part}});
        // The content types can be written only now, when overrides_ is complete.
        AddXml("[Content_Types].xml",
               fmt::format(R"(<Types xmlns="{}/package/2006/content-types">)"
                           R"(<Default Extension="rels" ContentType=)"
                           R"("application/vnd.openxmlformats-package.relationships+xml"/>)"
                           R"(<Default Extension="xml" ContentType="application/xml"/>)"
                           R"(<Default Extension="emf" ContentType="image/x-emf"/>{}</Types>)",
                           kSchemas, overrides_));
        // Programs that tell a file's kind by its first entries look for the last two added.
        std::ranges::reverse(entries_);
        // The entries stay reversed and include the closing ones, so a package can be finished
        // only once.
        return Zip(entries_);
    }

private:
    void AddXml(std::string_view name, std::string_view xml) {
        entries_.push_back(
            {std::string(name),
             fmt::format(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>{})", xml)});
    }

    void AddRelationships(std::string_view source, const std::vector<Relationship>& relationships) {
        // For ppt/slides/slide1.xml the folder is ppt/slides/ and the entry
        // ppt/slides/_rels/slide1.xml.rels. With an empty source rfind finds nothing, and npos + 1
        // wraps to 0, so the folder is empty too.
        const std::string_view folder = source.substr(0, source.rfind('/') + 1);
        std::string xml;
        int id = 0;
        for (const auto& [type, part] : relationships) {
            xml += fmt::format(
                R"(<Relationship Id="rId{}" Type="{}/officeDocument/2006/relationships/{}" )"
                R"(Target="{}"/>)",
                ++id, kSchemas, type, RelativeName(folder, part));
        }
        AddXml(fmt::format("{}_rels/{}.rels", folder, source.substr(folder.size())),
               fmt::format(
                   R"(<Relationships xmlns="{}/package/2006/relationships">{}</Relationships>)",
                   kSchemas, xml));
    }

    static std::string RelativeName(std::string_view folder, std::string_view part) {
        // Climbs one folder per call until the folder is a prefix of the part. From ppt/slides/ to
        // ppt/media/image1_1.emf it steps up to ppt/ and answers ../media/image1_1.emf. The empty
        // folder, a prefix of every name, ends the recursion at the latest.
        if (part.starts_with(folder)) return std::string(part.substr(folder.size()));
        // Searching from size - 2 skips the folder's own closing slash; otherwise the folder would
        // never get shorter.
        const std::string_view above = folder.substr(0, folder.rfind('/', folder.size() - 2) + 1);
        return "../" + RelativeName(above, part);
    }

    std::vector<ZipEntry> entries_;
    std::string overrides_;
};

// The outermost element of a part.
std::string Root(std::string_view element, std::string_view content,
                 std::string_view attributes = {}) {
    // Declares the prefixes a, r and p on the root, so that the fragments inside need no
    // declarations of their own.
    return fmt::format(R"(<{0} xmlns:a="{1}/drawingml/2006/main" )"
                       R"(xmlns:r="{1}/officeDocument/2006/relationships" )"
                       R"(xmlns:p="{1}/presentationml/2006/main" {2}>{3}</{0}>)",
                       element, kSchemas, attributes, content);
}

std::string Canvas(std::string_view shapes = {}, std::string_view background = {}) {
    // The group with id 1 is the root of the shape tree and is written even when there are no
    // shapes. The background has to come before the tree.
    return fmt::format(
        R"(<p:cSld>{}<p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/>)"
        R"(</p:nvGrpSpPr><p:grpSpPr/>{}</p:spTree></p:cSld>)",
        background, shapes);
}

std::string ThemeColors() {
    // A colour scheme needs all twelve roles, in this order.
    constexpr std::pair<std::string_view, std::string_view> kColors[] = {
        {"dk1", "000000"},     {"lt1", "FFFFFF"},     {"dk2", "333333"},     {"lt2", "EEEEEE"},
        {"accent1", "336699"}, {"accent2", "CC6633"}, {"accent3", "669933"}, {"accent4", "CC9933"},
        {"accent5", "663399"}, {"accent6", "339999"}, {"hlink", "0000CC"},   {"folHlink", "660099"},
    };
    std::string xml;
    for (const auto& [role, color] : kColors) {
        xml += fmt::format(R"(<a:{0}><a:srgbClr val="{1}"/></a:{0}>)", role, color);
    }
    return xml;
}

// Each list of styles must have three members.
std::string ThemeXml() {
    return Root(
        "a:theme",
        fmt::format(
            R"(<a:themeElements><a:clrScheme name="Plain">{colors}</a:clrScheme>)"
            R"(<a:fontScheme name="Plain"><a:majorFont>{font}</a:majorFont>)"
            R"(<a:minorFont>{font}</a:minorFont></a:fontScheme><a:fmtScheme name="Plain">)"
            R"(<a:fillStyleLst>{fill}{fill}{fill}</a:fillStyleLst>)"
            R"(<a:lnStyleLst><a:ln>{fill}</a:ln><a:ln>{fill}</a:ln><a:ln>{fill}</a:ln></a:lnStyleLst>)"
            R"(<a:effectStyleLst>{effect}{effect}{effect}</a:effectStyleLst>)"
            R"(<a:bgFillStyleLst>{fill}{fill}{fill}</a:bgFillStyleLst>)"
            R"(</a:fmtScheme></a:themeElements>)",
            fmt::arg("colors", ThemeColors()),
            fmt::arg("font",
                     R"(<a:latin typeface="Arial"/><a:ea typeface=""/><a:cs typeface=""/>)"),
            fmt::arg("fill", R"(<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>)"),
            fmt::arg("effect", "<a:effectStyle><a:effectLst/></a:effectStyle>")),
        R"(name="Plain")");
}

std::string MasterXml() {
    // The background bg1 goes through the colour map to lt1, which ThemeColors makes FFFFFF, so it
    // is white. The layout's rId1 is the first relationship that Pptx gives the master part.
    return Root(
        "p:sldMaster",
        Canvas({}, R"(<p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg>)") +
            R"(<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" )"
            R"(accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" )"
            R"(accent6="accent6" hlink="hlink" folHlink="folHlink"/>)"
            R"(<p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/></p:sldLayoutIdLst>)");
}

// `id` is both that of the shape and that of its relationship to the metafile.
std::string PictureXml(const PastedPicture& picture, std::size_t id) {
    // The metafile is stretched over the whole rectangle, so the size in the Deck decides the
    // picture's proportions.
    return fmt::format(
        R"(<p:pic><p:nvPicPr><p:cNvPr id="{0}" name="Picture {0}"/><p:cNvPicPr>)"
        R"(<a:picLocks noChangeAspect="{1:d}"/></p:cNvPicPr><p:nvPr/></p:nvPicPr>)"
        R"(<p:blipFill><a:blip r:embed="rId{0}"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>)"
        R"(<p:spPr><a:xfrm><a:off x="{2}" y="{3}"/><a:ext cx="{4}" cy="{5}"/></a:xfrm>)"
        R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr></p:pic>)",
        id, picture.aspect_locked, Emu(picture.left), Emu(picture.top), Emu(picture.size.width),
        Emu(picture.size.height));
}

// Answers the name of the slide's part.
std::string AddSlide(Package& package, const Slide& slide, std::size_t number) {
    // The layout takes rId1, so pictures start at rId2. That also keeps their shape ids clear of
    // the 1 used in Canvas.
    std::vector<Relationship> relationships{{"slideLayout", kLayoutPart}};
    std::string shapes;
    for (const PastedPicture& picture : slide.pictures) {
        // The list's size before the picture is added numbers the file, and the size afterwards is
        // the id: the first picture of slide 1 is image1_1.emf with id 2. The slide number keeps
        // names apart between slides.
        const std::string image =
            fmt::format("ppt/media/image{}_{}.emf", number, relationships.size());
        package.AddMetafile(image, picture.metafile);
        relationships.emplace_back("image", image);
        shapes += PictureXml(picture, relationships.size());
    }
    std::string name = fmt::format("ppt/slides/slide{}.xml", number);
    package.AddPart(name, "presentationml.slide", Root("p:sld", Canvas(shapes)), relationships);
    return name;
}

void AddPresentation(Package& package, const Deck& deck) {
    // The format allows no slide id below this.
    constexpr std::size_t kLowestSlideId = 256;
    // The master must stay first, since the XML below calls it rId1. With three fixed entries the
    // first slide gets rId4, and slide id 256.
    std::vector<Relationship> relationships{
        {"slideMaster", kMasterPart}, {"theme", kThemePart}, {"presProps", kPropertiesPart}};
    std::string slides;
    for (std::size_t index = 0; index < deck.slides.size(); ++index) {
        relationships.emplace_back("slide", AddSlide(package, deck.slides[index], index + 1));
        slides += fmt::format(R"(<p:sldId id="{}" r:id="rId{}"/>)", kLowestSlideId + index,
                              relationships.size());
    }
    // The master's id here and the layout's in MasterXml share one range, so they must differ.
    const std::string content = fmt::format(
        R"(<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>)"
        R"(<p:sldIdLst>{}</p:sldIdLst><p:sldSz cx="{}" cy="{}"/>)"
        R"(<p:notesSz cx="6858000" cy="9144000"/>)",
        slides, Emu(deck.slide_size.width), Emu(deck.slide_size.height));
    package.AddPart(kPresentationPart, "presentationml.presentation.main",
                    Root("p:presentation", content), relationships);
}

}  // namespace

// The parts added after AddPresentation are the same for every deck. Each part that a relationship
// names has to be added too, or the link would lead nowhere.
std::string Pptx(const Deck& deck) {
    Package package;
    AddPresentation(package, deck);
    package.AddPart(kPropertiesPart, "presentationml.presProps", Root("p:presentationPr", {}));
    package.AddPart(kMasterPart, "presentationml.slideMaster", MasterXml(),
                    {{"slideLayout", kLayoutPart}, {"theme", kThemePart}});
    package.AddPart(kLayoutPart, "presentationml.slideLayout",
                    Root("p:sldLayout", Canvas(), R"(type="blank")"),
                    {{"slideMaster", kMasterPart}});
    package.AddPart(kThemePart, "theme", ThemeXml());
    return package.Finish(kPresentationPart);
}

}  // namespace keldrin::standin
