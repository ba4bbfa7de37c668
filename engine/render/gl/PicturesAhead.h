#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace Engine {

class SharedContext;
class Texture;

// The pictures that a scene's first frame draws, uploaded on a thread of their own in a context that shares objects
// with the window's while a loading screen still waits for that scene. Uploaded at their first draw, they held up the
// home's first frame by over 100 ms. Each is made by the device's own code (see Uploads.h), from the first level that
// the device is expected to choose for it, and the device takes it at its first draw only if it then wants exactly
// those levels of exactly those pixels; otherwise it is dropped, and the device uploads the picture as always.
//
// The thread reads the textures' pixels, so until the device has taken a picture nothing else may read or change its
// texture's pixels; the device waits for the thread before it takes any. A picture is handed over only once the other
// context has finished it, as sharing asks. Where no context can be made for the thread, nothing is made here.
class PicturesAhead {
public:
    struct Request {
        std::shared_ptr<Texture> texture;
        int firstLevel = 0;
    };

    // Starts at once, and destroys the context on its thread when done.
    PicturesAhead(std::unique_ptr<SharedContext> context, std::vector<Request> requests);
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;
    // Waits for the thread, and frees what wasn't taken. The context current here must share objects with the
    // thread's.
    ~PicturesAhead();

    // The texture object made for `texture`, if it holds the `levels` levels from `firstLevel` on of its present
    // pixels, which it then gives up; 0 otherwise, and whatever was made for it is freed. It waits for the thread only
    // for a texture that it was asked to make.
    uint32_t Take(const Texture& texture, int firstLevel, int levels);
    // Frees what was made for textures that are gone, once the thread is done. True when nothing is left to take.
    bool DropGone();

private:
    struct Made {
        std::weak_ptr<Texture> texture;
        const Texture* address = nullptr;  // Compared while the texture still lives.
        uint32_t version = 0;
        int firstLevel = 0;
        int levels = 0;
        bool isWhite = false;
        uint32_t id = 0;
    };

    // On the thread: the texture objects, in the order of the requests, 0 for any that wasn't made.
    std::vector<uint32_t> Upload();
    // Waits for the thread.
    std::vector<Made>& GetMade();
    void Free(Made& made);

    std::unique_ptr<SharedContext> m_Context;
    std::vector<Request> m_Requests;  // Until the thread is done.
    std::vector<Made> m_Made;         // Their ids come from the thread.
    std::future<std::vector<uint32_t>> m_Ids;
    std::thread m_Thread;
};

}  // namespace Engine
