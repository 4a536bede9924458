#include "engine/render/gl/program.h"

#include <sstream>
#include <stdexcept>

namespace sidestreet::gl {
namespace {

void Attach(GLuint program, GLenum stage, const char* source, const std::string& defines) {
    // Everything is highp: a software rasteriser has to emulate lower precision, and is slower for it.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out\n" : "#define varying in\n";
    std::istringstream names(defines);
    for (std::string name; names >> name;) text += "#define " + name + "\n";
    text += source;

    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives on until the program goes
    if (!compiled) throw std::runtime_error("A shader (" + defines + ") does not compile: " + log);
}

} // namespace

Program::Program(const char* source, const std::string& defines) : name_(glCreateProgram()) {
    Attach(name_, GL_VERTEX_SHADER, source, defines);
    Attach(name_, GL_FRAGMENT_SHADER, source, defines);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(name_, sizeof log, nullptr, log);
    throw std::runtime_error("A shader (" + defines + ") does not link: " + log);
}

GLint Program::Find(const char* name) {
    for (const auto& [known, location] : locations_) {
        if (known == name) return location;
    }
    return locations_.emplace_back(name, glGetUniformLocation(name_, name)).second;
}

Program& ProgramSet::Use(const std::string& defines) {
    Program& program = variants_.try_emplace(defines, source_, defines).first->second;
    program.Use();
    return program;
}

} // namespace sidestreet::gl
