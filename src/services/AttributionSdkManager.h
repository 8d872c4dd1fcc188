#pragma once

#include <map>
#include <string>

#include "engine/core/SoleInstance.h"
#include "platform/Attribution.h"

namespace stickworks {

/// Sends named events to the attribution service, which knows each by a token. The application owns it.
class AttributionSdkManager : public SoleInstance<AttributionSdkManager> {
public:
    explicit AttributionSdkManager(IAttribution& attribution) : attribution(attribution) {}

    /// Takes the tokens from CSV text: a header line, then an event's name and its token on each line. A short or
    /// repeated line is skipped with a warning.
    void Init(const std::string& eventRawData);
    /// Only logs when the name has no token or the service fails.
    void SendEvent(const std::string& eventName);

private:
    IAttribution& attribution;
    std::map<std::string, std::string> eventMasterData;
};

}  // namespace stickworks
