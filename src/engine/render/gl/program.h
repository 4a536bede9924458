#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl/objects.h"

namespace sidestreet::gl {

/// One text for both stages, told apart by VERTEX; `varying` stands for out in the first and in in the second.
class Program {
public:
    /// `defines` is a list of macro names with a space after each. Throws when the driver rejects the source.
    Program(const char* source, const std::string& defines);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }

    // On the program in use. `name` must be a literal; one that this variant does not use is ignored.
    void Set(const char* name, int value) { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Color& value) { glUniform4f(Find(name), value.r, value.g, value.b, value.a); }
    void Set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(Find(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Find(const char* name);

    GLuint name_;
    std::vector<std::pair<const char*, GLint>> locations_;
};

/// The variants of one source, each compiled when first asked for.
class ProgramSet {
public:
    explicit ProgramSet(const char* source) : source_(source) {}

    /// Puts the variant in use.
    Program& Use(const std::string& defines);
    void Clear() { variants_.clear(); }

private:
    const char* source_;
    std::map<std::string, Program> variants_;
};

} // namespace sidestreet::gl
