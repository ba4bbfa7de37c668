#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/render/gl/Program.h"

namespace Engine {

class SharedContext;

// The programs that the first frame draws with, compiled on a thread of their own in a context that shares objects with
// the window's, while the main thread prepares that frame and uploads its pictures: the flat shader's textured variant,
// which every sprite and text uses, and the presenter's. Compiled on the main thread, they held up the first frame by
// some 20 ms. What the software renderer builds at a program's first draw in each state stays with the context that
// draws, so that part is still done in the window's.
//
// A program is handed over only once the other context has finished it, as sharing asks. Where no context can be made
// for the thread, nothing is compiled here and the device compiles as always.
class EarlyPrograms {
public:
    // Starts at once, and destroys the context on its thread when done.
    explicit EarlyPrograms(std::unique_ptr<SharedContext> context);
    EarlyPrograms(const EarlyPrograms&) = delete;
    EarlyPrograms& operator=(const EarlyPrograms&) = delete;
    ~EarlyPrograms();

    // Each waits for its program, and gives it once. Null, or 0, for one that isn't compiled here, or that failed:
    // the device then compiles it itself, and reports what is wrong with it.
    std::unique_ptr<Program> TakeProgram(const Shader& shader, const std::string& defines);
    uint32_t TakePresenter();
    // Until both have been taken.
    bool IsPending() const { return m_Flat.valid() || m_Presenter.valid(); }

private:
    void Compile(std::promise<std::unique_ptr<Program>>& flat, std::promise<uint32_t>& presenter);

    std::unique_ptr<SharedContext> m_Context;
    std::future<std::unique_ptr<Program>> m_Flat;
    std::future<uint32_t> m_Presenter;
    std::thread m_Thread;
};

}  // namespace Engine
