#include "engine/render/gl/EarlyPrograms.h"

#include <GLES3/gl3.h>

#include "base/StartTrace.h"
#include "engine/app/Window.h"
#include "engine/render/gl/Device.h"

namespace Engine {

EarlyPrograms::EarlyPrograms(std::unique_ptr<SharedContext> context) : m_Context(std::move(context)) {
    std::promise<std::unique_ptr<Program>> flat;
    std::promise<uint32_t> presenter;
    m_Flat = flat.get_future();
    m_Presenter = presenter.get_future();
    m_Thread = std::thread(
        [this, flat = std::move(flat), presenter = std::move(presenter)]() mutable { Compile(flat, presenter); });
}

// A presenter's program that was never taken is left to the end of the window's context, which frees it.
EarlyPrograms::~EarlyPrograms() { m_Thread.join(); }

std::unique_ptr<Program> EarlyPrograms::TakeProgram(const Shader& shader, const std::string& defines) {
    const bool isEarly = &shader == Shader::GetBuiltIn(Shader::Family::Flat).get() && defines == Program::kTextured;
    return isEarly && m_Flat.valid() ? m_Flat.get() : nullptr;
}

uint32_t EarlyPrograms::TakePresenter() { return m_Presenter.valid() ? m_Presenter.get() : 0; }

// Each program is complete, as the other context must find it, once glFinish has returned.
void EarlyPrograms::Compile(std::promise<std::unique_ptr<Program>>& flat, std::promise<uint32_t>& presenter) {
    if (!m_Context->MakeCurrent()) {
        flat.set_value(nullptr);
        presenter.set_value(0);
        m_Context.reset();
        return;
    }
    {
        const Base::StartTrace::Step step("shader Flat, early");
        std::unique_ptr<Program> program;
        try {
            program =
                std::make_unique<Program>(*Shader::GetBuiltIn(Shader::Family::Flat), std::string(Program::kTextured));
        } catch (const std::runtime_error&) {
            // The device compiles it again, and reports what is wrong with it.
        }
        glFinish();
        flat.set_value(std::move(program));
    }
    {
        const Base::StartTrace::Step step("shader of the presenter, early");
        const GLuint program = CompilePresenterProgram();
        glFinish();
        presenter.set_value(program);
    }
    glReleaseShaderCompiler();  // As the device does after compiling.
    m_Context.reset();
    // What the compiler and the context freed lies in this thread's own part of the heap, which nothing else reuses.
    GiveBackFreedMemory();
}

}  // namespace Engine
