/*
 * Starts an engine on the game's content with an empty scene, and turns a failed folder or file
 * write into a FatalError with the path and the system's message.
 */
#include "authoring/Studio.h"

#include "content/Content.h"
#include "engine/storage/Files.h"
#include "platform/desktop/Folders.h"

namespace stickworks {

Studio::Studio() : engine({.assetFolder = AssetFolder(), .dataFolder = "/nonexistent", .clock = &clock}) {
    DefineContent(engine.catalog);
    singleton.emplace(Asset<ResourcesData>(Singleton::ResourceDataPath));
    engine.LoadScene(Template("Studio", [](SceneObject&) {}));
}

void MakeFolder(const std::filesystem::path& folder) {
    // With an error code the call reports failure instead of throwing its own exception, and a
    // folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FatalError("The folder {} cannot be made: {}.", folder.string(), error.message());
}

void WriteWhole(const std::filesystem::path& file, std::string_view bytes) {
    if (const std::error_code error = ReplaceFile(file, bytes)) {
        throw FatalError("{} cannot be written: {}.", file.string(), error.message());
    }
}

}  // namespace stickworks
