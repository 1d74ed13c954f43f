#include "standins/project/xml.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>

#include "common/text.h"

namespace keldrin::standin::project {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

Error Malformed(const std::string& why) {
    return {errors::kBadFileFormat, "The file is not well-formed XML: " + why + "."};
}

void SkipPast(std::string_view& text, std::string_view end) {
    const std::size_t place = text.find(end);
    text.remove_prefix(place == text.npos ? text.size() : place + end.size());
}

void SkipTo(std::string_view& text, std::size_t place) {
    text.remove_prefix(std::min(place, text.size()));
}

// Passes the rest of a start tag, and tells whether it leaves its element open.
bool SkipStartTag(std::string_view& text) {
    SkipTo(text, text.find_first_of(" \t\r\n/>"));
    for (SkipTo(text, text.find_first_of("=/>")); text.starts_with('=');
         SkipTo(text, text.find_first_of("=/>"))) {
        SkipTo(text, text.find_first_not_of(kSpace, 1));
        const std::string_view quote = text.substr(0, 1);
        text.remove_prefix(quote.size());
        SkipPast(text, quote);
    }
    return text.starts_with('>');
}

// The parser recurses once for each level, so the depth must be known to be safe before it runs.
void CheckDepth(std::string_view text) {
    constexpr int kDeepest = 64;
    const auto skip = [&](std::string_view begin, std::string_view end) {
        if (!text.starts_with(begin)) return false;
        text.remove_prefix(begin.size());
        SkipPast(text, end);
        return true;
    };
    int depth = 0;
    for (SkipPast(text, "<"); !text.empty(); SkipPast(text, "<")) {
        if (skip("!--", "-->") || skip("![CDATA[", "]]>") || skip("?", "?>")) continue;
        if (text.starts_with('!')) throw Malformed("it has a document type declaration");
        if (skip("/", ">")) {
            --depth;
        } else if (SkipStartTag(text) && ++depth > kDeepest) {
            throw Malformed("it is nested too deeply");
        }
    }
}

}  // namespace

std::string_view Element::Name() const {
    return node_ ? std::string_view(node_->name(), node_->name_size()) : "";
}

std::string_view Element::Text() const {
    if (!node_) return {};
    const auto* first = node_->first_node();
    const auto* holder = first && first->type() == rapidxml::node_cdata ? first : node_;
    return {holder->value(), holder->value_size()};
}

Element Element::operator[](std::string_view name) const {
    return Element(node_ ? node_->first_node(name.data(), name.size()) : nullptr);
}

std::vector<Element> Element::Children(std::string_view name) const {
    std::vector<Element> children;
    for (auto* node = node_ ? node_->first_node() : nullptr; node; node = node->next_sibling()) {
        if (name.empty() || Element(node).Name() == name) children.emplace_back(node);
    }
    return children;
}

Error Element::Invalid() const {
    constexpr std::size_t kQuoted = 60;
    return {errors::kBadFileFormat, "\"" + std::string(Left(Text(), kQuoted)) +
                                        "\" is not a valid " + std::string(Name()) + "."};
}

XmlDocument::XmlDocument(std::string text)
    : text_(std::move(text)), document_(std::make_unique<rapidxml::xml_document<char>>()) {
    CheckDepth(text_);
    try {
        document_->parse<rapidxml::parse_validate_closing_tags>(text_.data());
    } catch (const rapidxml::parse_error& error) {
        throw Malformed(error.what() +
                        (" at byte " + std::to_string(error.where<char>() - text_.data())));
    }
}

XmlDocument::~XmlDocument() = default;

Element XmlDocument::Top() const {
    return Element(document_.get());
}

}  // namespace keldrin::standin::project
