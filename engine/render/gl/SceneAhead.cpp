/*
 * Compiles programs and uploads pictures on a worker thread, in a context that shares objects with
 * the owner's, and lets the owner collect them one by one. The constructor fills the records
 * before the thread starts; Make reads them and returns its results through a promise, in the
 * order of the requests. Receive moves those results into the records, once, and must run before a
 * program or an id is read. A null program or an id of 0 stands for whatever wasn't made or is
 * already taken.
 */
#include "engine/render/gl/SceneAhead.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <utility>

#include "base/StartTrace.h"
#include "engine/app/Window.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Uploads.h"

namespace Engine {

SceneAhead::SceneAhead(std::unique_ptr<SharedContext> context, std::vector<ProgramRequest> programs,
                       std::vector<PictureRequest> pictures, bool isSoftware)
    : m_Context(std::move(context)),
      m_IsSoftware(isSoftware),
      m_ProgramRequests(std::move(programs)),
      m_PictureRequests(std::move(pictures)) {
    // One record for each request, in the same order, because Make and Receive pair them by index.
    for (const ProgramRequest& request : m_ProgramRequests)
        m_Programs.push_back({.shader = request.shader.get(), .defines = request.defines});
    for (const PictureRequest& request : m_PictureRequests) {
        const Texture& texture = *request.texture;
        m_Pictures.push_back({.texture = request.texture,
                              .address = &texture,
                              .version = texture.GetVersion(),
                              .firstLevel = request.firstLevel,
                              .levels = Device::CountLevels(texture) - request.firstLevel,
                              .isWhite = texture.IsWhite()});
    }
    std::promise<Results> results;
    m_Results = results.get_future();
    // Comes last, since Make reads the members filled above as soon as it runs.
    m_Thread = std::thread([this, results = std::move(results)]() mutable { results.set_value(Make()); });
}

SceneAhead::~SceneAhead() {
    Receive();
    for (MadePicture& made : m_Pictures) Free(made);
    m_Programs.clear();  // In the context current here, which shares them.
    // Receive waits for the results, not for the thread's end, and a thread must be joined before
    // it is destroyed.
    m_Thread.join();
}

std::unique_ptr<Program> SceneAhead::TakeProgram(const Shader& shader, const std::string& defines) {
    for (MadeProgram& made : m_Programs) {
        // The defines are compared as text, so the same ones in another order don't match. Looking
        // through the records needs no waiting; only a match makes the caller wait.
        if (made.shader != &shader || made.defines != defines) continue;
        Receive();
        // Moving leaves the record null, so a second request for the same variant gets nullptr, as
        // does one whose compilation failed.
        return std::move(made.program);
    }
    return nullptr;
}

uint32_t SceneAhead::TakePicture(const Texture& texture, int firstLevel, int levels) {
    for (MadePicture& made : m_Pictures) {
        // An expired record is passed over, as a newer texture may have been given the same
        // address.
        if (made.address != &texture || made.texture.expired()) continue;
        Receive();
        // The picture fits only if the pixels haven't changed since the request and the storage
        // has exactly the levels and format now asked for.
        const bool isWanted = made.version == texture.GetVersion() && made.firstLevel == firstLevel &&
                              made.levels == levels && made.isWhite == texture.IsWhite();
        const uint32_t id = isWanted ? std::exchange(made.id, 0) : 0;
        // Does nothing if the id was just handed over; otherwise it deletes a picture that no
        // longer fits.
        Free(made);
        return id;
    }
    return 0;
}

bool SceneAhead::DropGone() {
    // Polls without blocking. After Receive the future is no longer valid, so later calls go
    // straight on.
    if (m_Results.valid() && m_Results.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Receive();
    bool isSpent = true;
    for (MadePicture& made : m_Pictures) {
        if (made.texture.expired()) Free(made);
        isSpent = isSpent && made.id == 0;
    }
    // Programs aren't dropped here, so one that nobody takes keeps the answer false.
    for (const MadeProgram& made : m_Programs) isSpent = isSpent && !made.program;
    return isSpent;
}

void SceneAhead::Receive() {
    // A future gives its value only once, and doing so makes it invalid; this lets every caller
    // call Receive without asking whether another already has.
    if (!m_Results.valid()) return;
    Results results = m_Results.get();
    for (size_t i = 0; i < results.programs.size(); ++i) m_Programs[i].program = std::move(results.programs[i]);
    for (size_t i = 0; i < results.pictures.size(); ++i) m_Pictures[i].id = results.pictures[i];
    // A shader or a texture that nothing else holds ends here, on the owner's thread.
    m_ProgramRequests.clear();
    m_PictureRequests.clear();
}

void SceneAhead::Free(MadePicture& made) {
    const auto id = static_cast<GLuint>(std::exchange(made.id, 0));
    if (id != 0) glDeleteTextures(1, &id);
}

// What is made is complete, as the other context must find it, once glFinish has returned.
SceneAhead::Results SceneAhead::Make() {
    // Sized in advance, so that whatever fails leaves a null or a 0 at its own index and the
    // others keep their places.
    Results results{.programs = std::vector<std::unique_ptr<Program>>(m_ProgramRequests.size()),
                    .pictures = std::vector<uint32_t>(m_PictureRequests.size())};
    if (!m_Context->MakeCurrent()) {
        m_Context.reset();
        return results;
    }
    for (size_t i = 0; i < m_ProgramRequests.size(); ++i) {
        const Shader& shader = *m_ProgramRequests[i].shader;
        const Base::StartTrace::Step step("shader {0}, ahead", shader.GetName());
        // An exception that left the thread's function would end the process, so a failed program
        // just stays null and the rest are still made.
        try {
            results.programs[i] = std::make_unique<Program>(shader, m_ProgramRequests[i].defines);
        } catch (const std::runtime_error&) {
            // The device compiles it again, and reports what is wrong with it.
        }
    }
    if (!m_ProgramRequests.empty()) {
        // As the device does after compiling, so that the pictures don't stand beside what the compiler freed.
        glReleaseShaderCompiler();
        GiveBackFreedMemory();
        if (m_IsSoftware) Device::LetGoOfCompilerCode();
    }
    for (size_t i = 0; i < m_PictureRequests.size(); ++i) {
        const Texture& texture = *m_PictureRequests[i].texture;
        // The owner writes the id into this record only after the promise is kept, so the thread
        // can read the other fields without a lock.
        const MadePicture& made = m_Pictures[i];
        const glm::ivec2 size = SizeOfLevel(texture.GetWidth(), texture.GetHeight(), made.firstLevel);
        const Base::StartTrace::Step step("upload texture {0} {1}x{2}, ahead", texture.GetName(), size.x, size.y);
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        MakeStorage(size, made.levels, made.isWhite);
        UploadLevels(texture, made.firstLevel, made.levels);
        results.pictures[i] = id;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glFinish();
    // Destroyed on the thread where it is current, and before the owner can receive the results.
    // The objects live on in the context that shares them.
    m_Context.reset();
    // What the uploads freed lies in this thread's own part of the heap, which nothing else reuses.
    GiveBackFreedMemory();
    return results;
}

}  // namespace Engine
