#pragma once

#include <map>
#include <set>

#include "engine/Math.h"
#include "engine/assets/Asset.h"

namespace Engine {

class Texture;

// What has a lower queue is drawn earlier. Above kLastSolid, things are sorted as see-through.
namespace RenderQueue {
inline constexpr int kFromShader = -1;
inline constexpr int kSolid = 2000;
inline constexpr int kLastSolid = 2500;
inline constexpr int kTranslucent = 3000;
}  // namespace RenderQueue

// The values of the properties "_SrcBlend" and "_DstBlend".
enum class BlendFactor { Zero = 0, One = 1, DestinationColor = 2, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

// A way of colouring pixels: one of the two built-in programs, and optionally some code that has the last word
// (see docs/art.md). Every shader takes "_Color", "_SrcBlend", "_DstBlend" and "_ZWrite".
//   Lit, for meshes, also takes "_Emission" and an outline: "_OutLine_Width" in model units and "_OutLine_Color".
//   Its keywords are "_ALPHATEST_ON", "_ALPHABLEND_ON" and "_ALPHAPREMULTIPLY_ON".
//   Flat, for sprites, particles and UI, takes "_MainTex" and gives premultiplied colour.
class Shader final : public Asset {
public:
    static constexpr std::string_view kKind = "shader";

    enum class Family { Lit, Flat };
    struct Property {
        Vector4 value{0};
        bool isVector = false;
    };
    using Properties = std::map<std::string, Property, std::less<>>;

    explicit Shader(Family family);
    explicit Shader(const Base::Node& document);

    static const std::shared_ptr<Shader>& GetBuiltIn(Family family);
    // "Lit", "Flat" or a shader of the package. Null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);

    Family GetFamily() const { return m_Family; }
    const std::string& GetCode() const { return m_Code; }
    const Properties& GetProperties() const { return m_Properties; }
    int GetQueue() const { return m_Queue; }

    // False once the device has refused to compile it. What uses it is then not drawn.
    bool IsSupported() const { return m_Supported; }
    void MarkUnsupported() { m_Supported = false; }

private:
    Family m_Family;
    std::string m_Code;
    Properties m_Properties;
    int m_Queue;
    bool m_Supported = true;
};

// A shader with values for its properties. A property that was never set reads as the shader's default, or zero.
// Copy a material to get one that can be changed on its own.
class Material final : public Asset {
public:
    static constexpr std::string_view kKind = "material";
    using Keywords = std::set<std::string, std::less<>>;

    explicit Material(std::shared_ptr<Shader> shader) : m_Shader(std::move(shader)) {}
    explicit Material(const Base::Node& document);

    // What is used where no material is given.
    static const std::shared_ptr<Material>& GetDefault(Shader::Family family);

    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }

    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vector4(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVector()); }

    // "_MainTex", which takes the place of the texture of whatever is drawn.
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
    // Shifts the coordinates of the named texture: the property of that name followed by "_Offset".
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);

    // The shader's code sees each keyword as a #define.
    const Keywords& GetKeywords() const { return m_Keywords; }
    bool HasKeyword(std::string_view keyword) const { return m_Keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool on);

    int GetQueue() const { return m_Queue == RenderQueue::kFromShader ? m_Shader->GetQueue() : m_Queue; }
    void SetQueue(int queue) { m_Queue = queue; }

private:
    std::shared_ptr<Shader> m_Shader;
    std::map<std::string, Vector4, std::less<>> m_Values;
    std::shared_ptr<Texture> m_Texture;
    Keywords m_Keywords;
    int m_Queue = RenderQueue::kFromShader;
};

}  // namespace Engine
