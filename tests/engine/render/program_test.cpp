/*
 * Checks that ProgramSet remembers a failed shader variant: the first use compiles it and throws,
 * and later uses throw the same message without reaching the compiler. A debug callback counts the
 * driver's compiler messages to tell the two apart.
 */
#include "engine/render/gl/program.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/window.h"

namespace sidestreet::gl {
namespace {

// The fragment stage compiles only with FINE.
constexpr const char* kSource = R"(
#ifdef VERTEX
void main() { gl_Position = vec4(0.0); }
#else
out vec4 colour;
#ifdef FINE
void main() { colour = vec4(1.0); }
#else
void main() { colour = undeclared; }
#endif
#endif
)";

// Global because the callback is a plain function and is registered without a user pointer.
int compiler_complaints = 0;

void GLAPIENTRY CountComplaints(GLenum source, GLenum, GLuint, GLenum, GLsizei, const GLchar*, const void*) {
    if (source == GL_DEBUG_SOURCE_SHADER_COMPILER) ++compiler_complaints;
}

TEST(ProgramSet, AVariantThatFailsIsCompiledOnceAndRefusedEveryTime) {
    Engine engine;
    Window window{{.size = {8, 8}, .offscreen = true}};
    glEnable(GL_DEBUG_OUTPUT);
    // Makes the driver report within the call that caused the message, so the counter can be read
    // straight afterwards.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(CountComplaints, nullptr);
    ProgramSet programs("failing", kSource);

    EXPECT_NO_THROW(programs.Use("FINE "));
    EXPECT_EQ(compiler_complaints, 0);
    std::string first;
    try {
        programs.Use("");
    } catch (const std::runtime_error& error) {
        first = error.what();
    }
    EXPECT_NE(first.find("does not compile"), std::string::npos) << first;
    // The baseline: three more attempts must leave the counter exactly here.
    const int complaints = compiler_complaints;
    EXPECT_GT(complaints, 0); // the driver did try it

    for (int again = 0; again < 3; ++again) {
        try {
            programs.Use("");
            ADD_FAILURE() << "a broken variant was put in use";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), first);
        }
    }
    EXPECT_EQ(compiler_complaints, complaints);
    // A failed variant must not spoil the working one of the same set.
    EXPECT_NO_THROW(programs.Use("FINE "));
    glDebugMessageCallback(nullptr, nullptr);
}

} // namespace
} // namespace sidestreet::gl
