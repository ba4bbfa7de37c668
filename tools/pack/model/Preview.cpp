/*
 * Renders pictures of named assets and joins them into one sheet. Sprites are copied onto a panel
 * colour, while meshes, templates and scenes are put on a temporary stage by Shoot. Shoot films
 * its subject once to measure it and then again for each view, staging it afresh so that the runs
 * start alike. Pictures are taken either in a studio, with a camera fitted to the measured bounds,
 * or through a camera of the scene or an object named as the eye. Mistakes in the request are
 * thrown as runtime errors.
 */
#include "tools/pack/model/Preview.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/Application.h"
#include "engine/animation/ClipRunner.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "tools/pack/model/IconPainter.h"

namespace Pack {
namespace {

using namespace Engine;

constexpr int kWidestSheet = 1700;
constexpr int kFilmFrames = 8;
constexpr float kStudioFieldOfView = 22;
// How long the subject runs before its picture when the request gives neither a clip nor a time.
constexpr float kSettlingSeconds = 0.5f;
constexpr Color kStudioColor{0.42f, 0.48f, 0.6f};
constexpr Color kPanelColor{0.153f, 0.204f, 0.361f};

Handle<SceneObject> Require(Handle<SceneObject> root, const std::string& name) {
    const Handle<SceneObject> object = root->FindDescendant(name);
    if (!object) throw std::runtime_error("There is no object named " + name);
    return object;
}

// Strips whatever neither draws, films nor lights, so that the subject's other components don't
// act while it is being filmed. With `animated`, clip runners stay too and the subject plays its
// own animation.
void KeepOnlyLooks(SceneObject& object, bool animated) {
    // Gathered first, because destroying components changes the list that is being walked.
    std::vector<Handle<Component>> components;
    for (const auto& component : object.Components()) components.emplace_back(component.get());
    for (const Handle<Component>& component : components) {
        if (animated && component.As<ClipRunner>()) continue;
        if (!component.As<Renderer>() && !component.As<Camera>() && !component.As<Lighting>()) DestroyNow(component);
    }
    for (SceneObject* child : object.Children()) KeepOnlyLooks(*child, animated);
}

Bounds BoundsOf(Handle<SceneObject> root) {
    Bounds bounds;
    for (const Handle<Renderer>& renderer : root->GetComponentsInChildren<Renderer>())
        bounds.Include(renderer->GetBounds());
    return bounds;
}

// Lays the cells out in a grid whose cells are as large as the largest picture. The columns are
// evened out over the rows: at a width of 420, four fit side by side, so five pictures make two
// rows of three columns rather than four and one. There must be at least one picture, or the clamp
// has no valid range.
Bitmap Tile(const std::vector<Bitmap>& cells) {
    glm::ivec2 cell(1);
    for (const Bitmap& picture : cells) cell = glm::max(cell, {picture.width, picture.height});
    const int count = static_cast<int>(cells.size()), fitting = std::clamp(kWidestSheet / cell.x, 1, count);
    const int rows = (count + fitting - 1) / fitting, columns = (count + rows - 1) / rows;
    Bitmap sheet = Bitmap::Blank(columns * cell.x, rows * cell.y);
    // Pictures smaller than a cell leave this colour showing around them.
    for (int i = 0; i < sheet.width * sheet.height; ++i) sheet.SetPixel(i % sheet.width, i / sheet.width, kPanelColor);
    // The first row gets the highest y: with two rows, cell 0 starts at cell.y and the second row
    // at 0.
    for (int i = 0; i < count; ++i) sheet.Paste(cells[i], i % columns * cell.x, (rows - 1 - i / columns) * cell.y);
    return sheet;
}

// Blends the sprite over the panel by its alpha: a pixel of alpha 0 becomes the plain panel
// colour, and one of 0.5 lies halfway. The result is opaque.
Bitmap OnPanel(const Sprite& sprite) {
    const glm::ivec2 corner(sprite.GetRect().GetMin()), size(sprite.GetRect().GetSize());
    Bitmap picture = sprite.GetTexture()->GetBitmap().Crop(corner.x, corner.y, size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color color = picture.GetPixel(x, y);
            picture.SetPixel(x, y, Lerp(kPanelColor, color.WithAlpha(1), color.a));
        }
    }
    return picture;
}

// Takes the pictures of one asset.
class Shoot {
public:
    // The request is kept by reference, so it must outlive this object.
    Shoot(Application& application, const PreviewRequest& request, std::shared_ptr<Asset> asset)
        : m_Application(application), m_Request(request), m_Asset(std::move(asset)) {
        m_Clip = request.clip.empty() ? nullptr : Assets::Find<AnimationClip>(request.clip);
        if (!request.clip.empty() && !m_Clip) throw std::runtime_error("There is no clip named " + request.clip);
        // A number in the request wins. Otherwise a clip or a length of time makes a film of eight
        // frames, and anything else a single picture.
        m_Frames = request.frames > 0 ? request.frames : m_Clip || request.seconds > 0 ? kFilmFrames : 1;
    }
    ~Shoot() { DestroyNow(m_Stage); }

