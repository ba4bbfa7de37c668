#include "engine/render/gl/Device.h"

#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <utility>

#include "base/Console.h"
#include "base/Format.h"
#include "base/StartTrace.h"
#include "base/Text.h"
#include "engine/app/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/EarlyPrograms.h"
#include "engine/render/gl/SceneAhead.h"
#include "engine/render/gl/Uploads.h"

namespace Engine {
namespace {

struct Attribute {
    int count;
    GLenum type;
    bool normalized;
    size_t offset;
};

constexpr Attribute kMeshLayout[] = {{3, GL_FLOAT, false, offsetof(Mesh::Vertex, position)},
                                     {4, GL_BYTE, false, offsetof(Mesh::Vertex, normal)},  // With the bone.
                                     {4, GL_UNSIGNED_BYTE, true, offsetof(Mesh::Vertex, color)},
                                     {4, GL_UNSIGNED_BYTE, true, offsetof(Mesh::Vertex, glow)},
                                     {4, GL_BYTE, true, offsetof(Mesh::Vertex, outward)}};

constexpr Attribute kFlatLayout[] = {{3, GL_FLOAT, false, offsetof(PackedFlatVertex, position)},
                                     {2, GL_FLOAT, false, offsetof(PackedFlatVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, true, offsetof(PackedFlatVertex, color)}};

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

// Uploads only the rows from `rows.first` to just before `rows.second`, which are all that changed, of a picture kept
// as its alphas and drawn without a mipmap, into its storage. False for any other, which goes whole.
bool UploadChangedRows(const Texture& texture, int first, int count, std::pair<int, int> rows) {
    const std::span<const uint8_t> alphas = texture.GetAlphas();
    if (!texture.IsWhite() || alphas.empty() || first != 0 || count != 1) return false;
    const int width = texture.GetWidth();
    // The rows above those kept are transparent, and went so before.
    const int end = std::min(rows.second, static_cast<int>(alphas.size()) / width);
    if (rows.first >= end) return true;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, width, end - rows.first, GL_RED, GL_UNSIGNED_BYTE,
                    alphas.data() + static_cast<size_t>(rows.first) * static_cast<size_t>(width));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return true;
}

// The finest first level that a texture's draws asked for in the device's current frame and in the one before. A
// texture drawn at two sizes keeps the finer one rather than being uploaded again for each, and it is made coarser
// only after a whole frame in which every draw asked for that.
class Demand {
public:
    // The first level to keep, for a draw that asks for `level`.
    int Ask(int level, long long frame) {
        if (m_Frame != frame) {
            m_Before = m_Frame == frame - 1 ? m_Now : kNone;
            m_Now = kNone;
            m_Frame = frame;
        }
        m_Now = std::min(m_Now, level);
        return std::min(m_Now, m_Before);
    }

private:
    static constexpr int kNone = std::numeric_limits<int>::max();

    long long m_Frame = -2;
    int m_Now = kNone;
    int m_Before = kNone;
};

}  // namespace

void GiveBackFreedMemory() {
#ifndef TORVANE_SANITIZED
    malloc_trim(0);
#endif
}

namespace {

void SetSampling(TextureFilter filter, TextureWrap wrap) {
    const GLint enlarging = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

}  // namespace

struct Device::Geometry {
    GLuint array = 0;
    GLuint buffers[2] = {};

    Geometry(std::span<const Attribute> layout, GLsizei stride) {
        glGenVertexArrays(1, &array);
        glGenBuffers(2, buffers);
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        for (GLuint i = 0; i < layout.size(); ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, layout[i].count, layout[i].type, layout[i].normalized, stride,
                                  reinterpret_cast<const void*>(layout[i].offset));
        }
    }
    ~Geometry() {
        glDeleteVertexArrays(1, &array);
        glDeleteBuffers(2, buffers);
    }

    void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) const {
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    }
};

struct Device::Picture {
    GLuint id = 0;
    uint32_t version = 0;
    bool hasMipmaps = false;
    glm::ivec2 size{0};
    int firstLevel = 0;  // Of the texture's, which is the GPU's level 0.
    int levels = 0;
    bool isWhite = false;  // Then it holds only the alpha, and gives it as every component.
    Demand demand;
    long long boundFrame = -1;  // The device's frame in which it was last bound.

    Picture() { glGenTextures(1, &id); }
    // Of a texture object whose storage was made elsewhere.
    explicit Picture(GLuint made) : id(made) {}
    ~Picture() { glDeleteTextures(1, &id); }
};

