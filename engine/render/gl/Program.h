#pragma once

#include <cstdint>

#include "engine/render/Material.h"

namespace Engine {

// One variant of a shader, compiled. A variant is the text of its #defines: a material's keywords and
//   Lit:  PLACEMENTS (many bones or copies in one call), OUTLINE
//   Flat: TEXTURED
class Program {
public:
    // What the painter sets, apart from the material's properties.
    enum class Input { WorldToClip, Rows, BoneCount, Scene, Screen, Count };
    // The rows of the Scene input.
    enum SceneRow { Eye, FogPlane, FogColor, ToSun, Key, SkyFill, GroundFill, Rim, SceneRowCount };

    // The variant of a flat shader that samples its texture.
    static constexpr std::string_view kTextured = "#define TEXTURED\n";

    // Throws std::runtime_error with the compiler's complaint.
    Program(const Shader& shader, const std::string& defines);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use(const Material& material) const;
    int Locate(Input input) const { return m_Inputs[static_cast<size_t>(input)]; }

private:
    struct Property {
        std::string name;
        int location;
        bool isVector;
    };

    uint32_t m_Id;
    std::array<int, static_cast<size_t>(Input::Count)> m_Inputs;
    std::vector<Property> m_Properties;
};

// The program that puts a picture on the window pixel for pixel (see Device::ShowOnWindow): a triangle that covers the
// viewport, and a picture `uPicture` whose pixel at the viewport's `uCorner` is the window's there.
uint32_t CompilePresenterProgram();

}  // namespace Engine
