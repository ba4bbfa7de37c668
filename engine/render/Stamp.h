#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Engine {

class Sprite;

// The plain white shapes that the engine draws for itself. They share one texture, so every particle, trail and blob
// shadow that uses them can share a draw call.
enum class Stamp { Soft, Disc, Ring, Spark, Star, Flash, Puff, Chip, Square, Flame, Beam, Shadow, Count };

constexpr auto EnumNames(Stamp) {
    return std::to_array<EnumName<Stamp>>({{"soft", Stamp::Soft},
                                           {"disc", Stamp::Disc},
                                           {"ring", Stamp::Ring},
                                           {"spark", Stamp::Spark},
                                           {"star", Stamp::Star},
                                           {"flash", Stamp::Flash},
                                           {"puff", Stamp::Puff},
                                           {"chip", Stamp::Chip},
                                           {"square", Stamp::Square},
                                           {"flame", Stamp::Flame},
                                           {"beam", Stamp::Beam},
                                           {"shadow", Stamp::Shadow}});
}

const Sprite& GetStampSprite(Stamp stamp);

// The quad that reaches `right` and `up` from its centre each way.
inline std::array<FlatVertex, 4> MakeQuad(Vector3 center, Vector3 right, Vector3 up, const Rect& uv, Color color) {
    return {{{center - right - up, uv.GetMin(), color},
             {center - right + up, {uv.x, uv.y + uv.height}, color},
             {center + right + up, uv.GetMax(), color},
             {center + right - up, {uv.x + uv.width, uv.y}, color}}};
}

}  // namespace Engine