    void Take(std::vector<Bitmap>& cells, std::ostream& report) {
        // Naming an eye takes any asset out of the studio, and a scene is filmed through a camera
        // even without one.
        const bool inStudio = m_Request.eye.empty() && !std::dynamic_pointer_cast<SceneAsset>(m_Asset);
        glm::ivec2 size = inStudio ? glm::ivec2(420, 480) : glm::ivec2(540, 960);
        if (m_Request.size.size() == 2) size = {m_Request.size[0], m_Request.size[1]};

        // A first run finds the room that all the frames need, so that the camera can stand still.
        Bounds bounds;
        Film(
            [&] { bounds.Include(BoundsOf(m_Request.focus.empty() ? m_Subject : Require(m_Stage, m_Request.focus))); });
        if (bounds.IsEmpty()) throw std::runtime_error(m_Asset->GetName() + " shows nothing");
        // The first run's last stage is still standing, and Describe reads the subject from it.
        Describe(bounds, report);
        // The cells come out view by view, each with all its frames in order. Outside the studio
        // there is one view, as SetUpEye applies the yaw itself.
        for (const float yaw : inStudio ? GetYaws() : std::vector{0.f}) {
            Film([&] {
                // The rig hangs from the stage and goes after the shot, so that its camera, light
                // and grid don't add up from frame to frame.
                const Handle<SceneObject> rig = SceneObject::Create("PreviewRig", m_Stage);
                cells.push_back(
                    CaptureCamera(*(inStudio ? SetUpStudio(rig, bounds, yaw, size) : SetUpEye(rig)), size.x, size.y));
                DestroyNow(rig);
            });
        }
        if (!inStudio)
            report << fmt::format("  drawn: {} calls, {} triangles\n", GetDrawStats().calls, GetDrawStats().triangles);
    }

private:
    // Angles given in the request come first. A film gets one view from the side, several assets
    // one view each, and a single still asset is seen from four sides.
    std::vector<float> GetYaws() const {
        if (!m_Request.yaws.empty()) return m_Request.yaws;
        if (m_Frames > 1) return {50};
        return m_Request.names.size() > 1 ? std::vector{30.f} : std::vector{-30.f, 20.f, 90.f, 200.f};
    }

    void Stage() {
        DestroyNow(m_Stage);
        m_Stage = SceneObject::Create("PreviewStage");
        // The stage stays inactive until the subject is stripped and the objects to show and hide
        // are set, so that it goes live in the state that was asked for.
        m_Stage->SetActive(false);
        if (const auto mesh = std::dynamic_pointer_cast<Mesh>(m_Asset)) {
            m_Subject = SceneObject::Create(mesh->GetName(), m_Stage);
            m_Subject->AddComponent<MeshRenderer>()->SetMesh(mesh);
        } else if (const auto objects = std::dynamic_pointer_cast<Template>(m_Asset)) {
            m_Subject = objects->Instantiate(m_Stage);
        } else if (const auto scene = std::dynamic_pointer_cast<SceneAsset>(m_Asset)) {
            m_Subject = Instantiate(scene->GetRoot(), m_Stage);
        } else {
            throw std::runtime_error(m_Asset->GetName() + " is not a model, template, scene or sprite");
        }
        // With a clip in the request, the subject's own runners must go, since Film sets the pose
        // and they would compete with it.
        KeepOnlyLooks(*m_Subject, !m_Clip);
        m_Subject->SetActive(true);
        for (const std::string& name : m_Request.show) Require(m_Stage, name)->SetActive(true);
        // Hiding comes last, so a name in both lists ends up hidden.
        for (const std::string& name : m_Request.hide) Require(m_Stage, name)->SetActive(false);
        m_Stage->SetActive(true);
    }

