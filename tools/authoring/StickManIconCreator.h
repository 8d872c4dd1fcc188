#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace stickworks {

class Image;
class Painter;
class Renderer;
class Studio;
struct MergeAbleCharacterType;
struct SkinData;

/// Photographs the stick-man on a clear ground: once for each level, or for each level beside the picture of each skin.
class StickManIconCreator {
public:
    /// Sets the figure and the camera up in the studio. Both outlive it.
    StickManIconCreator(Studio& studio, Painter& painter);

    /// What every path starts with.
    std::string fileName;
    /// The levels, and the end of each one's file name.
    std::vector<const MergeAbleCharacterType*> captureTypeList;
    std::vector<std::string> fileNameTailList;
    bool isSkinCapture = false;
    /// The skins, and what each one's file names go on with.
    std::vector<const SkinData*> captureSkinDatas;
    std::vector<std::string> captureSkinNameTailList;

    /// Throws FatalError when a file cannot be written.
    void StartCreateIcon();

private:
    void CaptureLevels(const std::string& prefix);
    /// Puts the skin on the figure, or takes every skin off for none.
    void Wear(const SkinData* skin);

    Studio& studio;
    Painter& painter;
    RenderTextureRef renderTexture = std::make_shared<RenderTexture>();
    Renderer* stickMansRenderer = nullptr;
    Image* skinImage = nullptr;
    /// Where the figure wears a skin, by the name of the wearing point.
    std::vector<std::pair<std::string, Renderer*>> wornSkins;
};

}  // namespace stickworks
