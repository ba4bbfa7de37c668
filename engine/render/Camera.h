#pragma once

#include <cstdint>

#include "engine/render/ActiveList.h"
#include "engine/render/Lighting.h"

namespace Engine {

class RenderTexture;
struct View;

// What a camera starts from: its lighting's sky, a plain colour, or what earlier cameras drew.
enum class Backdrop { Sky, Color, Keep };

constexpr auto EnumNames(Backdrop) {
    return std::to_array<EnumName<Backdrop>>(
        {{"sky", Backdrop::Sky}, {"color", Backdrop::Color}, {"keep", Backdrop::Keep}});
}

// Looks along its object's z and draws the layers it sees to the screen or into a texture. Scale is ignored.
//
// Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points are the same in pixels. In both,
// z is the distance in front of the camera in world units, and negative behind it.
class Camera final : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(Fields<Camera>& fields);

    // The first enabled camera whose object has kMainTag.
    static Handle<Camera> GetMain();
    // The enabled cameras, in the order they draw.
    static std::vector<Handle<Camera>> GetAll();

    bool IsOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // Half the height of an orthographic view.
    float GetOrthographicSize() const { return m_Size; }
    void SetOrthographicSize(float size) { m_Size = size; }
    // From the bottom of a perspective view to its top.
    float GetFieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float GetNear() const { return m_Near; }
    float GetFar() const { return m_Far; }
    void SetRange(float nearest, float farthest) { m_Near = nearest, m_Far = farthest; }

    // One bit for each layer that it draws. In content, `layers` or `hiddenLayers` lists their numbers.
    uint32_t GetLayerMask() const { return m_LayerMask; }
    void SetLayerMask(uint32_t mask) { m_LayerMask = mask; }
    bool Sees(int layer) const { return (m_LayerMask >> (layer & 31)) & 1; }
    // A camera of higher order draws later, over the others.
    float GetOrder() const { return m_Order; }
    void SetOrder(float order) { m_Order = order; }

    Backdrop GetBackdrop() const { return m_Backdrop; }
    void SetBackdrop(Backdrop backdrop) { m_Backdrop = backdrop; }
    Color GetBackdropColor() const { return m_Color; }
    void SetBackdropColor(Color color) { m_Color = color; }
    // That of the Lighting it names, else of one on its own object, else the default.
    const Atmosphere& GetAtmosphere() const;
    void SetLighting(Handle<Lighting> lighting) { m_Lighting = lighting; }

    // Null for the screen. In content, `targetSize` gives the camera a texture of its own.
    const std::shared_ptr<RenderTexture>& GetTarget() const { return m_Target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { m_Target = std::move(target); }
    Vector2 GetPixelSize() const;
    // Width over height.
    float GetAspect() const;

    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    // These start on the near plane.
    Ray ViewportToRay(Vector2 viewport) const;
    Ray ScreenToRay(Vector2 screen) const { return ViewportToRay(screen / GetPixelSize()); }

    View GetView(Vector2 pixelSize) const;

protected:
    void OnLoaded() override;
    void OnEnable() override { m_Active.Join(this); }
    void OnDisable() override { m_Active.Leave(); }

private:
    // Half the width and height of the view at that distance.
    Vector2 GetHalfSpan(float distance, float aspect) const;

    bool m_Orthographic = false;
    float m_Size = 5;
    float m_FieldOfView = 60;
    float m_Near = 0.1f;
    float m_Far = 500;
    uint32_t m_LayerMask = ~0u;
    float m_Order = 0;
    Backdrop m_Backdrop = Backdrop::Sky;
    Color m_Color = Color::Clear;
    Handle<Lighting> m_Lighting;
    std::optional<Vector2> m_TargetSize;
    std::shared_ptr<RenderTexture> m_Target;
    ActiveList<Camera>::Entry m_Active;
};

}  // namespace Engine
