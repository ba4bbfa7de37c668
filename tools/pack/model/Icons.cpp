#include "tools/pack/model/Icons.h"

#include "engine/scene/Fields.h"
#include "tools/pack/model/IconPainter.h"
#include "tools/pack/model/ModelImporter.h"

namespace Pack {
namespace {

using Engine::Read;

constexpr float kLargestIcon = 1024;

IconStyle ReadStyle(const Node& icon) {
    IconStyle style;
    const Vector2 size = Read(icon["size"], Vector2(128));
    if (std::min(size.x, size.y) < 8 || std::max(size.x, size.y) > kLargestIcon)
        icon["size"].Fail("a size is 8 to 1024");
    style.size = glm::round(size * Icon::kPixelsPerUnit);
    style.view = Read(icon["view"], style.view);
    style.outline = icon["outline"].AsFloat(3) * Icon::kPixelsPerUnit;
    if (icon["focus"]) style.focus = Read<Vector4>(icon["focus"]);
    if (icon["silhouette"]) style.silhouette = Read<Engine::Color>(icon["silhouette"]);
    return style;
}

Engine::Bitmap Render(Build& build, const ModelLibrary& library, const Node& icon) {
    icon.AllowOnly({"atlas", "model", "size", "view", "focus", "outline", "silhouette"});
    const Node& given = icon.Require("model");
    const Node* model = given.IsScalar() ? library.FindModel(given.AsText()) : &given;
    if (!model) given.Fail("there is no model '" + given.AsText() + "'");
    const std::string file = build.Cached("icon 1 " + library.Fingerprint(icon), [&] {
        return PaintIcon(*library.Build(*model), ReadStyle(icon)).EncodePng();
    });
    return Engine::Bitmap::Decode(file).value();
}

}  // namespace

std::vector<Icon> RenderIcons(Build& build) {
    constexpr std::string_view kIconFiles = ".icons.yaml";
    std::vector<Icon> icons;
    if (build.GetSources(kIconFiles).empty()) return icons;
    const ModelLibrary library = ReadModels(build);
    ForEachEntry(build, kIconFiles, [&](const Source& source, const Node& icon) {
        icons.push_back({&source, icon.GetKey(), icon.Require("atlas").AsText(), Render(build, library, icon)});
    });
    return icons;
}

}  // namespace Pack
