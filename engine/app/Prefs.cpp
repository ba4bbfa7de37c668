/*
 * Keeps the preferences as one flat JSON object in memory and writes it out whole. The getters
 * look a key up through Get and check its type, and the setters go through Set, which marks the
 * store as changed only when something differs. Save clears that mark and hands the text to the
 * shared file writer, whose answer sets the mark again on failure; SaveWhenDue then holds off
 * until nextTry.
 */
#include "engine/app/Prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Console.h"
#include "base/File.h"
#include "base/FileWriter.h"
#include "base/Format.h"
#include "base/Json.h"
#include "engine/app/PrefsFile.h"
#include "engine/app/Time.h"

namespace Engine::Prefs {
namespace {

using Json = nlohmann::json;

constexpr double kRetrySeconds = 5;
// Far more than the game writes, yet never so much that reading it takes long.
constexpr std::size_t kMaxFileBytes = 16 << 20;

struct Store {
    std::filesystem::path file;
    Json values = Json::object();
    bool changed = false;
    double nextTry = 0;
};

Store g_Store;

const Json& Get(std::string_view key) {
    // Null passes none of the getters' type checks, so a missing key leads to the fallback.
    static const Json kMissing;
    const auto found = g_Store.values.find(key);
    return found == g_Store.values.end() ? kMissing : *found;
}

void Set(std::string_view key, Json value) {
    Json& stored = g_Store.values[std::string(key)];
    // The JSON library finds 1 and 1.0 equal, but GetInt and GetFloat tell them apart, so a change
    // of type alone must be stored too.
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    g_Store.changed = true;
}

// A number too large to read is a malformed value of its own key, which reads as the key's default: the rest of the
// file is good.
void DropOverflows(Json& json) {
    if (!json.is_object()) return;
    for (auto member = json.begin(); member != json.end();) {
        if (!member->is_discarded()) {
            ++member;
            continue;
        }
        Base::Console::Warning(
            Base::Format("The preference {0} holds a number too large to read, so it has its default", member.key()));
        member = json.erase(member);
    }
}

bool IsFlatObject(const Json& json) {
    return json.is_object() &&
           std::ranges::all_of(json, [](const Json& value) { return value.is_number() || value.is_string(); });
}

}  // namespace

void Open(const std::filesystem::path& file) {
    // Writes still under way end first, so the file read below holds the last save.
    Base::FileWriter::Shared().Wait();
    g_Store = {file};
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    std::string unreadable;
    const std::optional<std::string> text = Base::ReadStoredFile(file, kMaxFileBytes, &unreadable);
    // Text that can't be read or parsed becomes null, which isn't an object and so takes the
    // damaged path below.
    Json json = text ? Base::TryReadJson<Json>(*text).value_or(Json()) : Json();
    DropOverflows(json);
    if (IsFlatObject(json)) {
        g_Store.values = std::move(json);
    } else if (const auto kept = Base::KeepAside(file)) {
        Base::Console::Warning(text ? "The preferences were damaged. They are kept as " + kept->string()
                                    : Base::Format("The preferences can't be read, as {0}. They are kept as {1}",
                                                   unreadable, kept->string()));
    } else {
        Base::Console::Error("The preferences are damaged and can't be moved, so they won't be written");
        // With no path, Save answers false and the damaged file stays as it is.
        Close();
    }
}

void Close() { g_Store.file.clear(); }

bool Has(std::string_view key) { return !Get(key).is_null(); }

int GetInt(std::string_view key, int fallback) {
    const Json& value = Get(key);
    if (!value.is_number_integer()) return fallback;
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly, so the limits are exact too: a stored 3000000000 reads as
    // 2147483647.
    return static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key).is_number_float() ? Get(key).get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key).is_string() ? Get(key).get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

// JSON has no way to write the numbers that aren't finite.
void SetFloat(std::string_view key, float value) {
    using Limits = std::numeric_limits<float>;
    // NaN has no place in an ordering, so it needs a case of its own before the clamp; infinity
    // becomes the largest float.
    Set(key, std::isnan(value) ? 0.0f : std::clamp(value, Limits::lowest(), Limits::max()));
}

void SetString(std::string_view key, std::string_view value) { Set(key, value); }

// Or-ing keeps the mark of an earlier change when this key wasn't there.
void Delete(std::string_view key) { g_Store.changed |= g_Store.values.erase(key) > 0; }

void DeleteAll() {
    g_Store.changed |= !g_Store.values.empty();
    g_Store.values.clear();
}

bool Save() {
    if (!g_Store.changed) return true;
    if (g_Store.file.empty()) return false;
    // Cleared before the write is handed over, so a change made while it is under way marks the
    // store again.
    g_Store.changed = false;
    const auto answer = [file = g_Store.file](const std::optional<std::string>& error) {
        if (!error) return;
        Base::Console::Error(Base::Format("Can't write {0}: {1}", file.string(), *error));
        // The store may have been closed or opened on another file since, and then this failure
        // says nothing about it.
        if (g_Store.file != file) return;
        g_Store.changed = true;
        g_Store.nextTry = Time::RealSeconds() + kRetrySeconds;
    };
    // The text is made here, so later changes don't touch it. Invalid UTF-8 in a string is
    // replaced, where the default handling would throw.
    Base::FileWriter::Shared().Write(g_Store.file,
                                     g_Store.values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", answer);
    return true;
}

void SaveWhenDue() {
    if (g_Store.changed && Time::RealSeconds() >= g_Store.nextTry) Save();
}

}  // namespace Engine::Prefs
