/*
 * Reads JSON settings and checks each value at the moment it is taken. File gives the top node,
 * operator[] and Items step down to nodes with a longer path, and the typed readers check the kind
 * before they convert. A failed check goes through Fail, which throws with the file and that path.
 * Nodes point into the parsed document and copy none of it, so they must not outlive it.
 */
#include "framework/util/ConfigNode.h"

#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "framework/util/Lists.h"

namespace stickworks {
namespace {

using Json = nlohmann::ordered_json;

std::shared_ptr<const Json> Parse(const std::string& file) {
    std::ifstream stream(Engine::Current().assetFolder / file);
    if (!stream) throw FatalError("{} cannot be read.", file);
    try {
        return std::make_shared<Json>(Json::parse(stream));
    } catch (const Json::exception& error) {
        throw FatalError("{} is not valid JSON: {}", file, error.what());
    }
}

}  // namespace

ConfigNode ConfigNode::File(const std::string& name) {
    const std::string file = "config/" + name + ".json";
    return {*Engine::Current().catalog.GetOrMake<Json>(file, [file] { return Parse(file); }), file, ""};
}

// Also false when the value is not an object, so operator[] then reports the key as missing.
bool ConfigNode::Has(const std::string& key) const {
    return value->contains(key);
}

ConfigNode ConfigNode::operator[](const std::string& key) const {
    const std::string memberPath = path.empty() ? key : path + "." + key;
    // A node with the member's path makes the complaint, so that it names the absent key and not
    // its parent.
    if (!Has(key)) ConfigNode(*value, file, memberPath).Fail("is missing");
    return {value->at(key), file, memberPath};
}

std::vector<std::string> ConfigNode::Keys() const {
    if (!value->is_object()) Fail("must be an object");
    std::vector<std::string> keys;
    for (const auto& member : value->items()) keys.push_back(member.key());
    return keys;
}

std::vector<ConfigNode> ConfigNode::Items(std::size_t atLeast) const {
    if (!value->is_array()) Fail("must be a list");
    if (value->size() < atLeast) Fail(fmt::format("must have at least {} entries", atLeast));
    std::vector<ConfigNode> items;
    // The size before the push is the index of the item: the third entry of "a.b" gets the path
    // "a.b[2]".
    for (const Json& item : *value) items.push_back({item, file, fmt::format("{}[{}]", path, items.size())});
    return items;
}

bool ConfigNode::Bool() const {
    if (!value->is_boolean()) Fail("must be true or false");
    return value->get<bool>();
}

int ConfigNode::Int(int min, int max) const {
    // Compared as a double, because get<int>() would already have cut a number that is too large
    // for an int. A value written as 3.0 is refused too.
    if (!value->is_number_integer() || value->get<double>() < min || value->get<double>() > max) {
        Fail(fmt::format("must be a whole number from {} to {}", min, max));
    }
    return value->get<int>();
}

float ConfigNode::Float() const {
    // 1e39 is valid JSON but beyond the range of a float, so it is refused here before the
    // conversion.
    if (!value->is_number() || std::abs(value->get<double>()) > std::numeric_limits<float>::max()) {
        Fail("must be a number");
    }
    return value->get<float>();
}

float ConfigNode::Positive() const {
    if (Float() <= 0) Fail("must be above 0");
    return Float();
}

std::string ConfigNode::String() const {
    if (!value->is_string()) Fail("must be a string");
    return value->get<std::string>();
}

Vector2 ConfigNode::AsVector2() const {
    const std::vector<float> numbers = Floats(2);
    return {numbers[0], numbers[1]};
}

Vector3 ConfigNode::AsVector3() const {
    const std::vector<float> numbers = Floats(3);
    return {numbers[0], numbers[1], numbers[2]};
}

Color ConfigNode::AsColor() const {
    std::string text = String();
    // Without an alpha the colour is opaque: "FFC933" becomes "FFC933FF", which splits into
    // 0xFFC933 and 255 / 255 = 1.
    if (text.size() == 6) text += "FF";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first letter that is not a hex digit, so anything short of the end is
    // refused.
    if (text.size() != 8 || std::from_chars(text.data(), end, rgba, 16).ptr != end) {
        Fail("must be a colour such as \"FFC933\"");
    }
    return Rgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

Curve ConfigNode::AsCurve() const {
    const std::vector<ConfigNode> keys = Items(1);
    // The first key settles the form for the whole list. A later key of another length fails in
    // AsVector2 or AsVector3.
    const bool hasSlopes = keys.front().Items().size() == 3;
    Curve sloped;
    std::vector<Vector2> points;
    for (const ConfigNode& key : keys) {
        const Vector3 numbers = hasSlopes ? key.AsVector3() : Vector3(key.AsVector2(), 0);
        // Times must rise strictly; two keys at the same time are refused as well.
        if (!points.empty() && numbers.x <= points.back().x) key.Fail("must come later than the key before it");
        points.emplace_back(numbers);
        sloped.keys.push_back({numbers.x, numbers.y, numbers.z, numbers.z});
    }
    return hasSlopes ? sloped : Curve::Lines(points);
}

int ConfigNode::OneOf(const std::vector<std::string>& names) const {
    const int index = IndexOf(names, String());
    if (index < 0) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return index;
}

void ConfigNode::Fail(const std::string& complaint) const {
    throw FatalError("{}: \"{}\" {}.", file, path, complaint);
}

std::vector<float> ConfigNode::Floats(std::size_t count) const {
    // The exact count lets AsVector2 and AsVector3 index the result without a check of their own.
    if (!value->is_array() || value->size() != count) Fail(fmt::format("must be a list of {} numbers", count));
    std::vector<float> numbers;
    for (const ConfigNode& item : Items()) numbers.push_back(item.Float());
    return numbers;
}

}  // namespace stickworks
