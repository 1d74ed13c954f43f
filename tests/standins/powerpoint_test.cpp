#include "standins/powerpoint/powerpoint.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <rapidxml/rapidxml.hpp>
#include <set>

#include "platform/error.h"
#include "platform/late_bound.h"
#include "standins/powerpoint/zip.h"
#include "tests/support/blank_metafile.h"
#include "tests/support/memory_files.h"

namespace keldrin::standin {
namespace {

using testing::HasSubstr;

// Archive numbers are little-endian. Copying them to the start of a zeroed integer gives the right
// value on a little-endian machine, for sizes up to 4 and ranges that lie within the bytes.
std::uint32_t NumberAt(const std::string& bytes, std::size_t offset, std::size_t size) {
    std::uint32_t number = 0;
    std::memcpy(&number, bytes.substr(offset, size).data(), size);
    return number;
}

// Finds the files through the archive's directory, as its readers do.
std::map<std::string, std::string> Unzip(const std::string& zip) {
    std::map<std::string, std::string> parts;
    // The end record has 22 bytes when the archive carries no comment. Its offset 10 holds the
    // number of entries and offset 16 the start of the directory.
    const std::size_t end = zip.size() - 22;
    std::size_t record = NumberAt(zip, end + 16, 4);
    for (std::uint32_t left = NumberAt(zip, end + 10, 2); left > 0; --left) {
        const std::size_t name_size = NumberAt(zip, record + 28, 2);
        // A local header takes 30 bytes plus the name, and the contents follow it. This works for
        // entries stored uncompressed and without extra fields, since the size at offset 24 is the
        // uncompressed one and nothing else is skipped.
        parts[zip.substr(record + 46, name_size)] = zip.substr(
            NumberAt(zip, record + 42, 4) + 30 + name_size, NumberAt(zip, record + 24, 4));
        record += 46 + name_size;
    }
    return parts;
}

class PowerPointStandin : public testing::Test {
protected:
    // The index may be at most one past the last slide, so slides have to be added in order.
    LateBound NewSlideShapes(int index) {
        return slides.Child("Slide", "Add", {index, 12}).Child("Shapes", "Shapes");
    }

    test::MemoryFiles files;
    std::optional<std::string> clipboard;
    std::shared_ptr<PowerPoint> program =
        std::make_shared<PowerPoint>(files, [this] { return clipboard; });
    LateBound slides = LateBound(NewPowerPointApplication(program), "Application")
                           .Child("Presentations", "Presentations")
                           .Child("Presentation", "Add")
                           .Child("Slides", "Slides");
};

TEST_F(PowerPointStandin, RefusesWhatPowerPointWould) {
    EXPECT_THROW(slides.Call("Add", {2, 12}), Error);
    EXPECT_THROW(slides.Item("Slide", 1), Error);
    const LateBound shapes = NewSlideShapes(1);
    EXPECT_THROW(shapes.Call("Paste"), Error);
    clipboard = "some text";
    EXPECT_THROW(shapes.Call("Paste"), Error);
    // The two failed pastes must not have left a shape behind.
    EXPECT_THROW(shapes.Item("Shape", 1), Error);

    clipboard = test::BlankMetafile(4, 3);
    shapes.Call("Paste");
    const LateBound shape = shapes.Item("Shape", 1);
    // A refused value may be negative, of the wrong type or far too large. ScaleWidth fails
    // because its second argument is missing.
    EXPECT_THROW(shape.Put("Width", -1), Error);
    EXPECT_THROW(shape.Put("Top", "1"), Error);
    EXPECT_THROW(shape.Put("Left", 1e9), Error);
    EXPECT_THROW(shape.Call("ScaleWidth", {0.5}), Error);
}

TEST_F(PowerPointStandin, SavesAWholePackageWithEachPictureInItsPlace) {
    NewSlideShapes(1);
    const LateBound shapes = NewSlideShapes(2);
    clipboard = test::BlankMetafile(4, 3);
    shapes.Call("Paste");
    shapes.Item("Shape", 1).Put("Left", 72);
    shapes.Item("Shape", 1).Put("Width", 144);
    // SaveAs needs an existing folder in the in-memory file system, and here that is the root of
    // the drive.
    files.AddFolder("C:");
    LateBound(NewPowerPointApplication(program), "Application")
        .Child("Presentation", "ActivePresentation")
        .Call("SaveAs", {R"(C:\Charts.pptx)"});

    const auto parts = Unzip(files.Read(R"(C:\Charts.pptx)"));
    EXPECT_THAT(parts.at("ppt/presentation.xml"), HasSubstr(R"(cx="12192000" cy="6858000")"));
    // A point is 12700 units, so Left 72 becomes 914400 and Width 144 becomes 1828800. The height
    // follows the 4:3 shape: 108 points, or 1371600. Top keeps the 162 points from the paste,
    // which centre a picture 216 points high on a slide of 540.
    EXPECT_THAT(parts.at("ppt/slides/slide2.xml"),
                HasSubstr(R"(<a:off x="914400" y="2057400"/><a:ext cx="1828800" cy="1371600"/>)"));
    EXPECT_EQ(parts.at("ppt/media/image2_1.emf"), clipboard);

    // Every part is well formed, has a type, and is the target of a relationship.
    std::set<std::string> targets;
    std::set<std::string> contents;
    // The loop copies each pair because the parser works in place and writes into the text, while
    // parts is still read further down.
    for (auto [name, text] : parts) {
        if (name.starts_with("ppt/") && !name.ends_with(".rels")) contents.insert(name);
        if (name.ends_with(".emf")) continue;
        rapidxml::xml_document<> xml;
        xml.parse<rapidxml::parse_validate_closing_tags>(text.data());
        if (name.ends_with(".rels")) {
            // A relationship file lies in a _rels folder beside its source, so two steps up lead
            // to the folder its targets start from. From ppt/slides/_rels/slide2.xml.rels that is
            // ppt/slides, and ../media/image2_1.emf resolves to ppt/media/image2_1.emf.
            const auto folder = std::filesystem::path(name).parent_path().parent_path();
            for (auto* link = xml.first_node()->first_node(); link; link = link->next_sibling()) {
                targets.insert(
                    (folder / link->first_attribute("Target")->value()).lexically_normal());
            }
        } else if (name.starts_with("ppt/")) {
            EXPECT_THAT(parts.at("[Content_Types].xml"), HasSubstr("/" + name));
        }
    }
    // Equality checks both directions: no relationship points to a missing part, and no part under
    // ppt lacks a relationship to it.
    EXPECT_EQ(targets, contents);
}

TEST(ZipArchive, HoldsTheStandardChecksum) {
    const ZipEntry entry{"digits", "123456789"};
    // The first local header starts at offset 0 and holds its checksum at 14. 0xCBF43926 is the
    // well-known CRC-32 check value for the digits 1 to 9.
    EXPECT_EQ(NumberAt(Zip({&entry, 1}), 14, 4), 0xCBF43926);
}

}  // namespace
}  // namespace keldrin::standin
