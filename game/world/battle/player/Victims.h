#pragma once

#include <algorithm>
#include <vector>

#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/shared/Tags.h"

namespace Torvane::Game {

// The enemies that one shot has met, each once and with the part that counts: a head wins over a body. The hit rules
// of the weapons gather their victims in it before striking them.
struct Victims {
    using Parts = std::vector<Handle<SceneObject>>;

    // The entity that a hit collider belongs to.
    static int OwnerOf(const SceneObject& part) { return part.GetComponent<EnemyCol>()->entityID; }

    // Anything but a part of an enemy is ignored.
    void Add(Handle<SceneObject> part, bool headsCount = true) {
        if (!Tags::IsEnemyPart(*part)) return;
        const auto isSameEnemy = [id = OwnerOf(*part)](Handle<SceneObject> other) { return OwnerOf(*other) == id; };
        if (std::ranges::any_of(heads, isSameEnemy)) return;
        if (headsCount && Tags::IsVital(*part)) {
            std::erase_if(bodies, isSameEnemy);
            heads.push_back(part);
        } else if (std::ranges::none_of(bodies, isSameEnemy)) {
            bodies.push_back(part);
        }
    }

    Parts bodies;
    Parts heads;
};

}  // namespace Torvane::Game
