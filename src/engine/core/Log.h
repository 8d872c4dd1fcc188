#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Event.h"

/// The log goes to standard error. An error is a fault of the game or its data; a warning is something it got over.
namespace stickworks::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Lines below this level are not printed. Listeners hear them all the same.
void SetPrintedLevel(Level level);
/// Raised for every line.
Event<Level, std::string_view>& OnWritten();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace stickworks::Log
