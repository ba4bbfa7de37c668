/*
 * Makes GL textures on a worker thread and passes their ids back once, through a promise. The
 * constructor fills one record per request before the thread starts, and Upload reads both lists
 * by the same index. GetMade joins the ids to their records, so whoever needs an id calls it
 * first. An id of 0 means that nothing is there to take or free, whether the upload failed or the
 * picture was already handed over.
 */
#include "engine/render/gl/PicturesAhead.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <utility>

#include "base/StartTrace.h"
#include "engine/app/Window.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Uploads.h"

namespace Engine {

PicturesAhead::PicturesAhead(std::unique_ptr<SharedContext> context, std::vector<Request> requests)
    : m_Context(std::move(context)), m_Requests(std::move(requests)) {
    for (const Request& request : m_Requests) {
        const Texture& texture = *request.texture;
        m_Made.push_back({.texture = request.texture,
                          .address = &texture,
                          .version = texture.GetVersion(),
                          .firstLevel = request.firstLevel,
                          .levels = Device::CountLevels(texture) - request.firstLevel,
                          .isWhite = texture.IsWhite()});
    }
    std::promise<std::vector<uint32_t>> ids;
    m_Ids = ids.get_future();
    // Started last, because Upload reads m_Requests, m_Made and m_Context at once.
    m_Thread = std::thread([this, ids = std::move(ids)]() mutable { ids.set_value(Upload()); });
}

PicturesAhead::~PicturesAhead() {
    for (Made& made : GetMade()) Free(made);
    // GetMade returns as soon as the ids are in, which may be before the thread has ended;
    // destroying a thread that is still joinable would terminate the process.
    m_Thread.join();
}

uint32_t PicturesAhead::Take(const Texture& texture, int firstLevel, int levels) {
    // Only for one of its own does it wait for the thread.
    for (Made& made : m_Made) {
        // A new texture may lie at the address of one that is gone, so a record whose texture has
        // expired never matches by address.
        if (made.address != &texture || made.texture.expired()) continue;
        GetMade();
        const bool isWanted = made.version == texture.GetVersion() && made.firstLevel == firstLevel &&
                              made.levels == levels && made.isWhite == texture.IsWhite();
        // A wanted id leaves the record as 0, which turns the Free below into nothing; an unwanted
        // one stays and is deleted there.
        const uint32_t id = isWanted ? std::exchange(made.id, 0) : 0;
        Free(made);
        return id;
    }
    return 0;
}

bool PicturesAhead::DropGone() {
    // A wait of zero seconds only polls. Once GetMade has taken the ids the future is no longer
    // valid, and the poll is skipped.
    if (m_Ids.valid() && m_Ids.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    bool isSpent = true;
    for (Made& made : GetMade()) {
        if (made.texture.expired()) Free(made);
        isSpent = isSpent && made.id == 0;
    }
    return isSpent;
}

std::vector<PicturesAhead::Made>& PicturesAhead::GetMade() {
    if (m_Ids.valid()) {
        const std::vector<uint32_t> ids = m_Ids.get();
        for (size_t i = 0; i < ids.size(); ++i) m_Made[i].id = ids[i];
        m_Requests.clear();  // A texture that nothing else holds ends here, on the owner's thread.
    }
    return m_Made;
}

void PicturesAhead::Free(Made& made) {
    const auto id = static_cast<GLuint>(std::exchange(made.id, 0));
    if (id != 0) glDeleteTextures(1, &id);
}

// The pictures are complete, as the other context must find them, once glFinish has returned.
std::vector<uint32_t> PicturesAhead::Upload() {
    std::vector<uint32_t> ids(m_Requests.size());
    // Without a current context no GL call may be made, so every id stays 0 and Take finds nothing
    // to give.
    if (!m_Context->MakeCurrent()) {
        m_Context.reset();
        return ids;
    }
    for (size_t i = 0; i < m_Requests.size(); ++i) {
        const Texture& texture = *m_Requests[i].texture;
        const Made& made = m_Made[i];
        const glm::ivec2 size = SizeOfLevel(texture.GetWidth(), texture.GetHeight(), made.firstLevel);
        const Base::StartTrace::Step step("upload texture {0} {1}x{2}, ahead", texture.GetName(), size.x, size.y);
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        MakeStorage(size, made.levels, made.isWhite);
        UploadLevels(texture, made.firstLevel, made.levels);
        ids[i] = id;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glFinish();
    m_Context.reset();
    // What the uploads freed lies in this thread's own part of the heap, which nothing else reuses.
    GiveBackFreedMemory();
    return ids;
}

}  // namespace Engine