    // Stages the subject afresh and calls `shoot` at each frame's moment.
    void Film(const std::function<void()>& shoot) {
        Stage();
        const float length = m_Request.seconds > 0 ? m_Request.seconds
                             : m_Clip              ? m_Clip->GetLength()
                                                   : kSettlingSeconds;
        // A looping clip ends as it began, so its last moment is left out: eight frames of a 2
        // second loop lie 0.25 apart and end at 1.75. Otherwise seven gaps put the last frame
        // exactly at the end.
        const int gaps = m_Clip && m_Clip->IsLooping() ? m_Frames : m_Frames - 1;
        Rig rig;
        if (m_Clip) rig.SetClip(*m_Subject, m_Clip);
        double now = 0;
        for (int frame = 0; frame < m_Frames; ++frame) {
            // A single frame is taken at the end of the time, which also avoids dividing by its
            // zero gaps.
            const float time = m_Frames == 1 ? length : length * static_cast<float>(frame) / static_cast<float>(gaps);
            // The time can run past the clip's end, where the last pose is held.
            if (m_Clip) rig.Pose(std::min(time, m_Clip->GetLength()));
            // Simulates up to the frame's moment, carrying on from the frame before. As the
            // comparison includes equality, even a frame at time 0 gets one step, which comes
            // after its pose is set.
            for (; now <= time; now += Application::kSimulatedFrame) m_Application.Step();
            shoot();
        }
    }

    // Fits the camera to the bounds of the whole film, so that it stands in the same place for all
    // frames of a view.
    Handle<Camera> SetUpStudio(Handle<SceneObject> rig, const Bounds& bounds, float yaw, Vector2 size) const {
        const Quaternion rotation = ViewRotation({m_Request.pitch, yaw, 0});
        // Turning the bounds into the camera's axes gives the width, height and depth as the
        // picture will show them.
        const Vector3 seen = bounds.Transformed(glm::mat4_cast(glm::conjugate(rotation))).GetSize();
        // Whichever of height and width needs more room decides. In a picture of 420 by 480, a
        // subject 2.1 wide and 1 high needs a height of 2.1 * 480 / 420 = 2.4. A zoom of 2 halves
        // that and brings the camera closer.
        const float height = std::max(seen.y, seen.x * size.y / size.x) / m_Request.zoom;
        // Half the height over the tangent of half the angle fills the picture: 1.2 / tan(11°) is
        // about 6.2. A quarter of the depth is added because the near side of the subject looks
        // larger.
        const float distance = height / 2 / std::tan(glm::radians(kStudioFieldOfView) / 2) + seen.z / 4;
        rig->SetRotation(rotation);
        rig->SetPosition(bounds.GetCenter() - rotation * kForward * distance);
        const Handle<Camera> camera = rig->AddComponent<Camera>();
        camera->SetFieldOfView(kStudioFieldOfView);
        camera->SetRange(distance / 10, distance * 10 + seen.z);
        camera->SetBackdrop(Backdrop::Color);
        camera->SetBackdropColor(kStudioColor);
        const Handle<Lighting> lighting = rig->AddComponent<Lighting>();
        // The sun turns with the view, so the light falls from the same side of the picture at any
        // yaw.
        lighting->sun = ViewRotation({0, yaw, 0}) * lighting->sun;
        // The fog begins at the far plane, which keeps it off the subject.
        lighting->fog = {camera->GetFar(), camera->GetFar() + 1};
        AddGrid(rig, bounds, height / size.y);
        return camera;
    }

    // Lines on the ground, with x in red and z in blue from the origin.
    static void AddGrid(Handle<SceneObject> parent, const Bounds& bounds, float unitsPerPixel) {
        constexpr int kLinesEachSide = 10;
        const float step = std::pow(10.f, std::round(std::log10(bounds.GetDiameter() / 4))),
                    reach = step * kLinesEachSide;
        const auto add = [&](Vector3 from, Vector3 to, Color color) {
            const Handle<LineRenderer> line = parent->AddComponent<LineRenderer>();
            line->SetInWorldSpace(true);
            line->SetPoints({from, to});
            line->SetWidth(unitsPerPixel * 2.5f);
            line->SetColor(color);
        };
        for (int i = -kLinesEachSide; i <= kLinesEachSide; ++i) {
            const float offset = step * static_cast<float>(i);
            add({offset, 0, -reach}, {offset, 0, reach}, Color::White.WithAlpha(0.14f));
            add({-reach, 0, offset}, {reach, 0, offset}, Color::White.WithAlpha(0.14f));
        }
        add(Vector3(0), kRight * reach, Color::Red.WithAlpha(0.5f));
        add(Vector3(0), kForward * reach, Color::Blue.WithAlpha(0.5f));
    }

