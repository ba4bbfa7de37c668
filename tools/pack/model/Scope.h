#pragma once

#include "tools/pack/model/ModelLibrary.h"

namespace Pack {

// What one copy of one entry of a model can see, and the reading of values in that light. An entry starts from a copy
// of its parent's scope. Reading throws Base::ContentError.
struct Scope {
    const ModelLibrary* library = nullptr;
    std::map<std::string, float, std::less<>> numbers;
    std::map<std::string, Vector3, std::less<>> colors;
    Node rig;
    float error = 0;  // How far shapes may stray for the level being built, in this entry's units.
    float bevel = 0;
    int sides = 0;  // 0 leaves it to the shape.
    int depth = 0;
    uint32_t seed = 0;

    // Chance is drawn from the seed and the reading's key, so that adding a key to an entry disturbs no other.
    float Number(const Node& node) const { return Evaluate(node, Salt(node)); }
    float Number(const Node& node, float fallback) const { return node ? Number(node) : fallback; }
    int Count(const Node& node, int least, int most) const;
    // A list of `count` numbers, or one number for all.
    Vector3 Numbers(const Node& node, int count = 3) const { return NumbersWith(node, count, Salt(node)); }
    Vector3 Numbers(const Node& node, Vector3 fallback) const { return node ? Numbers(node) : fallback; }
    // One number, or a list of any length.
    std::vector<float> NumberList(const Node& node) const;
    std::vector<Vector3> Points(const Node& node, int count, size_t least) const;

    // One of the choices in "a|b|c".
    std::string Choose(const Node& node) const;
    // "olive", "olive+20" (lighter), "olive-20" (darker), "olive/tan" (mixed), "#RRGGBB", or a choice of those.
    Vector3 Color(const Node& node) const;
    // One colour or a list.
    std::vector<Vector3> ColorList(const Node& node) const;

    float Chance(std::string_view purpose) const;

private:
    uint32_t Salt(const Node& node) const;
    float Evaluate(const Node& node, uint32_t salt) const;
    Vector3 NumbersWith(const Node& node, int count, uint32_t salt) const;
    Vector3 ColorOf(std::string_view text, const Node& place) const;
};

}  // namespace Pack
