/*
 * Wraps SVG text as sprites and finds their numbers by plain text search in the root element,
 * without an XML parser. DefineSprites puts a loader in the catalog for each SVG file of a folder;
 * when a loader runs, it reads its file and passes the text through MakeSprite.
 */
#include "engine/render/Sprite.h"

#include <sstream>

#include "engine/core/Catalog.h"
#include "engine/storage/Files.h"

namespace stickworks {
namespace {

/// Up to four numbers of an attribute of the root element; 0 for those that it lacks.
Vector4 RootNumbers(std::string_view svg, std::string_view attribute) {
    // Without an "<svg" the clamp turns npos into the text's length, which gives an empty root
    // where substr would throw.
    std::string root(svg.substr(std::min(svg.find("<svg"), svg.size())));
    root.resize(std::min(root.find('>'), root.size()));
    std::ranges::replace_if(
        root, [](char letter) { return std::string_view("\n\t,\"'").find(letter) != std::string_view::npos; }, ' ');

    // The leading space keeps a search for width from matching the end of stroke-width.
    const std::string key = fmt::format(" {}=", attribute);
    const std::size_t found = root.find(key);
    Vector4 numbers;
    if (found != std::string::npos) {
        std::istringstream(root.substr(found + key.size())) >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    }
    return numbers;
}

SpriteRef ReadSprite(const std::filesystem::path& file) {
    std::string text = ReadFile(file).value_or("");
    if (text.empty()) throw FatalError("The icon {} cannot be read.", file.string());
    return MakeSprite(std::move(text));
}

}  // namespace

SpriteRef MakeSprite(std::string svg) {
    // Both are read before the text is moved into the sprite.
    const Vector4 border = RootNumbers(svg, "data-border");
    const Vector4 overhang = RootNumbers(svg, "data-overhang");
    return std::make_shared<Sprite>(Sprite{std::move(svg), border, overhang});
}

Vector2 SpriteSize(const Sprite& sprite) {
    const Vector4 viewBox = RootNumbers(sprite.svg, "viewBox");
    const Vector2 stated(RootNumbers(sprite.svg, "width").x, RootNumbers(sprite.svg, "height").x);
    // A pair counts only if both its numbers are positive: width 48 with height 0 falls through to
    // a viewBox of 0 0 24 16, which gives 24 by 16.
    for (const Vector2& size : {stated, Vector2(viewBox.z, viewBox.w)}) {
        if (size.x > 0 && size.y > 0) return size;
    }
    throw FatalError("An icon has no size: {:.80}", sprite.svg);
}

void DefineSprites(Catalog& catalog, const std::filesystem::path& folder) {
    // A folder that is missing is reported with the first sprite that is asked for.
    std::error_code ignored;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder, ignored)) {
        // The lambda holds its own copy of the path, as it may run after the loop has ended.
        if (file.extension() == ".svg") catalog.Define<Sprite>(file.stem(), [file] { return ReadSprite(file); });
    }
}

}  // namespace stickworks
