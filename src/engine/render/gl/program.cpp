#include "engine/render/gl/program.h"

#include <sstream>
#include <stdexcept>

namespace sidestreet::gl {
namespace {

std::string Text(GLenum kind, const char* source, const std::string& defines) {
    // Everything is highp: a software rasteriser has to emulate lower precision, and is slower for it.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    text += kind == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out\n" : "#define varying in\n";
    std::istringstream names(defines);
    for (std::string name; names >> name;) text += "#define " + name + "\n";
    return text + source;
}

std::string StageName(GLenum kind, const std::string& defines) {
    return std::string(kind == GL_VERTEX_SHADER ? "A vertex" : "A fragment") + " shader (" + defines + ")";
}

} // namespace

Stage::Stage(GLenum kind, const char* source, const std::string& defines) : name_(glCreateProgram()) {
    const std::string text = Text(kind, source, defines);
    const GLuint shader = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glProgramParameteri(name_, GL_PROGRAM_SEPARABLE, GL_TRUE);
    glAttachShader(name_, shader);
    glDeleteShader(shader); // it lives on until the program goes
    if (!compiled) {
        glDeleteProgram(name_);
        throw std::runtime_error(StageName(kind, defines) + " does not compile: " + log);
    }
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    glGetProgramInfoLog(name_, sizeof log, nullptr, log);
    glDeleteProgram(name_);
    throw std::runtime_error(StageName(kind, defines) + " does not link: " + log);
}

Program::Program(const char* source, const std::string& defines, Stage& vertex)
    : vertex_(vertex), fragment_(GL_FRAGMENT_SHADER, source, defines) {
    glUseProgramStages(pipeline_.Name(), GL_VERTEX_SHADER_BIT, vertex_.Name());
    glUseProgramStages(pipeline_.Name(), GL_FRAGMENT_SHADER_BIT, fragment_.Name());
}

Program::Locations Program::Find(const char* name) {
    for (const auto& [known, locations] : locations_) {
        if (known == name) return locations;
    }
    const Locations found{glGetUniformLocation(vertex_.Name(), name), glGetUniformLocation(fragment_.Name(), name)};
    return locations_.emplace_back(name, found).second;
}

Program& ProgramSet::Use(const std::string& defines) {
    // A source that failed once fails again, and compiling it anew every frame would only hide the first error.
    if (const auto failure = failures_.find(defines); failure != failures_.end())
        throw std::runtime_error(failure->second);
    try {
        if (!vertex_) vertex_ = std::make_unique<Stage>(GL_VERTEX_SHADER, source_, "");
        Program& program = variants_.try_emplace(defines, source_, defines, *vertex_).first->second;
        program.Use();
        return program;
    } catch (const std::runtime_error& error) {
        failures_.try_emplace(defines, error.what());
        throw;
    }
}

} // namespace sidestreet::gl
