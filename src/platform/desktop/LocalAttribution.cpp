/*
 * Writes attribution events and advertisement revenue to the event file as JSON objects, each kind
 * under its own record type.
 */
#include "platform/desktop/LocalAttribution.h"

#include <nlohmann/json.hpp>

namespace stickworks {

void LocalAttribution::TrackEvent(const std::string& token) {
    Record("attribution", {{"token", token}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Record("adRevenue", {{"source", revenue.source},
                         {"revenue", revenue.ad.revenue},
                         {"currency", revenue.currency},
                         {"network", revenue.ad.networkName},
                         {"adUnitId", revenue.ad.adUnitId},
                         {"placement", revenue.ad.placement}});
}

void LocalAttribution::Record(const std::string& type, const nlohmann::ordered_json& fields) const {
    // Reaches the caller of TrackEvent or TrackAdRevenue, since neither catches it, and comes
    // before anything is written.
    if (backstage.faults.attributionFails) throw std::runtime_error("The attribution service is out of order.");
    events.Record(type, fields);
}

}  // namespace stickworks
