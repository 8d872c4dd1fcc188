/*
 * Reads the stage template, the shared easing curves and the name of the text table.
 */
#include "boot/config/ConfigReaders.h"

namespace stickworks {

void ReadGameConfig(const ConfigNode& file, ResourcesData& data) {
    data.stageData.stageTemplate = file["stageTemplate"].AsTemplate();
    data.easeIn = file["easeIn"].AsCurve();
    data.easeOut = file["easeOut"].AsCurve();
    data.easeInOut = file["easeInOut"].AsCurve();

    data.textTableName = file["textTableName"].String();
    // The table must exist in every language. The first one that lacks it stops the reading and is
    // named in the message.
    for (const Language& language : Engine::Current().localization.Languages()) {
        if (!language.tables.contains(data.textTableName)) {
            file["textTableName"].Fail(fmt::format("names no table of text/{}.json", language.code));
        }
    }
}

}  // namespace stickworks
