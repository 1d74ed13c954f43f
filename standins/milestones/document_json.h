// The file format of documents and templates: JSON, with the members of Document as its keys.
#pragma once

#include <string>
#include <string_view>

#include "standins/milestones/document.h"

namespace keldrin::standin::milestones {

// What is left out keeps its default. Throws Error on anything else that is not as it must be, so
// the document that comes back can be painted.
Document ParseDocument(std::string_view json);

std::string DocumentJson(const Document& document);

}  // namespace keldrin::standin::milestones