// Puts a surface's texture on the window pixel for pixel. Drawn rather than copied with a blit, for which the
// software renderer would first compile a shader of its own that costs more than a frame.
class Device::Presenter {
public:
    explicit Presenter(GLuint program) : m_Program(program), m_Corner(glGetUniformLocation(program, "uCorner")) {
        glGenVertexArrays(1, &m_Array);
    }
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter() {
        glDeleteVertexArrays(1, &m_Array);
        glDeleteProgram(m_Program);
    }

    void Show(const Surface& surface, glm::ivec2 corner, glm::ivec2 windowSize) const {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const glm::ivec2 size = surface.GetSize();
        // The copy replaces every pixel that it covers, so a window that it fills needs no clear, which the software
        // renderer would pay for in each of its pixels.
        if (corner != glm::ivec2(0) || size != windowSize) ClearColor(kBarColor);
        glDisable(GL_SCISSOR_TEST);
        glViewport(corner.x, corner.y, size.x, size.y);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, surface.GetTextureId());
        glUseProgram(m_Program);
        glUniform2i(m_Corner, corner.x, corner.y);
        glBindVertexArray(m_Array);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

private:
    GLuint m_Program;
    GLint m_Corner;
    GLuint m_Array = 0;
};

Device::Device(std::unique_ptr<EarlyPrograms> early)
    : m_Software(IsSoftwareRenderer()),
      m_Early(std::move(early)),
      m_Flat(std::make_unique<Geometry>(kFlatLayout, sizeof(PackedFlatVertex))) {}

Device::~Device() = default;

bool Device::IsCompilingAhead() const { return m_Early && m_Early->IsPending(); }

// The compiler keeps its built-in functions, several megabytes, until it is told that compiling is over for now. Told
// after each program, it leaves that memory to whatever the frame makes next; the next program builds them again,
// which about doubles what compiling costs (at the start, about 20 ms more, spread over the loading frames).
void Device::ReleaseCompiler() {
    glReleaseShaderCompiler();
    m_HasCompiled = true;
}

const Program* Device::GetProgram(const std::shared_ptr<Shader>& shader, const std::string& defines) {
    if (!shader->IsSupported()) return nullptr;
    std::unique_ptr<Program>& program = m_Programs[shader][defines];
    if (!program) {
        if (m_Early) program = m_Early->TakeProgram(*shader, defines);
        if (!program && m_Ahead) program = m_Ahead->TakeProgram(*shader, defines);
        // The first draws of one compiled elsewhere compile the driver's own code here all the same, whose memory goes
        // as after compiling.
        m_HasCompiled = m_HasCompiled || program;
    }
    if (!program) {
        const Base::StartTrace::Step step("shader {0}", shader->GetName());
        if (!Base::Guarded([&] { program = std::make_unique<Program>(*shader, defines); })) shader->MarkUnsupported();
        ReleaseCompiler();
    }
    return program.get();
}

// The software renderer compiles its shaders with a library of some 100 MB of code, which nothing else runs. The pages
// of it that have run stay mapped into the process and count as its memory, though the system can read them again from
// the file whenever they are needed: at home they were 47 MB of the game's 135. Letting them go costs the next compile
// the page faults that bring back what it runs. Only code is let go: it is never written, so the file still holds what
// those pages held.
void Device::LetGoOfCompilerCode() {
    const auto readAddress = [](std::string_view hex) {
        uintptr_t address = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), address, 16);
        return error == std::errc() && end == hex.data() + hex.size() ? address : 0;
    };
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // "start-end permissions offset device inode path", the addresses in hexadecimal.
        const std::vector<std::string> words = Base::Split(line, ' ');
        if (words.size() < 6 || words[1] != "r-xp" || line.find(kCompilerLibrary) == line.npos) continue;
        const std::vector<std::string> range = Base::Split(words[0], '-');
        const uintptr_t from = readAddress(range.front()), to = readAddress(range.back());
        if (range.size() == 2 && from != 0 && to > from)
            madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
}

int Device::ChooseFirstLevel(const Texture& texture, float pixelsPerUnit) {
    const float density = texture.GetPixelsPerUnit();
    if (texture.GetFilter() != TextureFilter::Mipmapped || density <= 0 || !(pixelsPerUnit > 0)) return 0;
    const int last = CountLevels(texture) - 1;
    return std::clamp(static_cast<int>(std::floor(std::log2(density / pixelsPerUnit))), 0, last);
}

