#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/gl/Program.h"

namespace Engine {

class SharedContext;
class Texture;

// What a scene's first frame draws with, made on a thread of its own in a context that shares objects with the
// window's while a loading screen still waits for that scene: its programs, and its pictures. Made in that frame, they
// held up the home's first one by some 130 ms. Each is made by the device's own code (see Uploads.h), a picture from
// the first level that the device is expected to choose for it, and the device takes it when it first needs it only if
// it then wants exactly that program, or exactly those levels of exactly those pixels; what it doesn't take is dropped,
// and the device makes that itself as always.
//
// The thread reads the textures' pixels, so until the device has taken a picture nothing else may read or change its
// texture's pixels; the device waits for the thread before it takes any. All is handed over only once the other context
// has finished it, as sharing asks. Where no context can be made for the thread, nothing is made here.
class SceneAhead {
public:
    struct ProgramRequest {
        std::shared_ptr<Shader> shader;
        std::string defines;
    };
    struct PictureRequest {
        std::shared_ptr<Texture> texture;
        int firstLevel = 0;
    };

    // Starts at once, and destroys the context on its thread when done. `isSoftware` says that the compiler's code is
    // the software renderer's, which the thread lets go of after compiling (see Device::LetGoOfCompilerCode).
    SceneAhead(std::unique_ptr<SharedContext> context, std::vector<ProgramRequest> programs,
               std::vector<PictureRequest> pictures, bool isSoftware);
    SceneAhead(const SceneAhead&) = delete;
    SceneAhead& operator=(const SceneAhead&) = delete;
    // Waits for the thread, and frees what wasn't taken. The context current here must share objects with the
    // thread's.
    ~SceneAhead();

    // The program of that variant, if it was asked for and compiled. Null otherwise. Each is given once. It waits for
    // the thread only for a program that it was asked to compile.
    std::unique_ptr<Program> TakeProgram(const Shader& shader, const std::string& defines);
    // The texture object made for `texture`, if it holds the `levels` levels from `firstLevel` on of its present
    // pixels, which it then gives up; 0 otherwise, and whatever was made for it is freed. It waits for the thread only
    // for a texture that it was asked to make.
    uint32_t TakePicture(const Texture& texture, int firstLevel, int levels);
    // Frees the pictures made for textures that are gone, once the thread is done. True when nothing is left to take.
    bool DropGone();

private:
    struct MadeProgram {
        const Shader* shader = nullptr;  // The request holds it.
        std::string defines;
        std::unique_ptr<Program> program;
    };
    struct MadePicture {
        std::weak_ptr<Texture> texture;
        const Texture* address = nullptr;  // Compared while the texture still lives.
        uint32_t version = 0;
        int firstLevel = 0;
        int levels = 0;
        bool isWhite = false;
        uint32_t id = 0;
    };
    struct Results {
        std::vector<std::unique_ptr<Program>> programs;
        std::vector<uint32_t> pictures;  // 0 for any that wasn't made.
    };

    // On the thread, in the order of the requests.
    Results Make();
    // Waits for the thread, and takes in what it made.
    void Receive();
    static void Free(MadePicture& made);

    std::unique_ptr<SharedContext> m_Context;
    bool m_IsSoftware;
    // Until the thread is done, they hold the shaders and the textures.
    std::vector<ProgramRequest> m_ProgramRequests;
    std::vector<PictureRequest> m_PictureRequests;
    std::vector<MadeProgram> m_Programs;
    std::vector<MadePicture> m_Pictures;
    std::future<Results> m_Results;
    std::thread m_Thread;
};

}  // namespace Engine
