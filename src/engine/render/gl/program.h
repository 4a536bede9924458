#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl/objects.h"

namespace sidestreet::gl {

/// One stage of a source, linked on its own so that it can be paired with any stage of the other kind.
class Stage {
public:
    /// `defines` is a list of macro names with a space after each. Throws when the driver rejects the source.
    Stage(GLenum kind, const char* source, const std::string& defines);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() { glDeleteProgram(name_); }

    GLuint Name() const { return name_; }
    /// Whether the uniform at `location` would get a new value, which it then counts as given. False for -1, a
    /// uniform that the stage does not use. A stage is shared, so its values are kept here and not in a `Program`.
    template <class Value>
    bool Changes(GLint location, const Value& value) {
        static_assert(sizeof(Value) <= sizeof(Given::bytes));
        if (location < 0) return false;
        if (static_cast<std::size_t>(location) >= given_.size()) given_.resize(location + 1);
        Given& given = given_[location];
        if (given.size == sizeof value && std::memcmp(given.bytes.data(), &value, sizeof value) == 0) return false;
        std::memcpy(given.bytes.data(), &value, sizeof value);
        given.size = sizeof value;
        return true;
    }

private:
    struct Given {
        std::array<std::byte, sizeof(Mat4)> bytes;
        std::size_t size = 0; // none yet
    };

    GLuint name_;
    std::vector<Given> given_; // by location
};

/// One text for both stages, told apart by VERTEX; `varying` stands for out in the first and in in the second.
class Program {
public:
    /// Its vertex stage is `vertex`, which must outlive it; the macros choose its fragment stage. `set` names the
    /// source, as `ProgramSet` does.
    Program(const char* set, const char* source, const std::string& defines, Stage& vertex);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (in_use_ == this) in_use_ = nullptr;
    }

    void Use() const {
        glBindProgramPipeline(pipeline_.Name());
        in_use_ = this;
    }
    /// The program last put in use on this thread, while it lives.
    static const Program* InUse() { return in_use_; }

    const char* SetName() const { return set_; }
    const std::string& Defines() const { return defines_; }
    GLuint FragmentStage() const { return fragment_.Name(); }
    /// Where the fragment stage keeps its samplers, in the order in which the driver lists them.
    const std::vector<GLint>& SamplerLocations() const;

    // `name` must be a literal; one that neither stage uses is ignored.
    void Set(const char* name, int value) {
        Apply(name, value, [&](GLuint stage, GLint at) { glProgramUniform1i(stage, at, value); });
    }
    void Set(const char* name, float value) {
        Apply(name, value, [&](GLuint stage, GLint at) { glProgramUniform1f(stage, at, value); });
    }
    void Set(const char* name, Vec2 value) {
        Apply(name, value, [&](GLuint stage, GLint at) { glProgramUniform2fv(stage, at, 1, &value.x); });
    }
    void Set(const char* name, Vec3 value) {
        Apply(name, value, [&](GLuint stage, GLint at) { glProgramUniform3fv(stage, at, 1, &value.x); });
    }
    void Set(const char* name, Vec4 value) {
        Apply(name, value, [&](GLuint stage, GLint at) { glProgramUniform4fv(stage, at, 1, &value.x); });
    }
    void Set(const char* name, const Color& value) { Set(name, Vec4{value.r, value.g, value.b, value.a}); }
    void Set(const char* name, const glm::mat3& value) {
        Apply(name, value,
              [&](GLuint stage, GLint at) { glProgramUniformMatrix3fv(stage, at, 1, GL_FALSE, &value[0].x); });
    }
    void Set(const char* name, const Mat4& value) {
        Apply(name, value,
              [&](GLuint stage, GLint at) { glProgramUniformMatrix4fv(stage, at, 1, GL_FALSE, &value[0].x); });
    }

private:
    /// Where each stage keeps the uniform; a name that both use has a value in each.
    struct Locations {
        GLint vertex;
        GLint fragment;
    };
    Locations Find(const char* name);
    /// Gives the value to each stage that uses the name and holds another. Most names belong to one stage, and most
    /// values are those of the draw before, so this spares the driver thousands of calls a frame.
    template <class Value, class Setter>
    void Apply(const char* name, const Value& value, Setter set) {
        const Locations at = Find(name);
        if (vertex_.Changes(at.vertex, value)) set(vertex_.Name(), at.vertex);
        if (fragment_.Changes(at.fragment, value)) set(fragment_.Name(), at.fragment);
    }

    static thread_local const Program* in_use_;

    const char* set_;
    std::string defines_;
    Stage& vertex_;
    Stage fragment_;
    Pipeline pipeline_;
    std::vector<std::pair<const char*, Locations>> locations_;
    mutable std::optional<std::vector<GLint>> samplers_;
};

/// The variants of one source, each compiled when first asked for. Macros choose among fragment stages only, and all
/// share one vertex stage: a software rasteriser translates the vertex stage anew for every program that holds one, at
/// tens of milliseconds each, on the way to a scene's first picture.
class ProgramSet {
public:
    /// The set whose source `ShaderSource` gives by `name`, which must outlive it. Throws std::invalid_argument for
    /// a name that has none.
    explicit ProgramSet(const char* name);
    /// A set with a source of its own, under a name that `ShaderSource` does not know.
    ProgramSet(const char* name, const char* source) : name_(name), source_(source) {}

    /// Puts the variant in use. Throws std::runtime_error, every time, for a variant that does not compile or link.
    Program& Use(const std::string& defines);
    /// Lets go of the fragment stages, which a software rasteriser holds over a megabyte for each kind of target.
    void Clear() { variants_.clear(); }

private:
    const char* name_;
    const char* source_;
    std::unique_ptr<Stage> vertex_;
    std::map<std::string, Program> variants_;
    std::map<std::string, std::string> failures_; // the driver's complaint, by variant
};

} // namespace sidestreet::gl
