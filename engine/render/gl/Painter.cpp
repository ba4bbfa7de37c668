/*
 * Draws one view from a list of meshes and unlit triangles with OpenGL ES. Paint first gathers the
 * scene's uniform rows and lays every unlit index, the sky's first, into one buffer, then paints
 * solid meshes, the sky and the sorted see-through layers. Each draw goes through Use, which picks
 * the program variant and sets its uniforms and blending, and ends in DrawElements, which counts
 * it. Steps set the GL state they depend on before drawing, since the draw before may have left
 * another.
 */
#include "engine/render/gl/Painter.h"

#include <GLES3/gl3.h>

#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/Device.h"

namespace Engine {
namespace {

using Input = Program::Input;

// A model's own shadows, glass and halos go under the particles at the same sorting order.
constexpr int kMeshOverlayQueue = RenderQueue::kTranslucent - 100;
// Shaders' time wraps, so that it stays precise.
constexpr double kClockPeriod = 3600;

// A factor that isn't listed falls through to GL_ONE, as BlendFactor::One does.
GLenum ToGl(int factor) {
    switch (static_cast<BlendFactor>(factor)) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::DestinationColor: return GL_DST_COLOR;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::One: break;
    }
    return GL_ONE;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// One with Zero merely replaces the target, so blending is switched off for it. Otherwise alpha
// has factors of its own whatever the colour's are, so that the target's alpha gathers coverage:
// 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
void SetBlending(GLenum source, GLenum destination, bool writeDepth) {
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(writeDepth);
}

void SetBlending(const Material& material) {
    SetBlending(ToGl(material.GetInt("_SrcBlend")), ToGl(material.GetInt("_DstBlend")),
                material.GetInt("_ZWrite") != 0);
}

// Without a clip the whole target is open. Corners are clamped before they become integers, as a
// float too large for an int has no defined conversion, and the size is kept from going negative,
// which glScissor rejects. Rounding corners rather than sizes lets neighbours that share an edge
// meet: 10.4 to 20.6 starts at 10 and is 11 wide.
void Scissor(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    constexpr float kFarOff = 1 << 15;
    const glm::ivec2 low(glm::round(glm::clamp(clip->GetMin(), 0.f, kFarOff)));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::clamp(clip->GetMax(), 0.f, kFarOff))) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

const Material& MaterialOf(const FlatStyle& style) {
    return style.material ? *style.material : *Material::GetDefault(Shader::Family::Flat);
}

// The material's own texture wins over the style's.
const std::shared_ptr<Texture>& TextureOf(const FlatStyle& style) {
    const Material& material = MaterialOf(style);
    return material.GetTexture() ? material.GetTexture() : style.texture;
}

// Materials are compared by address, after the default is filled in. pixelsPerUnit isn't compared:
// a merged call uses that of its first item.
bool CanShareCall(const FlatStyle& a, const FlatStyle& b) {
    return a.texture == b.texture && &MaterialOf(a) == &MaterialOf(b) && a.clip == b.clip && a.depthTest == b.depthTest;
}

// What the copies of a mesh in one call have in common.
auto LookOf(const auto& item) { return std::tuple(item.mesh.get(), item.level, item.material.get(), item.mirrored); }

}  // namespace

void Painter::Paint() {
    const View& view = m_List.GetView();
    const Backdrop backdrop = view.camera ? view.camera->GetBackdrop() : Backdrop::Keep;
    const Atmosphere atmosphere = view.camera ? view.camera->GetAtmosphere() : Atmosphere();
    DescribeScene(atmosphere);

    // The sky's indices must go in before ArrangeLayers appends the rest, because they are drawn
    // as the range from 0 to skyIndexCount. All unlit triangles are uploaded once, and later calls
    // only choose ranges of that buffer.
    std::vector<uint32_t> indices;
    if (backdrop == Backdrop::Sky) AddSky(view, atmosphere, m_List.m_Vertices, indices);
    const auto skyIndexCount = static_cast<uint32_t>(indices.size());
    const std::vector<Layer> layers = ArrangeLayers(indices);
    if (!indices.empty()) m_Device.UploadFlat(std::as_bytes(std::span(m_List.m_Vertices)), indices);
    // The first frame's pictures go up while its programs are still being compiled elsewhere.
    if (m_Device.IsCompilingAhead()) {
        for (const Layer& layer : layers) {
            if (!layer.flat) continue;
            if (const std::shared_ptr<Texture>& texture = TextureOf(layer.flat->style))
                m_Device.BindTexture(texture, layer.flat->style.pixelsPerUnit);
        }
    }

    if (backdrop == Backdrop::Color) ClearColor(view.camera->GetBackdropColor());
    // Depth is cleared only when there are meshes to write it. PaintFlat reads m_HasDepth so as
    // not to test against what an earlier view left there.
    m_HasDepth = !m_List.m_Meshes.empty();
    if (m_HasDepth) ClearDepth();
    glDepthFunc(GL_LEQUAL);
    PaintSolids();
    if (skyIndexCount > 0) {
        // Made once and kept for later frames. The destination factor Zero lets nothing of the
        // target show through the sky.
        static const FlatStyle kOpaque = [] {
            FlatStyle style{.material = std::make_shared<Material>(Shader::GetBuiltIn(Shader::Family::Flat))};
            style.material->SetInt("_DstBlend", static_cast<int>(BlendFactor::Zero));
            return style;
        }();
        // The identity matrix means that the sky's vertices are taken as clip space already.
        PaintFlat(kOpaque, 0, skyIndexCount, Matrix4(1));
    }
    PaintLayers(layers);
}

