/*
 * Sends each line to one spdlog logger and then to the listeners. The printed level filters inside
 * the logger, which is why listeners still hear lines that are not printed. The logger and the
 * event are function statics, built at first use, so logging works even during static
 * initialisation.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace stickworks::Log {
namespace {

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        // This sink takes no lock, so lines must not be written from several threads at once.
        spdlog::logger made("stickworks", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%T %^%l%$: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum ToSeverity(Level level) {
    // Indexed by Level, so the order must match that enum.
    constexpr std::array SEVERITIES{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return SEVERITIES[static_cast<std::size_t>(level)];
}

}  // namespace

void Write(Level level, std::string_view message) {
    Logger().log(ToSeverity(level), message);
    OnWritten()(level, message);
}

void SetPrintedLevel(Level level) {
    Logger().set_level(ToSeverity(level));
}

// A listener that writes to the log itself raises this event again.
Event<Level, std::string_view>& OnWritten() {
    static Event<Level, std::string_view> written;
    return written;
}

}  // namespace stickworks::Log
