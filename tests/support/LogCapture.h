#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace stickworks {

/// Collects the warnings and errors that are logged while it lives.
class LogCapture {
public:
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Connection written = Log::OnWritten().Connect([this](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info) (level == Log::Level::Error ? errors : warnings).emplace_back(message);
    });
};

}  // namespace stickworks
