#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Engine.h"
#include "engine/core/Curve.h"

namespace stickworks {

/// A value in one of the files of assets/config. It knows where it stands, so whatever is missing or of the wrong
/// kind throws a FatalError that names the file and the key.
class ConfigNode {
public:
    /// The top of assets/config/<name>.json. The file is read once.
    static ConfigNode File(const std::string& name);

    bool Has(const std::string& key) const;
    ConfigNode operator[](const std::string& key) const;
    /// The keys of an object, in the order of the file.
    std::vector<std::string> Keys() const;
    /// The elements of a list that has at least so many.
    std::vector<ConfigNode> Items(std::size_t atLeast = 0) const;

    bool Bool() const;
    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float Float() const;
    /// A number above 0, such as a period that something is divided by.
    float Positive() const;
    std::string String() const;
    Vector2 AsVector2() const;
    Vector3 AsVector3() const;
    /// Written as "RRGGBB" or "RRGGBBAA".
    Color AsColor() const;
    /// A list of keys: all [time, value] for straight lines, or all [time, value, slope].
    Curve AsCurve() const;
    /// The place of the string among the allowed ones, for an enumeration.
    int OneOf(const std::vector<std::string>& names) const;

    /// The catalog's asset that the string names.
    template <class T>
    std::shared_ptr<const T> AsAsset() const {
        if (!Engine::Current().catalog.Has<T>(String())) Fail("names nothing that the game has");
        return Asset<T>(String());
    }
    const Template* AsTemplate() const { return AsAsset<Template>().get(); }

    /// `complaint` ends a sentence about this value: "must be a number".
    [[noreturn]] void Fail(const std::string& complaint) const;

private:
    ConfigNode(const nlohmann::ordered_json& value, std::string file, std::string path)
        : value(&value), file(std::move(file)), path(std::move(path)) {}

    std::vector<float> Floats(std::size_t count) const;

    /// The catalog keeps the file.
    const nlohmann::ordered_json* value;
    std::string file;
    std::string path;
};

}  // namespace stickworks
