#include "tools/pack/model/IconPainter.h"

namespace Pack {
namespace {

using namespace Engine;

constexpr int kSamples = 3;  // Along each side of a pixel.
constexpr Vector4 kOutlineColor(0.075f, 0.095f, 0.19f, 1);

// A vertex as the camera sees it, or a blend of three.
struct Corner {
    Vector3 position, normal;
    Vector4 color, glow;
};

Vector4 Unpack(const std::array<uint8_t, 4>& bytes) { return Vector4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f; }

// Brighter than the world's light, since icons stand on dark panels. Gives premultiplied colour.
Vector4 Shade(const Corner& point) {
    static const Vector3 kToKey = glm::normalize(Vector3(-0.35f, 0.65f, -0.7f));
    static const Vector3 kHalfway = glm::normalize(kToKey - kForward);
    constexpr Vector3 kKey(0.58f, 0.53f, 0.43f), kSky(0.72f, 0.76f, 0.85f), kGround(0.64f, 0.62f, 0.7f);
    constexpr Vector3 kRim(0.2f, 0.28f, 0.38f);
    const Vector3 normal = Normalized(point.normal);
    const Vector3 light = glm::mix(kGround, kSky, normal.y * 0.5f + 0.5f) + kKey * Clamp01(glm::dot(normal, kToKey));
    const float rim = std::pow(1 - Clamp01(-normal.z), 2.f) * Clamp01(normal.x + 0.2f);
    const float shine = std::pow(Clamp01(glm::dot(normal, kHalfway)), 24.f) * (0.12f + point.glow.a * 0.7f);
    const Vector3 lit = Vector3(point.color) * light + kRim * rim + shine;
    return glm::min(Vector4(lit * point.color.a + Vector3(point.glow), point.color.a), 1.f);
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// A grid of samples, several to a pixel.
class Canvas {
public:
    explicit Canvas(glm::ivec2 size)
        : m_Size(size), m_Colors(size.x * size.y, Vector4(0)), m_Depths(m_Colors.size(), kEmpty) {}

    void Draw(const Corner& a, const Corner& b, const Corner& c, bool solid) {
        const Vector2 pa(a.position), pb(b.position), pc(c.position);
        const float area = Cross(pb - pa, pc - pa);
        if (area >= 0) return;  // It faces away.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(pa, glm::min(pb, pc))), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(pa, glm::max(pb, pc))), m_Size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vector2 p = Vector2(x, y) + 0.5f;
                const Vector3 w = Vector3(Cross(pb - p, pc - p), Cross(pc - p, pa - p), Cross(pa - p, pb - p)) / area;
                const auto blend = [&](auto member) { return a.*member * w.x + b.*member * w.y + c.*member * w.z; };
                const float depth = blend(&Corner::position).z;
                const int at = y * m_Size.x + x;
                if (w.x < 0 || w.y < 0 || w.z < 0 || depth > m_Depths[at]) continue;
                const Vector4 color = Shade({{}, blend(&Corner::normal), blend(&Corner::color), blend(&Corner::glow)});
                m_Colors[at] = color + m_Colors[at] * (1 - color.a);
                if (solid) m_Depths[at] = depth;
            }
        }
    }

    // Lays a band of that width round whatever is solid, underneath what is there.
    void Outline(float width) {
        const int reach = static_cast<int>(width);
        std::vector<bool> covered(m_Colors.size());
        for (int y = 0; y < m_Size.y; ++y) {
            for (int x = 0; x < m_Size.x; ++x) {
                if (!IsSolid(x, y) ||
                    (IsSolid(x - 1, y) && IsSolid(x + 1, y) && IsSolid(x, y - 1) && IsSolid(x, y + 1)))
                    continue;
                for (int v = std::max(y - reach, 0); v <= std::min(y + reach, m_Size.y - 1); ++v) {
                    for (int u = std::max(x - reach, 0); u <= std::min(x + reach, m_Size.x - 1); ++u) {
                        if (glm::length(Vector2(u - x, v - y)) <= width) covered[v * m_Size.x + u] = true;
                    }
                }
            }
        }
        for (size_t at = 0; at < covered.size(); ++at) {
            if (covered[at]) m_Colors[at] += kOutlineColor * (1 - m_Colors[at].a);
        }
    }

    Bitmap Resolve(const std::optional<Color>& silhouette) const {
        Bitmap picture = Bitmap::Blank(m_Size.x / kSamples, m_Size.y / kSamples);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                Vector4 sum(0);
                for (int i = 0; i < kSamples * kSamples; ++i) {
                    sum += m_Colors[(y * kSamples + i / kSamples) * m_Size.x + x * kSamples + i % kSamples];
                }
                // A sprite can't add light, so a glow becomes as opaque as it is bright.
                const float weight = std::max({sum.a, sum.r, sum.g, sum.b, 1e-6f});
                const Color color = silhouette.value_or(Color{sum.r / weight, sum.g / weight, sum.b / weight});
                picture.SetPixel(x, y, color.WithAlpha((silhouette ? sum.a : weight) / (kSamples * kSamples)));
            }
        }
        return picture;
    }

private:
    static constexpr float kEmpty = std::numeric_limits<float>::max();

    bool IsSolid(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_Size.x && y < m_Size.y && m_Depths[y * m_Size.x + x] != kEmpty;
    }

    glm::ivec2 m_Size;
    std::vector<Vector4> m_Colors;
    std::vector<float> m_Depths;
};

}  // namespace

Bitmap PaintIcon(const Mesh& mesh, const IconStyle& style) {
    const Mesh::Level level = mesh.ReadLevel(0);
    const Matrix4 toView = glm::mat4_cast(glm::conjugate(ViewRotation(style.view)));
    std::vector<Corner> corners;
    Bounds bounds;
    for (const Mesh::Vertex& vertex : level.vertices) {
        const Matrix4 placement = toView * mesh.GetBones()[vertex.bone].rest;
        const Vector3 normal(placement * Vector4(vertex.normal[0], vertex.normal[1], vertex.normal[2], 0));
        corners.push_back(
            {placement * Vector4(vertex.position, 1), Normalized(normal), Unpack(vertex.color), Unpack(vertex.glow)});
        bounds.Include(corners.back().position);
    }

    const Vector2 size(style.size * kSamples);
    const Vector2 fit = (size - 2 * (style.outline + 1) * kSamples) / glm::max(Vector2(bounds.GetSize()), 1e-4f);
    const float scale = style.focus ? size.y / std::max(style.focus->w, 1e-4f) : std::min(fit.x, fit.y);
    const Vector3 center = style.focus ? Vector3(toView * Vector4(Vector3(*style.focus), 1)) : bounds.GetCenter();
    for (Corner& corner : corners) corner.position = (corner.position - center) * scale + Vector3(size / 2.f, 0);

    Canvas canvas(size);
    for (size_t i = 0; i + 2 < level.indices.size(); i += 3) {
        canvas.Draw(corners[level.indices[i]], corners[level.indices[i + 1]], corners[level.indices[i + 2]],
                    i < level.solidCount);
    }
    if (!style.silhouette) canvas.Outline(style.outline * kSamples);
    return canvas.Resolve(style.silhouette);
}

}  // namespace Pack
