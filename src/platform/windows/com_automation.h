// Creates the objects of outside programs through COM, on a thread that has initialised it.
#pragma once

#include "platform/automation.h"

namespace keldrin {

class ComAutomation final : public Automation {
public:
    ObjectRef Create(std::string_view prog_id) override;
    ObjectRef OpenDocument(std::string_view path, std::string_view prog_id) override;
};

}  // namespace keldrin
