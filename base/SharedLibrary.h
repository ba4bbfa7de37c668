#pragma once

namespace Base {

// A library opened while the program runs, rather than linked, for the functions that it must have. It stays open to
// the end of the process, so the functions found in it stay valid.
class SharedLibrary {
public:
    // Opens `fileName`, the name that the build linked against, so that the functions' types are that library's.
    // Throws std::runtime_error, starting "<what> can't be loaded: ", if it can't be opened.
    SharedLibrary(const char* fileName, const char* what);

    // Sets `function` to the one named `name`. Throws std::runtime_error if the library has none.
    template <class Function>
    void Find(const char* name, Function*& function) const {
        function = reinterpret_cast<Function*>(Symbol(name));
    }

private:
    void* Symbol(const char* name) const;

    const char* m_FileName;
    void* m_Handle;
};

}  // namespace Base
