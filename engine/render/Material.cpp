/*
 * Builds shaders and materials from asset documents and answers lookups of their values. A shader
 * begins as one of two built-in families, or as a copy of the shader its document names as base,
 * and its property table then decides which keys a material's document may set. A material stores
 * just the values that differ and falls back to the shader's table when read. Texture offsets are
 * ordinary vector properties under a derived name, so they take the same path as the others.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

using Family = Shader::Family;

// The value fills all four components, so GetFloat, which reads x, gets it back.
Shader::Property Number(float value) { return {Vector4(value), false}; }
Shader::Property Factor(BlendFactor factor) { return Number(static_cast<float>(factor)); }
Shader::Property Numbers(Vector4 value) { return {value, true}; }

// A scalar beginning with '#' is a colour, another scalar a single number. A list's length, held
// between 2 and 4, says how many numbers to read: a list of five asks for 4.
Shader::Property ReadProperty(const Node& node) {
    if (node.IsScalar()) {
        return node.AsText().starts_with('#') ? Numbers(ReadColor(node).ToVector()) : Number(node.AsFloat());
    }
    return Numbers(ReadNumbers(node, std::clamp(static_cast<int>(node.AsList().size()), 2, 4)));
}

std::shared_ptr<Shader> ReadShader(const Node& node) {
    std::shared_ptr<Shader> shader = Shader::Find(node.AsText());
    if (!shader) node.Fail("there is no shader named '" + node.AsText() + "'");
    return shader;
}

std::string OffsetOf(std::string_view texture) { return std::string(texture) + "_Offset"; }

}  // namespace

Shader::Shader(Family family)
    : m_Family(family), m_Queue(family == Family::Lit ? RenderQueue::kSolid : RenderQueue::kTranslucent) {
    const bool lit = family == Family::Lit;
    SetName(lit ? "Lit" : "Flat");
    // Flat adds its colour as it is and dims what lies behind by one minus alpha, which suits
    // premultiplied colour; Lit replaces what lies behind and writes depth.
    m_Properties = {{"_Color", Numbers(Vector4(1))},
                    {"_SrcBlend", Factor(BlendFactor::One)},
                    {"_DstBlend", Factor(lit ? BlendFactor::Zero : BlendFactor::OneMinusSourceAlpha)},
                    {"_ZWrite", Number(lit)}};
    if (lit) {
        m_Properties.insert({{"_Emission", Numbers(Vector4(0))},
                             {"_OutLine_Width", Number(0)},
                             {"_OutLine_Optional", Number(0)},
                             {"_OutLine_Color", Numbers({0.11f, 0.1f, 0.2f, 1})}});
    } else {
        m_Properties.emplace(OffsetOf("_MainTex"), Numbers(Vector4(0)));
    }
}

// Copying the base first brings its family, code, queue and properties along, so the document need
// only give what differs. A property it names is overwritten or added.
Shader::Shader(const Node& document) : Shader(*ReadShader(document.Require("base"))) {
    document.AllowOnly({"base", "properties", "queue", "code"});
    m_Code = document["code"].AsText(m_Code);
    m_Queue = document["queue"].AsInt(m_Queue);
    for (const Node& property : document["properties"].AsMap()) {
        if (!property.GetKey().starts_with('_')) property.Fail("a property's name starts with '_'");
        m_Properties[property.GetKey()] = ReadProperty(property);
    }
}

const std::shared_ptr<Shader>& Shader::GetBuiltIn(Family family) {
    static const auto lit = std::make_shared<Shader>(Family::Lit), flat = std::make_shared<Shader>(Family::Flat);
    return family == Family::Lit ? lit : flat;
}

// The built-in names are tried first, so a package shader called "Lit" or "Flat" is not reached by
// name.
std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    for (const Family family : {Family::Lit, Family::Flat}) {
        if (GetBuiltIn(family)->GetName() == name) return GetBuiltIn(family);
    }
    return Assets::Find<Shader>(name);
}

// The shader is resolved before the loop, so keys are checked against its properties wherever
// "shader" stands in the document.
Material::Material(const Node& document) : m_Shader(ReadShader(document.Require("shader"))) {
    for (const Node& entry : document.AsMap()) {
        const std::string& key = entry.GetKey();
        if (key == "queue") {
            m_Queue = entry.AsInt();
        } else if (key == "keywords") {
            for (const Node& keyword : entry.AsList()) m_Keywords.insert(keyword.AsText());
        } else if (key == "_MainTex") {
            ReadInto(m_Texture, entry);
        } else if (m_Shader->GetProperties().contains(key)) {
            m_Values[key] = ReadProperty(entry).value;
        } else if (key != "shader") {
            entry.Fail("the shader has no property '" + key + "'");
        }
    }
}

// One shared instance per family, made on first use. Setting a value on it changes everything
// drawn with the default.
const std::shared_ptr<Material>& Material::GetDefault(Family family) {
    static const auto lit = std::make_shared<Material>(Shader::GetBuiltIn(Family::Lit));
    static const auto flat = std::make_shared<Material>(Shader::GetBuiltIn(Family::Flat));
    return family == Family::Lit ? lit : flat;
}

Vector4 Material::GetVector(std::string_view name) const {
    if (const auto own = m_Values.find(name); own != m_Values.end()) return own->second;
    const auto given = m_Shader->GetProperties().find(name);
    return given != m_Shader->GetProperties().end() ? given->second.value : Vector4(0);
}

// Unlike the document's constructor, this accepts names the shader does not have.
void Material::SetVector(std::string_view name, Vector4 value) { m_Values[std::string(name)] = value; }

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vector2 Material::GetTextureOffset(std::string_view name) const { return Vector2(GetVector(OffsetOf(name))); }

void Material::SetTextureOffset(std::string_view name, Vector2 offset) { SetVector(OffsetOf(name), {offset, 0, 0}); }

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (on) {
        m_Keywords.emplace(keyword);
    } else {
        // The set's transparent comparison serves lookups, but erasing by key takes a real
        // std::string before C++23.
        m_Keywords.erase(std::string(keyword));
    }
}

}  // namespace Engine
