/*
 * Command-line entry to the authoring tools. RunTool looks the first word up in SUBCOMMANDS, sets
 * up a Studio and hands it to the entry's function with the second word as path or name. The
 * Studio has to exist first, because these functions read the game's data through Resources(). A
 * false result and an exception both end in a failing exit code, the exception with a logged
 * message.
 */
#include <cstdlib>

#include "authoring/CSVWriter.h"
#include "authoring/SplineMeshGenerator.h"
#include "authoring/StickManIconCreator.h"
#include "authoring/Studio.h"
#include "authoring/TextureBakers.h"
#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Painter.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/StationComponents.h"

namespace stickworks {
namespace {

bool Icons(Studio& studio, const std::filesystem::path& folder) {
    MakeFolder(folder);
    // The painter is built on this context, so the context is declared first and, as locals go in
    // reverse order, destroyed after it.
    const GlContext context = GlContext::Offscreen();
    Painter painter(context, Engine::Current().assetFolder);
    StickManIconCreator creator(studio, painter);
    creator.fileName = folder / "StickMan_";
    creator.captureTypeList = Resources().stickManMergeAbleTypes;
    for (std::size_t level = 0; level < creator.captureTypeList.size(); ++level) {
        // The tail is the level's index in the list, so reordering the types renames their icons.
        creator.fileNameTailList.push_back(std::to_string(level));
    }
    creator.captureSkinDatas = Resources().skinDatas;
    for (const SkinData* skin : creator.captureSkinDatas) creator.captureSkinNameTailList.push_back(skin->skinName);

    // One creator serves both rounds: first the bare levels, then each level with each skin.
    for (const bool withSkins : {false, true}) {
        creator.isSkinCapture = withSkins;
        creator.StartCreateIcon();
    }
    return true;
}

// Searches the stage template's prototype, not the studio's scene. The first ship station found
// decides the path and later ones are ignored. The generator keeps its default shape, a flat strip
// of width 1.
bool Path(Studio&, const std::filesystem::path& file) {
    for (const auto& object : Resources().stageData.stageTemplate->Prototype().GetScene().Objects()) {
        const auto* station = ComponentOf<ShipStationComponent>(*object);
        if (!station) continue;
        WriteWhole(file, ToObj(*SplineMeshGenerator().GenerateMeshData(*station->startSpline)));
        return true;
    }
    throw FatalError("The stage has no ship station.");
}

bool Bake(Studio& studio, const std::filesystem::path& folder) {
    // Both bakers use the same file names, so each needs a subfolder of its own or the second
    // would overwrite the first.
    AnimationTextureBaker(studio).Bake(folder / "clips");
    AnimatorTextureBaker(studio).Bake(folder / "animator");
    return true;
}

CSVWriter::Rows LevelTable() {
    CSVWriter::Rows rows{{"level", "baseSpeed", "maxStamina"}};
    for (const MergeAbleCharacterType* type : Resources().stickManMergeAbleTypes) {
        // The header is already in the table, hence the minus one: the first type sees one row and
        // becomes level 0.
        rows.push_back(
            {fmt::to_string(rows.size() - 1), fmt::to_string(type->baseSpeed), fmt::to_string(type->maxStamina)});
    }
    return rows;
}

struct Subcommand {
    std::string_view name;
    std::string_view argument;
    std::string_view purpose;
    bool (*run)(Studio&, const std::filesystem::path&);
};

constexpr Subcommand SUBCOMMANDS[] = {
    {"icons", "DIR", "renders every human level, alone and with every skin, as PNG files", Icons},
    {"path", "FILE.obj", "writes the path on which ships arrive as a mesh", Path},
    {"bake", "DIR", "bakes the stick-man's clips into half-float KTX textures, with both bakers", Bake},
    {"csv", "NAME", "replaces NAME.csv by the table of human levels, in UTF-8",
     [](Studio&, const std::filesystem::path& name) { return CSVWriter::SaveCSVUTF8(LevelTable(), name); }},
    {"csv-append", "NAME", "appends that table to NAME.csv, in ASCII",
     [](Studio&, const std::filesystem::path& name) { return CSVWriter::SaveCSV(LevelTable(), name); }},
};

void PrintUsage(std::FILE* out) {
    fmt::print(out, "usage: authoring SUBCOMMAND ARGUMENT\n");
    // The longest name, csv-append, has 10 characters and leaves one space of its 11. A longer one
    // would need a wider column.
    for (const Subcommand& entry : SUBCOMMANDS)
        fmt::print(out, "  {:<11}{:<10}{}\n", entry.name, entry.argument, entry.purpose);
}

bool RunTool(const std::vector<std::string_view>& words) {
    // Checked before anything else, so --help works beside any other words and without starting an
    // engine.
    if (std::ranges::count(words, "--help") > 0) {
        PrintUsage(stdout);
        return true;
    }
    for (const Subcommand& subcommand : SUBCOMMANDS) {
        // The count must match too: "icons" without a folder fits no entry and ends with the usage
        // on stderr and a failure.
        if (words.size() != 2 || words[0] != subcommand.name) continue;
        Studio studio;
        return subcommand.run(studio, words[1]);
    }
    PrintUsage(stderr);
    return false;
}

}  // namespace
}  // namespace stickworks

int main(int argumentCount, char** arguments) {
    using namespace stickworks;
    try {
        // Skips the program's own name, so the words begin with the subcommand.
        return RunTool({arguments + 1, arguments + argumentCount}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& fault) {
        Log::Error("{}", fault.what());
        return EXIT_FAILURE;
    }
}
