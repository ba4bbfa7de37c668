#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surface.h"

namespace Engine {

class EarlyPrograms;
class Mesh;
class SceneAhead;
class RenderTexture;
class SharedContext;

// Gives the pages of freed memory back to the system. The allocator keeps them (see Application) for the buffers that
// the software renderer takes again every frame, but the storage of a texture is mapped on its own and never reuses
// them, so it is done after compiling, which frees a great deal.
void GiveBackFreedMemory();

// The GPU's copies of assets. Each is made when it is first drawn and freed after its asset is, so that assets know
// nothing of the GPU. A context must be current for as long as the device exists.
class Device {
public:
    // The programs that `early` compiles are taken from it when first needed, rather than compiled here.
    explicit Device(std::unique_ptr<EarlyPrograms> early = nullptr);
    ~Device();

    bool IsSoftware() const { return m_Software; }
    // While programs that it will take are being compiled on another thread.
    bool IsCompilingAhead() const;

    // Null for a shader that doesn't compile, which is logged once.
    const Program* GetProgram(const std::shared_ptr<Shader>& shader, const std::string& defines);
    // `pixelsPerUnit` is the screen pixels to a canvas unit where it is drawn, or 0 when that isn't known.
    void BindTexture(const std::shared_ptr<Texture>& texture, float pixelsPerUnit = 0);
    // The first level of a texture's mipmap that the GPU is given when it is drawn at `pixelsPerUnit`. A sprite page
    // of d pixels to a canvas unit is sampled at level log2(d / pixelsPerUnit) where its sprites have their own size,
    // so the levels before the floor of that are never read, yet they are four fifths of its memory. Only a sprite
    // enlarged more than 1.4 times would have reached them. It keeps the chain's last level, so that the smallest
    // sprites look the same too.
    static int ChooseFirstLevel(const Texture& texture, float pixelsPerUnit);
    // Of its whole mipmap, or 1 when it has none.
    static int CountLevels(const Texture& texture);
    // False for a level whose triangles are damaged, which is logged once and never drawn.
    bool BindMesh(const std::shared_ptr<Mesh>& mesh, size_t level);
    // Replaces the unlit triangles of the view being drawn.
    void UploadFlat(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    void BindFlat();

    Surface& GetSurface(const std::shared_ptr<RenderTexture>& texture);
    // Runs `draw` with the surface as its target, by way of a multisampled one if `smooth`.
    void DrawInto(const Surface& surface, bool smooth, const std::function<void()>& draw);
    // Draws the surface on the window, its bottom left at `corner`, and the window's bars in their colour around it.
    // A window of `windowSize` pixels that the surface fills has none.
    void ShowOnWindow(const Surface& surface, glm::ivec2 corner, glm::ivec2 windowSize);

    // Counts the triangles of a call just made. The software renderer fills pixels, on threads of its own, only for
    // what has been flushed to it, so it is handed the frame in parts as they are drawn: its threads fill the pixels
    // of one part while the caller shades and sorts the triangles of the next. A GPU is left alone, since a tiled one
    // would write its tiles out at each flush.
    void CountDrawn(int triangles);

    // Unmaps the pages of the software renderer's compiler that compiling has run, which the next compile reads again
    // from the library's file. The device does it after compiling, with the memory that compiling freed.
    static void LetGoOfCompilerCode();
    // What the path of that compiler's library holds.
    static constexpr std::string_view kCompilerLibrary = "/libLLVM";

    // A shader and the #defines of one of its variants.
    using ProgramKey = std::pair<std::shared_ptr<Shader>, std::string>;
    // Compiles these programs and uploads these pictures on a thread of its own, in a context from `makeContext`, the
    // pictures as BindTexture would upload them where drawn at `pixelsPerUnit`, and takes each from there when it is
    // first needed (see SceneAhead). It leaves out what it has already, and makes no context when that is all of it.
    // The pictures' pixels must not change until they are taken. What an earlier call made and wasn't taken yet is let
    // go first, after its thread.
    void PrepareAhead(std::span<const ProgramKey> programs, std::span<const std::shared_ptr<Texture>> textures,
                      float pixelsPerUnit, const std::function<std::unique_ptr<SharedContext>()>& makeContext);

    // Frees what is no longer needed. Call it once a frame.
    void Collect();
    // Waits until everything asked for has been drawn.
    void Finish();

private:
    struct Geometry;
    struct Picture;
    class Presenter;

    template <class Source, class Copy>
    class Cache {
    public:
        // Empty if there is no copy yet.
        Copy& operator[](const std::shared_ptr<Source>& source) {
            auto& [owner, copy] = m_Entries[source.get()];
            if (owner.expired()) owner = source, copy = Copy();  // A new asset may have an old one's address.
            return copy;
        }
        // Null if there is no copy yet.
        const Copy* Find(const std::shared_ptr<Source>& source) const {
            const auto found = m_Entries.find(source.get());
            return found != m_Entries.end() && !found->second.first.expired() ? &found->second.second : nullptr;
        }
        void Collect() {
            std::erase_if(m_Entries, [](const auto& entry) { return entry.second.first.expired(); });
        }

    private:
        std::unordered_map<const Source*, std::pair<std::weak_ptr<Source>, Copy>> m_Entries;
    };

    struct Scratch {
        std::unique_ptr<Surface> surface;
        bool used = false;
    };

    // Each flush has a cost of its own: one after every call made the busiest home slower, while anything from 2,000
    // to 8,000 triangles gained the same.
    static constexpr int kTrianglesPerFlush = 4000;

    void ReleaseCompiler();

    bool m_Software;
    bool m_HasCompiled = false;  // A program was, since the last texture storage was made.
    int m_Unflushed = 0;         // Triangles drawn since the last flush.
    long long m_Frame = 0;       // Counts the calls of Collect.
    std::unique_ptr<EarlyPrograms> m_Early;
    std::unique_ptr<SceneAhead> m_Ahead;
    Cache<Shader, std::map<std::string, std::unique_ptr<Program>>> m_Programs;
    Cache<Texture, std::unique_ptr<Picture>> m_Pictures;
    Cache<RenderTexture, std::unique_ptr<Surface>> m_Surfaces;
    Cache<Mesh, std::map<size_t, std::unique_ptr<Geometry>>> m_Meshes;
    std::unique_ptr<Geometry> m_Flat;
    std::map<std::pair<int, int>, Scratch> m_Multisampled;
    std::unique_ptr<Presenter> m_Presenter;
};

}  // namespace Engine
