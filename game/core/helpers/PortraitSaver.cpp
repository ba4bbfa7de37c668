/*
 * Writes textures to PNG files in one folder and reads them back as sprites. Names pass through
 * PathOf before the disk is touched, so saving, deleting and loading agree on the folder and the
 * suffix. Failures come back as false, null or an empty optional, and a failed save is also
 * logged.
 */
#include "game/core/helpers/PortraitSaver.h"

#include "base/File.h"
#include "base/Text.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "pellam/kernel/Log.h"
#include "pellam/kernel/files/FilePath.h"

namespace Torvane::Game::PortraitSaver {
namespace {

std::optional<std::string> PathOf(std::string_view filename) {
    constexpr std::string_view kSuffix = ".png";
    if (!Base::StaysInsideFolder(filename)) return std::nullopt;
    // Only the test ignores case, and the name itself keeps its own: "Face.PNG" stays as it is,
    // and "Face" becomes "Face.png".
    return persistentDataPath4Portrait().append(filename).append(Base::ToLower(filename).ends_with(kSuffix) ? ""
                                                                                                            : kSuffix);
}

bool Write(const Engine::Bitmap& picture, std::string_view filename) {
    // This text is logged only when PathOf refuses the name, since the write is then skipped and
    // can't set an error.
    std::string error = "The name leads out of the folder";
    const auto path = PathOf(filename);
    if (path && Base::WriteFileSafely(*path, picture.EncodePng(), &error)) return true;
    Pellam::Log::e("Can't save the portrait {0}: {1}", filename, error);
    return false;
}

std::shared_ptr<Engine::Sprite> MakeSprite(const std::shared_ptr<Engine::Texture>& texture) {
    return texture ? std::make_shared<Engine::Sprite>(texture, Engine::Vector2(0)) : nullptr;
}

}  // namespace

std::string persistentDataPath4Portrait() { return Pellam::FilePath::GetPersistentPath("portrait/"); }

bool Save(const std::shared_ptr<Engine::RenderTexture>& rt, std::string_view filename) {
    return Write(Engine::ReadPixels(rt), filename);
}

std::shared_ptr<Engine::Sprite> GetSprite(const std::shared_ptr<Engine::RenderTexture>& rt) {
    return MakeSprite(std::make_shared<Engine::Texture>(Engine::ReadPixels(rt)));
}

bool SaveSprite(const Engine::Sprite& sp2, std::string_view filename) {
    if (!Write(sp2.GetTexture()->GetBitmap(), filename)) return false;
    // The pixels go only after a successful write, so a failed save can be tried again. Any other
    // sprite that shares this texture goes blank too.
    sp2.GetTexture()->SetBitmap(Engine::Bitmap::Blank(1, 1));
    return true;
}

void Delete(std::string_view filename) {
    std::error_code ignored;
    // With an error code, removing a file that can't be removed doesn't throw.
    if (const auto path = PathOf(filename)) std::filesystem::remove(*path, ignored);
}

std::optional<std::string> GetImageByte(std::string_view filename) {
    const auto path = PathOf(filename);
    return path ? Base::ReadFile(*path) : std::nullopt;
}

std::shared_ptr<Engine::Sprite> LoadTexture2Sprite(std::string_view filename) {
    const auto file = GetImageByte(filename);
    // A file that doesn't decode gives a null texture, which MakeSprite passes on as a null
    // sprite.
    return file ? MakeSprite(Engine::Texture::Decode(*file)) : nullptr;
}

}  // namespace Torvane::Game::PortraitSaver
