#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "engine/Random.h"
#include "pellam/kernel/RandomHelper.h"

namespace Pellam::CustomExtensions {

// True when it replaced a value, false when the key was new.
template <class Map>
bool AddAndCover(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value) {
    return !dict.insert_or_assign(key, std::move(value)).second;
}

// The type's default for a missing key.
template <class Map>
typename Map::mapped_type GetValue(const Map& dict, const typename Map::key_type& key) {
    const auto found = dict.find(key);
    return found == dict.end() ? typename Map::mapped_type{} : found->second;
}

template <class Map>
typename Map::mapped_type TryGetValue(const Map& dict, const typename Map::key_type& key) {
    return GetValue(dict, key);
}

// The last key that holds the value, or the type's default.
template <class Map>
typename Map::key_type GetKey(const Map& dict, const typename Map::mapped_type& value) {
    typename Map::key_type last{};
    for (const auto& [key, held] : dict) {
        if (held == value) last = key;
    }
    return last;
}

// Whether the value was new.
template <class T>
bool AddNoRepeat(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (std::find(list.begin(), list.end(), value) != list.end()) return false;
    list.push_back(value);
    return true;
}

// Whether every value was new.
template <class T>
bool AddRangeNoRepeat(std::vector<T>& list, const std::vector<T>& valueList) {
    bool allNew = true;
    for (const T& value : valueList) allNew &= AddNoRepeat(list, value);
    return allNew;
}

// Removes every occurrence of each value.
template <class T>
void RemoveListRange(std::vector<T>& list, std::vector<T> valueList) {
    for (const T& value : valueList) std::erase(list, value);
}

// Empties the input into a list of random order, with RandomHelper's rolls.
template <class T>
std::vector<T> GetRandomList(std::vector<T>& inputList) {
    std::vector<T> result;
    while (!inputList.empty()) {
        const auto picked = inputList.begin() + RandomHelper::Range(0, static_cast<int>(inputList.size()));
        result.push_back(std::move(*picked));
        inputList.erase(picked);
    }
    return result;
}

// Leaves RandomHelper's sequence untouched.
template <class T>
void ShuffleList(std::vector<T>& list) {
    Engine::Random random = Engine::Random::Fork();
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::iter_swap(list.begin() + random.Range(0, count), list.begin() + count - 1);
    }
}

// Throws std::out_of_range.
template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    if (index < 0 || length < 0 || length > std::ssize(data) - index) throw std::out_of_range("SubArray");
    return {data.begin() + index, data.begin() + index + length};
}

template <class T>
std::string ToStr(const std::vector<T>& list) {
    std::string text = "List ToString:";
    for (const T& element : list) text += Base::ToString(element);
    return text;
}

}  // namespace Pellam::CustomExtensions
