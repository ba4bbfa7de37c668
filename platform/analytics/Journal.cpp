#include "platform/analytics/Journal.h"

#include <nlohmann/json.hpp>

#include "base/File.h"
#include "engine/app/App.h"

namespace Platform::Journal {
namespace {

using Json = nlohmann::ordered_json;

void DropOlderHalf(const std::filesystem::path& path) {
    const std::string text = Base::ReadFile(path).value_or("");
    const std::size_t cut = text.find('\n', text.size() - std::min<std::size_t>(text.size(), kMaxBytes / 2));
    // Should this fail, the file keeps its lines and grows on.
    [[maybe_unused]] const bool trimmed =
        Base::WriteFileSafely(path, cut == std::string::npos ? "" : std::string_view(text).substr(cut + 1));
}

}  // namespace

void Write(std::string_view service, std::string_view event, const EventParams& parameters) {
    Json record{{"service", service}, {"event", event}, {"parameters", Json::object()}};
    for (const auto& [name, value] : parameters) {
        record["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (line.size() > kMaxBytes / 2) return;

    // Analytics are expendable: a journal that can't be written is no reason to trouble the player.
    const std::filesystem::path path = Engine::App::GetDataFolder() / kFileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size + line.size() > kMaxBytes) DropOlderHalf(path);
    [[maybe_unused]] const bool written = Base::AppendWhole(path, line);
}

}  // namespace Platform::Journal