int Device::CountLevels(const Texture& texture) {
    if (texture.GetFilter() != TextureFilter::Mipmapped) return 1;
    const auto longer = static_cast<unsigned>(std::max(texture.GetWidth(), texture.GetHeight()));
    return std::min<int>(kLastMipLevel, std::bit_width(longer) - 1) + 1;
}

void Device::BindTexture(const std::shared_ptr<Texture>& texture, float pixelsPerUnit) {
    const TextureFilter filter = texture->GetFilter();
    if (const auto target = std::dynamic_pointer_cast<RenderTexture>(texture)) {
        glBindTexture(GL_TEXTURE_2D, GetSurface(target).GetTextureId());
        SetSampling(std::min(filter, TextureFilter::Smooth), texture->GetWrap());
        return;
    }
    std::unique_ptr<Picture>& picture = m_Pictures[texture];
    if (!picture) picture = std::make_unique<Picture>();
    const bool mipmapped = filter == TextureFilter::Mipmapped;
    const int firstLevel = picture->demand.Ask(ChooseFirstLevel(*texture, pixelsPerUnit), m_Frame);
    if (picture->version != texture->GetVersion() || (mipmapped && !picture->hasMipmaps) ||
        picture->firstLevel != firstLevel) {
        const glm::ivec2 size = SizeOfLevel(texture->GetWidth(), texture->GetHeight(), firstLevel);
        const int levels = CountLevels(*texture) - firstLevel;
        const bool isWhite = texture->IsWhite();
        std::optional<std::pair<int, int>> rows;
        // Draws queued in this frame may still read the storage, and changing it would first wait for them all; new
        // storage keeps them going.
        const bool inUse = picture->boundFrame == m_Frame;
        bool isMadeAhead = false;
        if (picture->size != size || picture->levels != levels || picture->isWhite != isWhite || inUse) {
            const Demand demand = picture->demand;
            // At its first draw it may have been uploaded ahead, just as it would be here.
            const GLuint ahead =
                picture->version == 0 && m_Ahead ? m_Ahead->TakePicture(*texture, firstLevel, levels) : 0;
            isMadeAhead = ahead != 0;
            picture = isMadeAhead ? std::make_unique<Picture>(ahead) : std::make_unique<Picture>();
            picture->demand = demand;
            glBindTexture(GL_TEXTURE_2D, picture->id);
            // What the compiler freed would otherwise stand beside the new storage: at the start's peak, the home's
            // first textures came right after its programs. That holds for storage made ahead too, or this work would
            // fall to a frame that the player waits for.
            if (std::exchange(m_HasCompiled, false)) {
                GiveBackFreedMemory();
                // It takes a few milliseconds, which the first frame, waited for at the start, is spared.
                if (m_Software && m_Frame > 1) {
                    const Base::StartTrace::Step step("letting the compiler's code go");
                    LetGoOfCompilerCode();
                }
            }
            if (!isMadeAhead) MakeStorage(size, levels, isWhite);
            picture->size = size;
            picture->levels = levels;
            picture->isWhite = isWhite;
        } else {
            glBindTexture(GL_TEXTURE_2D, picture->id);
            if (picture->firstLevel == firstLevel && picture->hasMipmaps == mipmapped)
                rows = texture->GetRowsChangedSince(picture->version);
        }
        if (!isMadeAhead && (!rows || !UploadChangedRows(*texture, firstLevel, levels, *rows))) {
            const Base::StartTrace::Step step("upload texture {0} {1}x{2}", texture->GetName(), size.x, size.y);
            UploadLevels(*texture, firstLevel, levels);
        }
        picture->version = texture->GetVersion();
        picture->hasMipmaps = mipmapped;
        picture->firstLevel = firstLevel;
    } else {
        glBindTexture(GL_TEXTURE_2D, picture->id);
    }
    picture->boundFrame = m_Frame;
    SetSampling(filter, texture->GetWrap());
}

