/*
 * Puts together the GLSL of one shader variant, compiles and links it, and feeds it a material's
 * properties. Both stages begin with the same preamble, so the defines and uniforms agree between
 * them; the fixed vertex and fragment texts follow, with the shader's own code just before the
 * fragment stage's main. The uniform locations are looked up once after linking. Use then binds
 * the program and sends the properties, while the other inputs are set by callers through Locate.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include "engine/render/Mesh.h"

namespace Engine {
namespace {

// In the order of Program::Input, since the constructor stores the locations by index and Locate
// reads them by enum value.
constexpr const char* kInputNames[] = {"uWorldToClip", "uRows", "uBoneCount", "uScene", "uScreen"};

// The rows of uScene follow Program::SceneRow, and its size is SceneRowCount. In uEye, w chooses
// the kind of view: at 1, xyz is a point and the direction to it varies with the vertex; at 0, xyz
// is itself the direction for every vertex.
constexpr std::string_view kCommon = R"(
precision highp float;
uniform vec4 uScene[8];
uniform vec4 uScreen;
#define uEye uScene[0]
#define uFogPlane uScene[1]
#define uFogColor uScene[2].rgb
#define uToSun uScene[3].xyz
#define uKey uScene[4].rgb
#define uSkyFill uScene[5].rgb
#define uGroundFill uScene[6].rgb
#define uRim uScene[7].rgb
#define ScreenSize uScreen.xy
#define Seconds uScreen.z
#define ScreenUv (gl_FragCoord.xy / ScreenSize)
)";

// All of the lighting is per vertex, since a software renderer pays dearly for each pixel. FOGLESS is for a view that
// ends before its fog begins: there the fog would be mixed in at a weight of exactly zero, which changes no pixel but
// costs the software renderer about a third of each lit one.
constexpr std::string_view kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalAndBone;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aGlow;
layout(location = 4) in vec3 aOutward;
uniform mat4 uWorldToClip;
centroid out vec4 vColor;
#ifndef FOGLESS
out float vFog;
#endif
#ifdef SHADE
out vec3 World;
#endif
#ifdef PLACEMENTS
uniform vec4 uRows[3 * MOST_PLACEMENTS];
uniform int uBoneCount;
#else
uniform vec4 uRows[3];
#endif

void main() {
#ifdef PLACEMENTS
    int row = 3 * (gl_InstanceID * uBoneCount + int(aNormalAndBone.w));
#else
    const int row = 0;
#endif
    mat3x4 placement = mat3x4(uRows[row], uRows[row + 1], uRows[row + 2]);
#ifdef OUTLINE
    vec3 world = vec4(aPosition + aOutward * _OutLine_Width, 1.0) * placement;
    vColor = vec4(_OutLine_Color.rgb, 1.0);
#else
    vec3 world = vec4(aPosition, 1.0) * placement;
    vec3 normal = normalize(vec4(aNormalAndBone.xyz, 0.0) * placement);
    vec3 toEye = normalize(uEye.xyz - world * uEye.w);
    float sunlit = clamp(dot(normal, uToSun) * 0.88 + 0.12, 0.0, 1.0);
    vec3 light = mix(uGroundFill, uSkyFill, normal.y * 0.5 + 0.5) + uKey * sunlit;
    // The ground is always seen at a slant, and must not take the rim.
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    vec3 rim = uRim * (edge * edge * edge * (1.0 - normal.y * normal.y * normal.y * normal.y));
    float shine = max(dot(normal, normalize(toEye + uToSun)), 0.0);
    shine *= shine;
    shine *= shine;
    vec3 albedo = aColor.rgb * _Color.rgb;
    vec3 lit = albedo * light + rim * (albedo + 0.4) + (uKey + 0.3) * (aGlow.a * shine * shine * shine) + _Emission.rgb;
    vColor = vec4(lit * aColor.a + aGlow.rgb * _Color.rgb, aColor.a);
#endif
#ifdef SHADE
    World = world;
#endif
#ifndef FOGLESS
    vFog = dot(uFogPlane, vec4(world, 1.0));
#endif
    gl_Position = uWorldToClip * vec4(world, 1.0);
}
)";

// These must match the outputs of kLitVertex in name and type and stand under the same #ifdefs, or
// the stages won't link. They are kept apart from main so that a shader's Shade, placed between
// the two, can read World.
constexpr std::string_view kLitFragmentInputs = R"(
centroid in vec4 vColor;
#ifndef FOGLESS
in float vFog;
#endif
#ifdef SHADE
in vec3 World;
#endif
)";

constexpr std::string_view kLitFragment = R"(
out vec4 oColor;
void main() {
#ifdef FOGLESS
    vec4 color = vColor;
#else
    vec4 color = vec4(mix(vColor.rgb, uFogColor * vColor.a, clamp(vFog, 0.0, 1.0)), vColor.a);
#endif
#ifdef SHADE
    color = Shade(color);
#endif
#if defined(_ALPHAPREMULTIPLY_ON)
    color *= _Color.a;
#elif defined(_ALPHABLEND_ON)
    color.a *= _Color.a;
#elif defined(_ALPHATEST_ON)
    if (color.a * _Color.a < 0.5) discard;
#endif
    oColor = color;
}
)";

// Positions are already in world space, so there is no placement here. The tint is premultiplied:
// a _Color of (1, 0.5, 0, 0.5) scales the vertex colour by (0.5, 0.25, 0, 0.5).
constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uWorldToClip;
out vec4 VertexColor;
out vec2 Uv;
out vec3 World;

void main() {
    VertexColor = aColor * vec4(_Color.rgb * _Color.a, _Color.a);
    Uv = aUv + _MainTex_Offset.xy;
    World = aPosition;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
)";

// Program never sets _MainTex, and a sampler starts out at texture unit 0.
constexpr std::string_view kFlatFragmentInputs = R"(
uniform sampler2D _MainTex;
in vec4 VertexColor;
in vec2 Uv;
in vec3 World;
)";

// Shade receives the colour after tint and texture, and its result is written unchanged.
constexpr std::string_view kFlatFragment = R"(
out vec4 oColor;
void main() {
    vec4 color = VertexColor;
#ifdef TEXTURED
    color *= texture(_MainTex, Uv);
#endif
#ifdef SHADE
    color = Shade(color);
#endif
    oColor = color;
}
)";

// GLSL ES wants #version on the very first line, and the defines must come before any text that
// tests them. Each property becomes a uniform, so a vector _Color gives "uniform vec4 _Color;".
// The fixed texts use names such as _Color without declaring them, so a shader must have those
// properties.
std::string Preamble(const Shader& shader, const std::string& defines) {
    std::string text = "#version 300 es\n#define MOST_PLACEMENTS " + std::to_string(Mesh::kMostBones) + "\n" + defines;
    if (!shader.GetCode().empty()) text += "#define SHADE\n";
    text += kCommon;
    for (const auto& [name, property] : shader.GetProperties()) {
        text += (property.isVector ? "uniform vec4 " : "uniform float ") + name + ";\n";
    }
    return text;
}

// Gives the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, std::initializer_list<std::string_view> parts) {
    std::string source;
    for (const std::string_view part : parts) source += part;
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[1024] = "";
    // The log is read whatever the outcome, so it may hold mere warnings. The constructor
    // therefore judges by the link status and uses this text only in its exception.
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; GL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(const Shader& shader, const std::string& defines) : m_Id(glCreateProgram()) {
    const bool lit = shader.GetFamily() == Shader::Family::Lit;
    const std::string preamble = Preamble(shader, defines);
    std::string complaint = Attach(m_Id, GL_VERTEX_SHADER, {preamble, lit ? kLitVertex : kFlatVertex});
    // The order matters: the inputs come first so that the shader's code can use them, and main
    // comes last because it calls Shade. The #line directive restarts the numbering, so that
    // complaints count from the start of the shader's own code.
    complaint += Attach(m_Id, GL_FRAGMENT_SHADER,
                        {preamble, lit ? kLitFragmentInputs : kFlatFragmentInputs, "#line 1\n", shader.GetCode(),
                         lit ? kLitFragment : kFlatFragment});
    glLinkProgram(m_Id);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(m_Id, sizeof log, nullptr, log);
        // The destructor doesn't run for an object whose constructor throws, so the program is
        // deleted by hand, after its log has been read.
        glDeleteProgram(m_Id);
        throw std::runtime_error("The shader " + shader.GetName() + " doesn't compile: " + complaint + log);
    }
    // An input that this variant doesn't use gets -1, a location that glUniform calls silently
    // ignore.
    for (size_t i = 0; i < m_Inputs.size(); ++i) m_Inputs[i] = glGetUniformLocation(m_Id, kInputNames[i]);
    for (const auto& [name, property] : shader.GetProperties()) {
        const int location = glGetUniformLocation(m_Id, name.c_str());
        // Properties that the linked program doesn't use are left out, so Use spends no call on
        // them.
        if (location >= 0) m_Properties.push_back({name, location, property.isVector});
    }
}

Program::~Program() { glDeleteProgram(m_Id); }

// Needs no vertex buffer: vertices 0, 1 and 2 land on (-1, -1), (-1, 3) and (3, -1), a triangle
// that contains the whole viewport. With uCorner at (10, 20), the pixel there fetches texel (0,
// 0). The caller owns the program returned.
uint32_t CompilePresenterProgram() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, {R"(#version 300 es
void main() { gl_Position = vec4(float(gl_VertexID / 2) * 4.0 - 1.0, float(gl_VertexID % 2) * 4.0 - 1.0, 0.0, 1.0); })"});
    Attach(program, GL_FRAGMENT_SHADER, {R"(#version 300 es
precision highp float;
uniform highp sampler2D uPicture;
uniform ivec2 uCorner;
out vec4 oColor;
void main() { oColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy) - uCorner, 0); })"});
    glLinkProgram(program);
    return program;
}

void Program::Use(const Material& material) const {
    // Must come first, as glUniform calls act on the program in use.
    glUseProgram(m_Id);
    for (const auto& [name, location, isVector] : m_Properties) {
        const Vector4 value = material.GetVector(name);
        if (isVector) {
            glUniform4fv(location, 1, &value.x);
        } else {
            // Preamble declared this one as a float, for which glUniform4fv would be an error; its
            // value is in x.
            glUniform1f(location, value.x);
        }
    }
}

}  // namespace Engine
