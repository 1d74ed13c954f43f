// A parsed XML document whose data lies in the text of its elements. Every failure is an Error
// with the number for a bad file format.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"

namespace rapidxml {
template <class Ch>
class xml_node;
template <class Ch>
class xml_document;
}  // namespace rapidxml

namespace keldrin::standin::project {

// An element that is not there has no text and no children.
class Element {
public:
    explicit Element(const rapidxml::xml_node<char>* node) : node_(node) {}

    std::string_view Name() const;
    std::string_view Text() const;
    Element operator[](std::string_view name) const;
    // Those of one name, or all.
    std::vector<Element> Children(std::string_view name = {}) const;

    // For an element whose text is not what it should be.
    Error Invalid() const;

private:
    const rapidxml::xml_node<char>* node_;
};

class XmlDocument {
public:
    // Refuses a document type declaration, and nesting deeper than any real file has.
    explicit XmlDocument(std::string text);
    ~XmlDocument();

    // Its child is the outermost element.
    Element Top() const;

private:
    std::string text_;
    std::unique_ptr<rapidxml::xml_document<char>> document_;
};

}  // namespace keldrin::standin::project