    // The scene's own camera, or a plain one, put at the eye and moved as asked.
    Handle<Camera> SetUpEye(Handle<SceneObject> rig) const {
        // A camera is sought on the eye itself, then as the main one, then, without an eye, inside
        // the subject. An eye without a camera can thus borrow the main camera's settings while
        // the picture is still taken from the eye's place.
        const Handle<SceneObject> eye = m_Request.eye.empty() ? nullptr : Require(m_Stage, m_Request.eye);
        Handle<Camera> own = eye ? eye->GetComponent<Camera>() : nullptr;
        if (!own) own = Camera::GetMain();
        if (!own && !eye) own = m_Subject->GetComponentInChildren<Camera>();
        if (!own && !eye) throw std::runtime_error(m_Asset->GetName() + " has no camera");
        // Works on a copy under the rig, so the scene's own camera isn't moved and the copy goes
        // with the rig.
        const Handle<Camera> camera =
            own ? Instantiate(own->GetObject(), rig)->GetComponent<Camera>() : rig->AddComponent<Camera>();
        // The copied children would otherwise appear a second time beside the originals.
        for (const Handle<SceneObject>& child : camera->Object().GetChildren()) DestroyNow(child);
        const SceneObject& place = eye ? *eye : own->Object();
        const std::vector<float>& move = m_Request.move;
        // The shift is along the world's axes and is ignored unless it has three numbers.
        camera->Object().SetPosition(place.GetPosition() +
                                     (move.size() == 3 ? Vector3(move[0], move[1], move[2]) : Vector3(0)));
        // The first yaw turns the view about the world's vertical after the place's own rotation,
        // so a camera that looks down keeps its tilt.
        camera->Object().SetRotation(AngleAxis(m_Request.yaws.empty() ? 0 : m_Request.yaws.front(), kUp) *
                                     place.GetRotation());
        return camera;
    }

    void Describe(const Bounds& bounds, std::ostream& report) const {
        report << fmt::format("{}: x {:.2f} to {:.2f}, y {:.2f} to {:.2f}, z {:.2f} to {:.2f}\n", m_Asset->GetName(),
                              bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y, bounds.min.z, bounds.max.z);
        std::set<const Mesh*> described;
        for (const Handle<MeshRenderer>& renderer : m_Subject->GetComponentsInChildren<MeshRenderer>()) {
            const Mesh* mesh = renderer->GetMesh().get();
            // A mesh shared by several renderers is reported once.
            if (!mesh || !described.insert(mesh).second) continue;
            report << "  " << mesh->GetName() << " triangles:";
            for (const Mesh::LevelInfo& level : mesh->GetLevels()) report << ' ' << level.indexCount / 3;
            report << '\n';
        }
        if (!m_Clip) return;
        for (const std::string& part : FindMissingParts(m_Subject, *m_Clip))
            report << "  the rig lacks " << part << '\n';
    }

    Application& m_Application;
    const PreviewRequest& m_Request;
    std::shared_ptr<Asset> m_Asset;
    std::shared_ptr<AnimationClip> m_Clip;
    int m_Frames;
    Handle<SceneObject> m_Stage;
    // Lives under m_Stage, so each call of Stage replaces it.
    Handle<SceneObject> m_Subject;
};

}  // namespace

Bitmap RenderPreview(Application& application, const PreviewRequest& request, std::ostream& report) {
    std::vector<Bitmap> cells;
    for (const std::string& name : request.names) {
        const std::shared_ptr<Asset> asset = Assets::Find(name);
        if (!asset) throw std::runtime_error("There is no asset named " + name);
        if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
            cells.push_back(OnPanel(*sprite));
        } else {
            // This Shoot ends with the statement and takes its stage down, so the next asset isn't
            // filmed together with this one.
            Shoot(application, request, asset).Take(cells, report);
        }
    }
    if (cells.empty()) throw std::runtime_error("There is nothing to preview");
    return Tile(cells);
}

}  // namespace Pack
