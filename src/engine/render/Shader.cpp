/*
 * Builds GPU programs from shader files and sets their uniforms. The first `Use` reads the file
 * with its includes pasted in, compiles it once for each stage under different defines, and links
 * the two; a failure is thrown with the driver's report. The `Set` overloads find their uniform
 * through `Location`, which remembers its answers, and write into the program that is in use, so
 * `Use` has to come first.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include <sstream>

#include "base/Files.h"
#include "base/Log.h"

namespace Halvex {
namespace {

constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view IncludeStart = "#include \"";

std::string ReadSource(const std::string& file) {
    const std::optional<std::string> text = ReadFile(AssetPath("shaders/" + file));
    if (!text) throw std::runtime_error(fmt::format("Could not read the shader '{}'", file));

    std::string source;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(IncludeStart)) {
            // An included file is read by this same function, so it may include others. In
            // `#include "fog.glsl"` the last quote is at 18 and the prefix is 10 long, which
            // leaves the 8 characters of the name.
            line = ReadSource(line.substr(IncludeStart.size(), line.rfind('"') - IncludeStart.size()));
        }
        source += line + '\n';
    }
    return source;
}

/// Shaders and programs report alike, through different functions.
void Check(std::string_view name, GLuint id, GLenum status, decltype(&glGetShaderiv) get,
           decltype(&glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    get(id, status, &succeeded);
    if (succeeded) return;
    std::array<char, 1024> log{};
    getLog(id, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("The shader '{}' is faulty: {}", name, log.data()));
}

}  // namespace

Shader::Shader(std::string name, std::vector<std::string> defines)
    : _name(std::move(name)), _defines(std::move(defines)) {}

void Shader::Use() {
    if (!_program) Link();
    glUseProgram(_program.Id());
}

void Shader::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, Vec3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Shader::Set(const char* uniform, Vec4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(const char* uniform, Color value) {
    glUniform4f(Location(uniform), value.R, value.G, value.B, value.A);
}

void Shader::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

void Shader::Link() {
    std::string source;
    for (const std::string& define : _defines) source += fmt::format("#define {}\n", define);
    source += ReadSource(_name + ".glsl");

    // The new program stays local until every check has passed. If one throws, `_program` is still
    // empty, and the next `Use` tries again.
    GpuHandle program(GpuHandle::Kind::Program);
    Attach(program, GL_VERTEX_SHADER, "#define VERTEX\n#define VARYING out\n" + source);
    Attach(program, GL_FRAGMENT_SHADER, "#define FRAGMENT\n#define VARYING in\n" + source);
    glLinkProgram(program.Id());
    Check(_name, program.Id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    _program = std::move(program);
    _locations.clear();
}

void Shader::Attach(const GpuHandle& program, unsigned stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants `#version` ahead of everything else, so the preamble is the first part. No
    // lengths are passed, so each part has to end in a zero, as the literal behind `Preamble`
    // does.
    const std::array parts{Preamble.data(), source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program.Id(), shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);
    // The id is still valid after the deletion, because the program holds on to the shader.
    Check(_name, shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

int Shader::Location(const char* uniform) {
    const std::string_view wanted = uniform;
    for (const auto& [name, location] : _locations) {
        if (name == wanted) return location;
    }
    // A uniform that the program lacks gets -1. That is remembered too, and GL ignores values set
    // at -1.
    return _locations.emplace_back(uniform, glGetUniformLocation(_program.Id(), uniform)).second;
}

}  // namespace Halvex