void Painter::DescribeScene(const Atmosphere& atmosphere) {
    const View& view = m_List.GetView();
    // Whatever lies past the far plane is clipped, so nothing drawn is deeper than it.
    m_Fogless = view.camera && view.camera->GetFar() < atmosphere.fog.x;
    // The floor keeps the division below finite where fog starts and ends at the same depth.
    const float fogDepth = std::max(atmosphere.fog.y - atmosphere.fog.x, 1e-3f);
    m_Scene.resize(Program::SceneRowCount);
    // With w = 0 this is the direction towards the eye, the same everywhere in an orthographic
    // view; with w = 1 it is the eye's position.
    m_Scene[Program::Eye] = view.orthographic ? Vector4(-view.forward, 0) : Vector4(view.position, 1);
    m_Scene[Program::FogPlane] =
        Vector4(view.forward, -glm::dot(view.forward, view.position) - atmosphere.fog.x) / fogDepth;
    m_Scene[Program::FogColor] = atmosphere.horizon.ToVector();
    m_Scene[Program::ToSun] = Vector4(-Normalized(atmosphere.sun), 0);
    m_Scene[Program::Key] = atmosphere.key.ToVector();
    m_Scene[Program::SkyFill] = atmosphere.skyFill.ToVector();
    m_Scene[Program::GroundFill] = atmosphere.groundFill.ToVector();
    m_Scene[Program::Rim] = atmosphere.rim.ToVector();
}

// Sorts what is see-through, and lays out the unlit triangles' indices in that order so that neighbours can merge.
std::vector<Painter::Layer> Painter::ArrangeLayers(std::vector<uint32_t>& indices) const {
    std::vector<std::pair<DrawList::Rank, Layer>> ranked;
    // A mesh past the solid queues is sorted whole by its own rank. A solid one enters only if
    // triangles remain after its solid ones, and then for those alone, since PaintSolids draws the
    // others.
    for (const MeshItem& item : m_List.m_Meshes) {
        const Mesh::LevelInfo& level = item.mesh->GetLevels()[item.level];
        if (item.rank.queue > RenderQueue::kLastSolid) {
            ranked.push_back({item.rank, {nullptr, &item}});
        } else if (level.solidCount < level.indexCount) {
            ranked.push_back({{item.rank.sortingOrder, kMeshOverlayQueue, item.rank.nearness}, {nullptr, &item}});
        }
    }
    for (const FlatItem& item : m_List.m_Flats) ranked.push_back({item.rank, {&item, nullptr}});
    // Stable, so that items of equal rank keep the order of the list, meshes before unlit
    // triangles.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Layer> layers;
    for (const auto& [rank, layer] : ranked) {
        // Only direct neighbours merge, as joining across a mesh or another style would break the
        // sorted order. After 6 sky indices, two sprites of 6 indices with one style become a
        // single layer with firstIndex 6 and indexCount 12.
        const FlatItem* previous = layers.empty() ? nullptr : layers.back().flat;
        if (!layer.flat || !previous || !CanShareCall(previous->style, layer.flat->style)) {
            layers.emplace_back(layer).firstIndex = static_cast<uint32_t>(indices.size());
        }
        if (!layer.flat) continue;
        // Indices are copied unchanged, so vertices already in the list must keep their places
        // when the sky's are added.
        const auto own = std::span(m_List.m_Indices).subspan(layer.flat->firstIndex, layer.flat->indexCount);
        indices.insert(indices.end(), own.begin(), own.end());
        layers.back().indexCount += layer.flat->indexCount;
    }
    return layers;
}