bool Device::BindMesh(const std::shared_ptr<Mesh>& mesh, size_t level) {
    const auto [found, isNew] = m_Meshes[mesh].try_emplace(level);
    std::unique_ptr<Geometry>& geometry = found->second;
    if (isNew) {
        const Base::StartTrace::Step step("upload mesh {0}", mesh->GetName());
        try {
            const Mesh::Level source = mesh->ReadLevel(level);
            geometry = std::make_unique<Geometry>(kMeshLayout, sizeof(Mesh::Vertex));
            geometry->Fill(std::as_bytes(std::span(source.vertices)), source.indices, GL_STATIC_DRAW);
        } catch (const std::runtime_error& error) {
            Base::Console::Error(Base::Format("{0}: {1}", mesh->GetName(), error.what()));
        }
    }
    if (!geometry) return false;
    glBindVertexArray(geometry->array);
    return true;
}

void Device::UploadFlat(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    m_Flat->Fill(vertices, indices, GL_STREAM_DRAW);
}

void Device::BindFlat() { glBindVertexArray(m_Flat->array); }

Surface& Device::GetSurface(const std::shared_ptr<RenderTexture>& texture) {
    std::unique_ptr<Surface>& surface = m_Surfaces[texture];
    if (!surface) {
        // This may happen in the middle of drawing something else.
        GLint framebuffer = 0, viewport[4] = {};
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        surface = std::make_unique<Surface>(glm::ivec2(texture->GetSize()), false);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    return *surface;
}

void Device::DrawInto(const Surface& surface, bool smooth, const std::function<void()>& draw) {
    if (!smooth) {
        surface.Bind();
        return draw();
    }
    Scratch& scratch = m_Multisampled[{surface.GetSize().x, surface.GetSize().y}];
    if (!scratch.surface) scratch.surface = std::make_unique<Surface>(surface.GetSize(), true);
    scratch.used = true;
    scratch.surface->Bind();
    draw();
    scratch.surface->CopyTo(surface);
}

void Device::ShowOnWindow(const Surface& surface, glm::ivec2 corner, glm::ivec2 windowSize) {
    if (!m_Presenter) {
        if (const GLuint early = m_Early ? m_Early->TakePresenter() : 0) {
            m_Presenter = std::make_unique<Presenter>(early);
            m_HasCompiled = true;
        } else {
            m_Presenter = std::make_unique<Presenter>(CompilePresenterProgram());
            ReleaseCompiler();
        }
    }
    m_Presenter->Show(surface, corner, windowSize);
}

void Device::CountDrawn(int triangles) {
    if (!m_Software) return;
    m_Unflushed += triangles;
    if (m_Unflushed < kTrianglesPerFlush) return;
    glFlush();
    m_Unflushed = 0;
}

void Device::Collect() {
    ++m_Frame;
    // They are the first frame's: a start that draws something else first compiles its own.
    if (m_Frame > 1) m_Early.reset();
    m_Programs.Collect();
    m_Pictures.Collect();
    m_Surfaces.Collect();
    m_Meshes.Collect();
    if (m_Ahead && m_Ahead->DropGone()) m_Ahead.reset();
    std::erase_if(m_Multisampled, [](const auto& entry) { return !entry.second.used; });
    for (auto& [size, scratch] : m_Multisampled) scratch.used = false;
}

void Device::PrepareAhead(std::span<const ProgramKey> programs, std::span<const std::shared_ptr<Texture>> textures,
                          float pixelsPerUnit, const std::function<std::unique_ptr<SharedContext>()>& makeContext) {
    std::vector<SceneAhead::ProgramRequest> programRequests;
    for (const auto& [shader, defines] : programs) {
        const auto* variants = m_Programs.Find(shader);
        if (shader->IsSupported() && !(variants && variants->contains(defines)))
            programRequests.push_back({shader, defines});
    }
    std::vector<SceneAhead::PictureRequest> pictureRequests;
    for (const std::shared_ptr<Texture>& texture : textures) {
        // One that is on the GPU already may be drawn, and so read, while the other thread would read it.
        if (std::dynamic_pointer_cast<RenderTexture>(texture) || m_Pictures.Find(texture)) continue;
        pictureRequests.push_back({texture, ChooseFirstLevel(*texture, pixelsPerUnit)});
    }
    if (programRequests.empty() && pictureRequests.empty()) return;
    m_Ahead.reset();  // Its context must be gone before another can be made.
    if (std::unique_ptr<SharedContext> context = makeContext()) {
        m_Ahead = std::make_unique<SceneAhead>(std::move(context), std::move(programRequests),
                                               std::move(pictureRequests), m_Software);
    }
}

void Device::Finish() { glFinish(); }

}  // namespace Engine
