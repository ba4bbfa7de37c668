/*
 * Builds meshes from model descriptions and writes the text that identifies them for caching. A
 * build places the rig's bones, expands the model into pieces, bakes light and shadow into their
 * vertices and merges them into a level; coarser levels repeat this from the expansion on, with a
 * larger error. The palette and the models are filled in first and looked up by name afterwards.
 * Describe follows the same names through the text, so a change in a colour, a used model or a rig
 * changes the fingerprint too.
 */
#include "tools/pack/model/ModelLibrary.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/Fields.h"
#include "tools/pack/model/Bake.h"
#include "tools/pack/model/Expansion.h"
#include "tools/pack/model/MeshAssembly.h"

namespace Pack {
namespace {

using Engine::Mesh;
using Engine::Read;

// The errors of the coarser levels, as shares of the model's diameter.
constexpr float kLevelErrors[] = {1.f / 150, 1.f / 85, 1.f / 50, 1.f / 28};
// A coarser level must have less than this share of the indices of the last level kept. After one
// with 3000 indices, 2640 are still too many and 2637 will do.
constexpr float kWorthwhileSaving = 0.88f;
// Anything larger is scenery, which is never small on screen.
constexpr float kLargestSimplified = 25;
// A shape that spans fewer errors than this is left out.
constexpr float kLeastSpan = 2.5f;

// Raise it whenever the same text would build a different mesh, so that cached ones are built again.
constexpr std::string_view kRevision = "model 5 ";

constexpr float kOcclusion = 0.45f;
// The distance grows with the model until the cap below: a diameter of 5 gives 0.6, and from 10 on
// it stays at 1.2.
constexpr float kOcclusionShare = 0.12f;
constexpr float kLongestOcclusion = 1.2f;
constexpr Vector3 kShadowColor(0.1f, 0.08f, 0.24f);

// The parameter is unsigned because std::isalnum is undefined for negative values, which plain
// chars above 127 can be.
bool IsNameLetter(unsigned char letter) { return std::isalnum(letter) || letter == '_'; }

// Goes down the tree, handing each child's placement on as the parent of its own children, scale
// included. The pose's angles are added to the object's before they become a rotation. Where two
// objects share a name, the first one met keeps it, but the children of both are placed.
void PlaceChildren(const Node& object, const Matrix4& parent, const Node& pose, std::map<std::string, Matrix4>& bones) {
    for (const Node& child : object["children"].AsList()) {
        const std::string name = child["name"].AsText("");
        const Vector3 turn = Read(child["rotation"], Vector3(0)) + Read(pose[name], Vector3(0));
        const Matrix4 placement = glm::scale(
            glm::translate(parent, Read(child["position"], Vector3(0))) * glm::mat4_cast(Engine::FromEuler(turn)),
            Read(child["scale"], Vector3(1)));
        bones.try_emplace(name, placement);
        PlaceChildren(child, placement, pose, bones);
    }
}

// A model that isn't a map has no settings, so callers get an empty node and fall back on their
// defaults. The node is static because a reference to it is returned.
const Node& Setting(const Node& model, std::string_view key) {
    static const Node kNone;
    return model.IsMap() ? model[key] : kNone;
}

// Bones come in the order in which the pieces first use them. Bounds are gathered in the bone's
// own space, before its rest placement. Without a rig, or for a piece without a bone name, the
// rest is the identity.
std::vector<Mesh::Bone> ListBones(const Pieces& pieces, const std::map<std::string, Matrix4>& rig, const Node& model) {
    std::vector<Mesh::Bone> bones;
    for (const Piece& piece : pieces) {
        auto bone = std::ranges::find(bones, piece.bone, &Mesh::Bone::name);
        if (bone == bones.end()) {
            const auto rest = rig.find(piece.bone);
            if (rest == rig.end() && !rig.empty() && !piece.bone.empty())
                model.Fail("the rig has no '" + piece.bone + "'");
            bone = bones.insert(bones.end(), {piece.bone, rest == rig.end() ? Matrix4(1) : rest->second});
        }
        if (piece.IsSurface()) bone->bounds.Include(piece.GetBounds());
    }
    if (bones.size() > Mesh::kMostBones) model.Fail("a model can have 64 bones at most");
    return bones;
}

// Divides a colour between lit and glowing parts: with a glow of 0.25, a channel of 0.8 becomes
// 0.6 lit and 0.2 glowing. A glow above 1 leaves no lit part rather than a negative one. It scales
// the colours in place, so it may run once per piece.
void ApplyGlow(Pieces& pieces) {
    for (Piece& piece : pieces) {
        const bool shines = piece.kind == Piece::Kind::Lamp || piece.kind == Piece::Kind::Additive;
        const float glow = piece.glow.value_or(shines ? 1 : 0);
        for (Piece::Vertex& vertex : piece.vertices) {
            vertex.glow = vertex.color * glow;
            vertex.color *= std::max(1 - glow, 0.f);
        }
    }
}

Pieces Finish(Pieces pieces, const Node& model, float diameter, float error) {
    if (error > 0) {
        std::erase_if(pieces, [error](const Piece& piece) {
            // Lamps and casters stay at every level, as the baking below still needs them.
            if (!piece.IsSurface()) return false;
            // A piece with a glow of its own stays however small it is. Others go by size: at an
            // error of 0.1, those less than 0.25 across are dropped.
            return piece.fine || (!piece.glow && piece.GetBounds().GetDiameter() < error * kLeastSpan);
        });
    }
    const Vector3 sun = Read(Setting(model, "sun"), Vector3(0, -1, 0));
    if (sun.y >= 0) model["sun"].Fail("the sun must shine downward");
    // This assigns the vertices' glow, so it must come before LightLamps, which needs the lamps'
    // glow and whose result would be overwritten.
    ApplyGlow(pieces);
    Bake::CastShadows(pieces, sun, kShadowColor);
    Bake::Occlude(pieces, Setting(model, "occlusion").AsFloat(kOcclusion),
                  std::min(diameter * kOcclusionShare, kLongestOcclusion));
    Bake::LightLamps(pieces);
    Bake::RemoveHidden(pieces);
    return pieces;
}

}  // namespace

void ModelLibrary::AddColor(const Node& entry) {
    if (!std::ranges::all_of(entry.GetKey(), IsNameLetter)) entry.Fail("a colour's name is letters and digits");
    if (!m_Colors.try_emplace(entry.GetKey(), Engine::ReadColor(entry).ToVector()).second) {
        entry.Fail("the palette already has '" + entry.GetKey() + "'");
    }
}

void ModelLibrary::AddModel(const Node& entry) {
    if (!std::ranges::all_of(entry.GetKey(), IsNameLetter)) entry.Fail("a model's name is letters and digits");
    const auto [known, isNew] = m_Models.try_emplace(entry.GetKey(), entry);
    if (!isNew) entry.Fail("'" + entry.GetKey() + "' is already a model, at " + known->second.GetPlace());
}

const Vector3* ModelLibrary::FindColor(std::string_view name) const {
    const auto color = m_Colors.find(name);
    return color == m_Colors.end() ? nullptr : &color->second;
}

const Node* ModelLibrary::FindModel(std::string_view name) const {
    const auto model = m_Models.find(name);
    return model == m_Models.end() ? nullptr : &model->second;
}

std::map<std::string, Matrix4> ModelLibrary::PlaceBones(const Node& rig, const Node& pose) const {
    std::map<std::string, Matrix4> bones;
    if (rig) PlaceChildren(m_Rigs(rig), Matrix4(1), pose, bones);
    // Names are checked against the placed bones, so a pose without a rig fails at its first
    // entry.
    for (const Node& turn : pose.AsMap()) {
        if (!bones.contains(turn.GetKey())) turn.Fail("the rig has no '" + turn.GetKey() + "'");
    }
    return bones;
}

std::shared_ptr<Mesh> ModelLibrary::Build(const Node& model) const {
    const std::map<std::string, Matrix4> rig = PlaceBones(Setting(model, "rig"), {});
    Pieces pieces = ExpandModel(*this, model, 0);
    if (std::ranges::none_of(pieces, &Piece::IsSurface)) model.Fail("the model has no shapes");
    Engine::Bounds bounds;
    // This first list serves to measure the model: each bone's bounds are moved to its rest
    // placement before they are joined.
    for (const Mesh::Bone& bone : ListBones(pieces, rig, model)) bounds.Include(bone.bounds.Transformed(bone.rest));
    const float diameter = bounds.GetDiameter();

    pieces = Finish(std::move(pieces), model, diameter, 0);
    // Listed again because finishing can remove pieces. The coarser levels share this list, so
    // their pieces must not need a bone that is missing from it.
    std::vector<Mesh::Bone> bones = ListBones(pieces, rig, model);
    std::vector<Mesh::Level> levels{AssembleLevel(std::move(pieces), bones, diameter)};
    if (Setting(model, "simplify").AsBool(diameter <= kLargestSimplified)) {
        // For a diameter of 10 the errors are about 0.067, 0.118, 0.2 and 0.357. The pieces are
        // expanded afresh for each, since Finish has altered the earlier ones.
        for (const float share : kLevelErrors) {
            const float error = diameter * share;
            Mesh::Level level =
                AssembleLevel(Finish(ExpandModel(*this, model, error), model, diameter, error), bones, diameter);
            level.error = error;
            const float kept =
                static_cast<float>(level.indices.size()) / static_cast<float>(levels.back().indices.size());
            // A level with nothing left is dropped. After a rejected level, the next one is still
            // compared with the last that was kept.
            if (kept > 0 && kept < kWorthwhileSaving) levels.push_back(std::move(level));
        }
    }
    return std::make_shared<Mesh>(std::move(bones), std::move(levels));
}

std::string ModelLibrary::Fingerprint(const Node& model) const {
    std::string text(kRevision);
    std::set<const Node*> seen;
    Describe(model, seen, text);
    return text;
}

// Every word that could name a colour or a model is taken to, which is harmless where it doesn't.
void ModelLibrary::Describe(const Node& node, std::set<const Node*>& seen, std::string& text) const {
    // The key and the kind of bracket go in as well, so that the same words in another structure
    // give another text.
    text += node.GetKey() + (node.IsMap() ? '{' : node.IsList() ? '[' : '(');
    if (node.IsScalar()) {
        const std::string& value = node.AsText();
        text += value;
        // Splits the text into runs of name letters: "oak*2 dark_red" gives "oak", "2" and
        // "dark_red". This is why AddColor and AddModel refuse other characters, as such a name
        // would not be found here.
        for (auto word = value.begin(); word != value.end();) {
            const auto end = std::find_if_not(word, value.end(), IsNameLetter);
            const std::string_view name(word, end);
            // The colour's value goes in, not just its name, so that editing the palette changes
            // the fingerprint.
            if (const Vector3* color = FindColor(name))
                text.append(reinterpret_cast<const char*>(color), sizeof *color);
            // A model already described is skipped, which also ends the recursion where models
            // name each other. Comparing addresses works because map elements don't move.
            if (const Node* model = FindModel(name); model && seen.insert(model).second) Describe(*model, seen, text);
            word = std::find_if(end, value.end(), IsNameLetter);
        }
        if (node.GetKey() == "rig") text += m_Rigs(node).Serialize();
    } else {
        for (const Node& item : node.IsMap() ? node.AsMap() : node.AsList()) Describe(item, seen, text);
    }
    text += ')';
}

}  // namespace Pack