void Painter::PaintSolids() {
    std::vector<const MeshItem*> solids;
    for (const MeshItem& item : m_List.m_Meshes) {
        if (item.rank.queue <= RenderQueue::kLastSolid) solids.push_back(&item);
    }
    // Nearest first within a queue, so that the depth test can reject what lies behind before it
    // is shaded.
    std::ranges::stable_sort(solids, {},
                             [](const MeshItem* item) { return std::pair(item->rank.queue, -item->rank.nearness); });

    // Copies of a mesh are all drawn when the nearest of them is due.
    std::vector<std::vector<const MeshItem*>> groups;
    // Maps a look to its group's place in `groups`, whose order is that of first appearance: A, B,
    // A gives A with two copies, then B.
    std::map<decltype(LookOf(MeshItem())), size_t> groupOfLook;
    for (const MeshItem* item : solids) {
        const auto [entry, isNew] = groupOfLook.try_emplace(LookOf(*item), groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(item);
    }
    for (const auto& group : groups) PaintCopies(group, Pass::Solid);
    // Outlines wait until all solids are in the depth buffer, which hides the parts of them that
    // lie behind any solid. Those marked optional are left out unless m_Smooth is set.
    for (const auto& group : groups) {
        const Material& material = *group.front()->material;
        const bool affordable = m_Smooth || material.GetInt("_OutLine_Optional") == 0;
        if (affordable && material.GetFloat("_OutLine_Width") > 0) PaintCopies(group, Pass::Outline);
    }
}

void Painter::PaintLayers(const std::vector<Layer>& layers) {
    for (size_t i = 0; i < layers.size();) {
        const Layer& layer = layers[i++];
        if (layer.flat) {
            PaintFlat(layer.flat->style, layer.firstIndex, layer.indexCount, m_List.GetView().worldToClip);
            continue;
        }
        std::vector<const MeshItem*> copies{layer.mesh};
        // Only a run of neighbours joins, and instances are drawn in order, so the sorting
        // survives.
        while (i < layers.size() && layers[i].mesh && LookOf(*layers[i].mesh) == LookOf(*layer.mesh)) {
            copies.push_back(layers[i++].mesh);
        }
        // PaintSolids passed over these queues, so the solid part is drawn here, before the
        // see-through part that blends over it.
        if (layer.mesh->rank.queue > RenderQueue::kLastSolid) PaintCopies(copies, Pass::Solid);
        PaintCopies(copies, Pass::SeeThrough);
    }
}

// Needs at least one copy, and all must share the look of the first. Solid and outlined triangles
// both count from index 0, and see-through ones follow the solid: with solidCount 300 and
// indexCount 360, the last pass draws 60 indices from 300.
void Painter::PaintCopies(std::span<const MeshItem* const> copies, Pass pass) {
    const MeshItem& first = *copies.front();
    const Mesh::LevelInfo& level = first.mesh->GetLevels()[first.level];
    const uint32_t firstIndex = pass == Pass::SeeThrough ? level.solidCount : 0;
    const uint32_t indexCount = pass == Pass::Solid     ? level.solidCount
                                : pass == Pass::Outline ? level.outlinedCount
                                                        : level.indexCount - firstIndex;
    if (indexCount == 0) return;

    const Program* program =
        Use(*first.material, MeshDefines(copies.size() * first.placementCount > 1, pass == Pass::Outline, m_Fogless),
            m_List.GetView().worldToClip);
    if (!program) return;
    // Must follow Use, which sets the material's own blending. The colour is taken as already
    // multiplied by its alpha, and depth isn't written, so see-through parts don't hide each
    // other.
    if (pass == Pass::SeeThrough) SetBlending(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, false);
    SetClip(std::nullopt);
    glEnable(GL_DEPTH_TEST);
    // Mirroring and the outline pass each swap the winding that counts as front. An unmirrored
    // solid takes GL_CW and its outline GL_CCW, so that the outline keeps only the faces turned
    // away from the eye.
    glEnable(GL_CULL_FACE);
    // In a left-handed world, a triangle that faces the eye runs clockwise.
    glFrontFace(first.mirrored == (pass == Pass::Outline) ? GL_CW : GL_CCW);
    glUniform1i(program->Locate(Input::BoneCount), static_cast<GLint>(first.placementCount));
    if (!m_Device.BindMesh(first.mesh, first.level)) return;

    std::vector<Vector4> rows;
    while (!copies.empty()) {
        // As many whole copies as the uniform array holds: with room for 60 placements and 25 to a
        // copy, a call takes 2. placementCount must be from 1 to kMostBones, since a larger one
        // would make this 0 and the loop would never end.
        const size_t count = std::min(copies.size(), Mesh::kMostBones / first.placementCount);
        rows.clear();
        for (const MeshItem* copy : copies.first(count)) {
            // Each placement takes three rows, and the copies' rows lie one after another in the
            // order of their instances.
            const auto own = std::span(m_List.m_Rows).subspan(copy->firstRow, copy->placementCount * 3);
            rows.insert(rows.end(), own.begin(), own.end());
        }
        glUniform4fv(program->Locate(Input::Rows), static_cast<GLsizei>(rows.size()), &rows.front().x);
        DrawElements(firstIndex, indexCount, count);
        copies = copies.subspan(count);
    }
}

void Painter::PaintFlat(const FlatStyle& style, uint32_t firstIndex, uint32_t indexCount, const Matrix4& toClip) {
    const Material& material = MaterialOf(style);
    const std::shared_ptr<Texture>& texture = TextureOf(style);
    if (!Use(material, texture ? std::string(Program::kTextured) : "", toClip)) return;
    if (texture) m_Device.BindTexture(texture, style.pixelsPerUnit);
    SetClip(style.clip);
    // While the test is off, GL writes no depth either, whatever the material's _ZWrite says.
    Switch(GL_DEPTH_TEST, style.depthTest && m_HasDepth);
    glDisable(GL_CULL_FACE);
    m_Device.BindFlat();
    DrawElements(firstIndex, indexCount, 1);
}

// The device looks programs up by this exact text, so the same defines in another order would
// compile another program.
std::string Painter::MeshDefines(bool placements, bool outline, bool fogless) {
    std::string defines = placements ? "#define PLACEMENTS\n" : "";
    if (outline) defines += "#define OUTLINE\n";
    if (fogless) defines += "#define FOGLESS\n";
    return defines;
}

std::string Painter::WithKeywords(const Material& material, std::string defines) {
    for (const std::string& keyword : material.GetKeywords()) defines += "#define " + keyword + "\n";
    return defines;
}

// Null when the program can't be had, and the caller then skips its draw. The uniforms go to the
// current program, so they follow program->Use, and m_Scene must have been filled by
// DescribeScene.
const Program* Painter::Use(const Material& material, std::string defines, const Matrix4& toClip) {
    const Program* program = m_Device.GetProgram(material.GetShader(), WithKeywords(material, std::move(defines)));
    if (!program) return nullptr;
    program->Use(material);
    const Vector2 size = m_List.GetView().pixelSize;
    glUniformMatrix4fv(program->Locate(Input::WorldToClip), 1, GL_FALSE, &toClip[0].x);
    glUniform4fv(program->Locate(Input::Scene), Program::SceneRowCount, &m_Scene.front().x);
    glUniform4f(program->Locate(Input::Screen), size.x, size.y,
                static_cast<float>(std::fmod(Time::RealSeconds(), kClockPeriod)), 0);
    SetBlending(material);
    return program;
}

void Painter::SetClip(const std::optional<Rect>& clip) const {
    if (!m_Bounds || !clip) return Scissor(clip ? clip : m_Bounds);
    // The overlap of both rectangles. Where they don't meet, the upper corner is raised to the
    // lower one: 0 to 10 within bounds of 20 to 50 gives 20 to 20, which draws nothing, rather
    // than a negative size.
    const Vector2 low = glm::max(clip->GetMin(), m_Bounds->GetMin());
    Scissor(Rect::FromCorners(low, glm::max(glm::min(clip->GetMax(), m_Bounds->GetMax()), low)));
}

void Painter::DrawElements(uint32_t firstIndex, uint32_t indexCount, size_t copies) {
    // The pointer argument is a byte offset into the bound index buffer, so index 300 becomes
    // 1200.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(copies));
    const auto triangles = static_cast<int>(indexCount / 3 * copies);
    ++m_Stats.calls;
    m_Stats.triangles += triangles;
    m_Device.CountDrawn(triangles);
}

}  // namespace Engine
