/*
 * Compiles shader stages as separate programs and pairs them in pipelines. `ProgramSet::Use` makes
 * the shared vertex stage once, then builds a `Program` for each macro string on first request and
 * binds it. Uniform locations and sampler lists are looked up once and kept, as linking has fixed
 * them. Failures surface as exceptions that carry the driver's log.
 */
#include "engine/render/gl/program.h"

#include <sstream>
#include <stdexcept>

#include "engine/render/gl/shader_sources.h"

namespace sidestreet::gl {
namespace {

// The version line has to come first in GLSL ES, so the macros go between it and the source. "BLUR
// " adds one line, "#define BLUR"; an empty string adds none.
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

// The destructor does not run when a constructor throws, so both failure paths delete the program
// themselves, which also releases the attached shader.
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
    // Takes effect at the next link, so it must precede it; a pipeline accepts only programs
    // linked this way.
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

thread_local const Program* Program::in_use_ = nullptr;

// The fragment stage is compiled in the initialiser list, so a failure throws before the pipeline
// gets a name.
Program::Program(const char* set, const char* source, const std::string& defines, Stage& vertex)
    : set_(set), defines_(defines), vertex_(vertex), fragment_(GL_FRAGMENT_SHADER, source, defines) {
    glUseProgramStages(pipeline_.Name(), GL_VERTEX_SHADER_BIT, vertex_.Name());
    glUseProgramStages(pipeline_.Name(), GL_FRAGMENT_SHADER_BIT, fragment_.Name());
}

Program::Locations Program::Find(const char* name) {
    // Compares addresses, not characters, which is why names must be literals. A reused buffer
    // with new text would find the old entry; equal text at another address merely adds a second
    // one.
    for (const auto& [known, locations] : locations_) {
        if (known == name) return locations;
    }
    // A stage without the uniform gives -1, which is kept too, so the driver is not asked again.
    const Locations found{glGetUniformLocation(vertex_.Name(), name), glGetUniformLocation(fragment_.Name(), name)};
    return locations_.emplace_back(name, found).second;
}

const std::vector<GLint>& Program::SamplerLocations() const {
    if (samplers_) return *samplers_;
    samplers_.emplace();
    GLint count = 0;
    glGetProgramiv(fragment_.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(fragment_.Name(), index, sizeof name, nullptr, &size, &type, name);
        if (type == GL_SAMPLER_2D) samplers_->push_back(glGetUniformLocation(fragment_.Name(), name));
    }
    return *samplers_;
}

ProgramSet::ProgramSet(const char* name) : ProgramSet(name, ShaderSource(name)) {
    // Checked after delegating, so that a null source never reaches the shader compiler.
    if (!source_) throw std::invalid_argument(std::string("There are no shaders called ") + name);
}

Program& ProgramSet::Use(const std::string& defines) {
    // A source that failed once fails again, and compiling it anew every frame would only hide the first error.
    if (const auto failure = failures_.find(defines); failure != failures_.end())
        throw std::runtime_error(failure->second);
    try {
        if (!vertex_) vertex_ = std::make_unique<Stage>(GL_VERTEX_SHADER, source_, "");
        // The program is built in place, and only if the key is new; when its constructor throws,
        // nothing is inserted. Map nodes stay put, so the returned reference holds until `Clear`.
        // The key is the exact string, so the same macros in another order make another variant.
        Program& program = variants_.try_emplace(defines, name_, source_, defines, *vertex_).first->second;
        program.Use();
        return program;
    } catch (const std::runtime_error& error) {
        // `Clear` leaves these records, so a failed variant is not tried again in this set.
        failures_.try_emplace(defines, error.what());
        throw;
    }
}

} // namespace sidestreet::gl
