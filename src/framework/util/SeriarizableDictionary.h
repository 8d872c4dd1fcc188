#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

namespace stickworks {

template <class Key, class Value>
struct SeriarizableDictionaryElement {
    Key key{};
    Value value{};

    bool operator==(const SeriarizableDictionaryElement&) const = default;
};

/// A short keyed list that keeps the order of insertion, for whatever is saved or configured by key. Lookups give null
/// for what is absent, and what they give is valid until the next change of the list.
template <class Key, class Value>
struct SeriarizableDictionary {
    using Element = SeriarizableDictionaryElement<Key, Value>;

    std::vector<Element> elementList;

    int Count() const { return static_cast<int>(elementList.size()); }

    /// Refuses a key that is already there.
    bool Add(const Key& key, Value value) {
        if (GetElement(key)) return false;
        elementList.push_back({key, std::move(value)});
        return true;
    }

    bool RemoveKey(const Key& key) {
        const auto found = std::ranges::find(elementList, key, &Element::key);
        if (found == elementList.end()) return false;
        elementList.erase(found);
        return true;
    }

    Element* GetElement(const Key& key) { return First(elementList, key, &Element::key); }
    const Element* GetElement(const Key& key) const { return First(elementList, key, &Element::key); }
    Element* GetElementByValue(const Value& value) { return First(elementList, value, &Element::value); }
    Element* GetFromIndex(int index) { return index >= 0 && index < Count() ? &elementList[index] : nullptr; }

    /// The value of a key, added with its default when it is absent.
    Value& operator[](const Key& key) {
        Add(key, {});
        return GetElement(key)->value;
    }

    Value ValueOr(const Key& key, Value absent) const {
        const Element* element = GetElement(key);
        return element ? element->value : absent;
    }

    /// The last element that matches.
    Element* Search(auto&& matches) {
        const auto found = std::find_if(elementList.rbegin(), elementList.rend(), matches);
        return found == elementList.rend() ? nullptr : &*found;
    }

    /// From the last element to the first, so that the visitor may remove the one that it is given.
    void ForEach(auto&& visit) {
        for (int i = Count() - 1; i >= 0; --i) {
            if (Element* element = GetFromIndex(i)) visit(*element);
        }
    }

    bool operator==(const SeriarizableDictionary&) const = default;

private:
    static auto* First(auto& list, const auto& wanted, auto field) {
        const auto found = std::ranges::find(list, wanted, field);
        return found == list.end() ? nullptr : &*found;
    }
};

}  // namespace stickworks
