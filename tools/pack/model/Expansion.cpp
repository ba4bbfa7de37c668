#include "tools/pack/model/Expansion.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Ramp.h"
#include "tools/pack/model/ShapeReader.h"

namespace Pack {
namespace {

using Engine::Bounds;
using Kind = Piece::Kind;

constexpr int kDeepest = 48;
constexpr int kMostCopies = 2000;
constexpr int kMostSides = 64;

const std::set<std::string_view> kEntryKeys = {
    "parts",  "use",   "with", "colors", "when",  "seed",   "bevel",  "sides",    "cell", "depth", "width",
    "axis",   "taper", "lean", "rough",  "flat",  "inside", "scale",  "turn",     "at",   "on",    "color",
    "along",  "tint",  "vary", "glow",   "gloss", "alpha",  "fine",   "additive", "bone", "rig",   "pose",
    "shadow", "hide",  "each", "repeat", "step",  "ring",   "around", "scatter",  "area", "mirror"};
const std::set<std::string_view> kModelKeys = {"params", "sun", "occlusion", "simplify"};

const std::map<std::string_view, Vector3> kSides = {{"left", {-1, 0, 0}}, {"right", {1, 0, 0}}, {"bottom", {0, -1, 0}},
                                                    {"top", {0, 1, 0}},   {"back", {0, 0, -1}}, {"front", {0, 0, 1}}};

Pieces ExpandEntry(const Node& entry, Scope scope, bool isModel = false);

void Append(Pieces& pieces, Pieces more) { std::ranges::move(more, std::back_inserter(pieces)); }

void Transform(Pieces& pieces, const Matrix4& matrix) {
    for (Piece& piece : pieces) piece.Transform(matrix);
}

Matrix4 Shift(Vector3 offset) { return glm::translate(Matrix4(1), offset); }

Bounds BoundsOf(const Pieces& pieces) {
    Bounds bounds;
    for (const Piece& piece : pieces) {
        if (piece.IsSurface()) bounds.Include(piece.GetBounds());
    }
    return bounds;
}

int AxisOf(char letter, const Node& place) {
    if (letter < 'x' || letter > 'z') place.Fail("expected x, y or z");
    return letter - 'x';
}

int AxisOf(const Node& node, std::string_view fallback) {
    const std::string text = node.AsText(fallback);
    return AxisOf(text.size() == 1 ? text[0] : ' ', node);
}

// Gives the key that says what the entry is made of.
const Node& CheckKeys(const Node& entry, bool isModel) {
    const Node* body = nullptr;
    for (const Node& key : entry.AsMap()) {
        const std::string& name = key.GetKey();
        if (IsShapeKey(name) || name == "parts" || name == "use") {
            if (body) key.Fail("an entry is one thing, but this has '" + body->GetKey() + "' and '" + name + "'");
            body = &key;
        } else if (!kEntryKeys.contains(name) && !(isModel && kModelKeys.contains(name))) {
            key.Fail("unknown key '" + name + "'");
        }
        if (!key) key.Fail("'" + name + "' has no value (\"#RRGGBB\" needs its quotes)");
    }
    if (!body) entry.Fail("an entry needs a shape, 'parts' or 'use'");
    return *body;
}

Pieces ExpandList(const Node& list, const Scope& scope) {
    Pieces pieces;
    Scope inner = scope;
    for (uint32_t i = 0; i < list.AsList().size(); ++i) {
        inner.seed = Mix(scope.seed, i);
        Append(pieces, ExpandEntry(list.AsList()[i], inner));
    }
    return pieces;
}

// A model sees only its own parameters. Its colours are defaults, which whoever uses it may already have set.
Pieces ExpandDefinition(const Node& model, const Node& arguments, const Scope& caller) {
    Scope scope = caller;
    scope.numbers.clear();
    scope.bevel = 0;
    scope.sides = 0;
    for (const Node& argument : arguments.AsMap()) {
        if (!model.IsMap() || !model["params"].Has(argument.GetKey())) {
            argument.Fail("the model has no parameter '" + argument.GetKey() + "'");
        }
        scope.numbers[argument.GetKey()] = caller.Number(argument);
    }
    if (model.IsList()) return ExpandList(model, scope);
    for (const Node& parameter : model["params"].AsMap())
        scope.numbers.try_emplace(parameter.GetKey(), scope.Number(parameter));
    for (const Node& color : model["colors"].AsMap()) scope.colors.try_emplace(color.GetKey(), scope.Color(color));
    return ExpandEntry(model, scope, true);
}

// Takes pieces off their bones and into the model's own space.
void Freeze(Pieces& pieces, const Node& entry, const Scope& scope) {
    const std::map<std::string, Matrix4> bones = scope.library->PlaceBones(scope.rig, entry["pose"]);
    for (Piece& piece : pieces) {
        if (piece.bone.empty()) continue;
        if (!bones.contains(piece.bone)) entry.Fail("the rig has no '" + piece.bone + "'");
        piece.Transform(bones.at(piece.bone));
        piece.bone.clear();
    }
}

bool HasOwnRig(const Node& entry, const Scope& scope) {
    return entry["rig"] && entry["rig"].AsText() != scope.rig.AsText("");
}

Pieces ExpandBody(const Node& entry, const Node& body, Scope scope) {
    const bool ownRig = HasOwnRig(entry, scope);
    if (ownRig) scope.rig = entry["rig"];
    Pieces pieces;
    if (body.GetKey() == "parts") {
        pieces = ExpandList(body, scope);
    } else if (body.GetKey() == "use") {
        const std::string name = scope.Choose(body);
        const Node* model = scope.library->FindModel(name);
        if (!model) body.Fail("there is no model '" + name + "'");
        if (entry["pose"] && !entry["rig"] && model->IsMap() && (*model)["rig"]) scope.rig = (*model)["rig"];
        pieces = ExpandDefinition(*model, entry["with"], scope);
    } else {
        pieces.push_back(ReadShape(entry, body, scope));
    }
    if (ownRig || entry["pose"]) Freeze(pieces, entry, scope);
    return pieces;
}

void Deform(Pieces& pieces, const Node& entry, const Scope& scope) {
    const Bounds bounds = BoundsOf(pieces);
    for (Piece& piece : pieces) {
        if (entry["taper"]) piece.Taper(scope.Numbers(entry["taper"], 2), bounds.min.y, bounds.max.y);
        if (entry["lean"] && bounds.GetSize().y > 0) {
            const Vector2 slope = Vector2(scope.Numbers(entry["lean"], 2)) / bounds.GetSize().y;
            Matrix4 shear(1);
            shear[1] = {slope.x, 1, slope.y, 0};
            shear[3] = {-slope.x * bounds.min.y, 0, -slope.y * bounds.min.y, 1};
            piece.Transform(shear);
        }
        if (!piece.IsSurface()) continue;
        if (entry["rough"]) piece.Roughen(scope.Number(entry["rough"]), scope.seed);
        if (entry["flat"].AsBool(entry.Has("rough"))) piece.Facet();
        if (entry["inside"].AsBool(false)) piece.TurnInsideOut();
    }
}

// Gives the height of the ground that the entry stands on.
float Place(Pieces& pieces, const Node& entry, Vector3 scale, const Scope& scope) {
    if (entry["at"] && entry["on"]) entry.Fail("an entry is placed by 'at' or by 'on', not both");
    const Matrix4 turn = glm::mat4_cast(Engine::FromEuler(scope.Numbers(entry["turn"], Vector3(0))));
    Transform(pieces, glm::scale(turn, scale) * ReadAxis(entry));
    const Vector3 place = scope.Numbers(entry[entry["on"] ? "on" : "at"], Vector3(0));
    const Bounds bounds = BoundsOf(pieces);
    Transform(pieces, Shift(place - Engine::kUp * (entry["on"] && !bounds.IsEmpty() ? bounds.min.y : 0)));
    return entry["on"] || entry["use"] || entry["parts"] ? place.y : 0;
}

// What is set further in prevails, except that tints and alphas multiply.
void Paint(Pieces& pieces, const Node& entry, const Scope& scope) {
    using Engine::Ramp;
    const std::vector<Vector3> white{Vector3(1)};
    const Ramp<Vector3> color{entry["color"] ? scope.ColorList(entry["color"]) : white};
    const Ramp<Vector3> tint{entry["tint"] ? scope.ColorList(entry["tint"]) : white};
    const Ramp<float> alpha{entry["alpha"] ? scope.NumberList(entry["alpha"]) : std::vector{1.f}};
    const float brightness = 1 + scope.Number(entry["vary"], 0) * (scope.Chance("brightness") * 2 - 1);
    const int axis = AxisOf(entry["along"], "y");
    const Bounds bounds = BoundsOf(pieces);
    const float span = bounds.GetSize()[axis];

    for (Piece& piece : pieces) {
        if (piece.kind == Kind::Caster) continue;
        for (Piece::Vertex& vertex : piece.vertices) {
            const float share = span > 0 ? (vertex.position[axis] - bounds.min[axis]) / span : 0;
            vertex.color *= (piece.painted ? Vector3(1) : color.At(share)) * tint.At(share) * brightness;
            vertex.alpha *= alpha.At(share);
        }
        piece.painted |= entry.Has("color");
        piece.fine |= entry["fine"].AsBool(false);
        if (entry["glow"] && !piece.glow) piece.glow = scope.Number(entry["glow"]);
        if (entry["gloss"] && !piece.gloss) piece.gloss = scope.Number(entry["gloss"]);
        if (entry["alpha"] && piece.kind == Kind::Solid) piece.kind = Kind::Translucent;
        if (entry["additive"].AsBool(false) && piece.IsSurface()) piece.kind = Kind::Additive;
    }
}

Piece CasterOf(const Pieces& pieces, float ground) {
    Piece caster{.kind = Kind::Caster};
    caster.Add(Engine::kUp * ground, Engine::kUp);
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::Solid)
            caster.vertices.insert(caster.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    }
    return caster;
}

Pieces ExpandCopy(const Node& entry, const Node& body, Scope scope, bool isModel) {
    if (body.GetKey() != "use") {
        for (const Node& number : entry["with"].AsMap()) scope.numbers[number.GetKey()] = scope.Number(number);
    }
    if (scope.Number(entry["when"], 1) == 0) return {};
    if (!isModel) {
        for (const Node& color : entry["colors"].AsMap()) scope.colors[color.GetKey()] = scope.Color(color);
    }
    const Vector3 scale = scope.Numbers(entry["scale"], Vector3(1));
    if (scale.x * scale.y * scale.z == 0) entry["scale"].Fail("a scale of 0 leaves nothing");
    scope.error /= std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    scope.bevel = scope.Number(entry["bevel"], scope.bevel);
    if (entry["sides"]) scope.sides = scope.Count(entry["sides"], 3, kMostSides);

    Pieces pieces = ExpandBody(entry, body, scope);
    Deform(pieces, entry, scope);
    const float ground = Place(pieces, entry, scale, scope);
    Paint(pieces, entry, scope);
    if (entry["shadow"].AsBool(false)) {
        if (Piece caster = CasterOf(pieces, ground); caster.vertices.size() > 1) pieces.push_back(std::move(caster));
    }
    return pieces;
}

// How many copies there are along i, j and k.
glm::ivec3 CountCopies(const Node& entry, const Scope& scope) {
    glm::ivec3 counts(1);
    int ways = 0;
    for (const std::string_view key : {"repeat", "ring", "scatter"}) {
        const Node& count = entry[key];
        if (!count) continue;
        if (++ways > 1) count.Fail("an entry is copied in one way; put it in 'parts' to copy it again");
        if (count.IsList() && key == "repeat" && count.AsList().size() == 3) {
            for (int axis = 0; axis < 3; ++axis) counts[axis] = scope.Count(count.AsList()[axis], 0, kMostCopies);
        } else {
            counts.x = scope.Count(count, 0, kMostCopies);
        }
    }
    if (double(counts.x) * counts.y * counts.z > kMostCopies) entry.Fail("that is too many copies");
    return counts;
}

Matrix4 PlaceOfCopy(const Node& entry, glm::ivec3 index, glm::ivec3 counts, const Scope& scope) {
    if (entry["ring"]) {
        const float turn = 2 * Engine::kPi * static_cast<float>(index.x) / static_cast<float>(counts.x);
        return glm::rotate(Matrix4(1), turn, glm::mat3(1)[AxisOf(entry["around"], "y")]);
    }
    if (entry["scatter"]) {
        const Vector3 chance{scope.Chance("x"), scope.Chance("y"), scope.Chance("z")};
        return Shift((chance - 0.5f) * scope.Numbers(entry.Require("area")));
    }
    return Shift(scope.Numbers(entry["step"], Vector3(0)) *
                 (entry["repeat"].IsList() ? Vector3(index) : Vector3(index.x)));
}

Pieces ExpandCopies(const Node& entry, const Node& body, const Scope& scope, bool isModel) {
    if (!entry["repeat"] && !entry["ring"] && !entry["scatter"]) return ExpandCopy(entry, body, scope, isModel);
    const glm::ivec3 counts = CountCopies(entry, scope);
    Pieces pieces;
    Scope own = scope;
    for (int copy = 0; copy < counts.x * counts.y * counts.z; ++copy) {
        const glm::ivec3 index(copy % counts.x, copy / counts.x % counts.y, copy / (counts.x * counts.y));
        own.seed = Mix(scope.seed, copy);
        own.numbers["i"] = static_cast<float>(index.x);
        if (entry["repeat"].IsList())
            own.numbers["j"] = static_cast<float>(index.y), own.numbers["k"] = static_cast<float>(index.z);
        Pieces one = ExpandCopy(entry, body, own, isModel);
        Transform(one, PlaceOfCopy(entry, index, counts, own));
        Append(pieces, std::move(one));
    }
    return pieces;
}

// Each item is an offset, or keys that replace the entry's.
Pieces ExpandEach(const Node& entry, const Scope& scope, bool isModel) {
    Pieces pieces;
    Scope own = scope;
    uint32_t index = 0;
    for (const Node& item : entry["each"].AsList()) {
        Node variant = entry;
        variant.Remove("each");
        if (item.IsMap()) {
            for (const Node& key : item.AsMap()) variant.Set(key.GetKey(), key);
        }
        own.numbers["i"] = static_cast<float>(index);
        own.seed = Mix(scope.seed, index++);
        Pieces one = ExpandEntry(variant, own, isModel);
        if (!item.IsMap()) Transform(one, Shift(own.Numbers(item)));
        Append(pieces, std::move(one));
    }
    return pieces;
}

void Mirror(Pieces& pieces, const Node& axes) {
    for (const char letter : axes.AsText("")) {
        Vector3 flip(1);
        flip[AxisOf(letter, axes)] = -1;
        Pieces image = pieces;
        Transform(image, glm::scale(Matrix4(1), flip));
        for (Piece& piece : image) {
            if (letter != 'x' || !(piece.bone.ends_with('L') || piece.bone.ends_with('R'))) continue;
            piece.bone.back() = piece.bone.back() == 'L' ? 'R' : 'L';
        }
        Append(pieces, std::move(image));
    }
}

void Hide(Pieces& pieces, const Node& sides) {
    for (const Node& name : sides.IsScalar() ? std::vector{sides} : sides.AsList()) {
        const auto side = kSides.find(name.AsText());
        if (side == kSides.end()) name.Fail("a side is left, right, bottom, top, back or front");
        for (Piece& piece : pieces) piece.unseenSides.push_back(side->second);
    }
}

Pieces ExpandEntry(const Node& entry, Scope scope, bool isModel) {
    if (++scope.depth > kDeepest) entry.Fail("the model uses itself, or is nested too deeply");
    if (entry["each"]) return ExpandEach(entry, scope, isModel);
    const Node& body = CheckKeys(entry, isModel);
    if (entry["seed"]) scope.seed = Mix(0, scope.Count(entry["seed"], 0, 1 << 24));
    Pieces pieces = ExpandCopies(entry, body, scope, isModel);
    for (Piece& piece : pieces) {
        if (piece.bone.empty()) piece.bone = entry["bone"].AsText("");
    }
    if (entry["bone"] && HasOwnRig(entry, scope)) {
        scope.rig = entry["rig"];
        Freeze(pieces, entry, scope);
    }
    Mirror(pieces, entry["mirror"]);
    Hide(pieces, entry["hide"]);
    return pieces;
}

}  // namespace

Pieces ExpandModel(const ModelLibrary& library, const Node& model, float error) {
    Scope scope{.library = &library, .error = error};
    if (model.IsMap()) scope.rig = model["rig"];
    return ExpandDefinition(model, {}, scope);
}

}  // namespace Pack
