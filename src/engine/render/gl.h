#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

/// Owners of the driver's objects. Only this folder includes this file.
namespace Gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &name); }
    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};
using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Image = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// The texture unit that each sampler of the shaders reads.
enum Unit { kPicture, kSceneryShadows, kNearShadows };

bool IsSoftwareRenderer();
/// Leaves `image` bound, clamped at its edges and smoothly filtered.
void BindImage(const Image& image, Unit unit);

/// `assets/shaders/<name>.vert` and `.frag`. Throws LoadError if they do not compile.
class Program {
public:
    explicit Program(std::string_view name, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    // For the program in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(id, uniform); }

    GLuint id;
};

/// Vertices, and the triangles drawn from them. Counts its draw calls.
class Geometry {
public:
    explicit Geometry(int& drawCalls) : drawCalls(drawCalls) {}

    void Upload(std::span<const Vertex> vertices, GLenum usage = GL_STREAM_DRAW);
    void Upload(std::span<const SpriteVertex> vertices);
    void Draw(std::span<const uint32_t> indices);
    void Draw(int first, int count);

private:
    int& drawCalls;
    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
};

/// Colour, depth and stencil to draw into.
class Target {
public:
    /// Draws into a texture, which `ColorImage` gives, unless it has `samples`.
    explicit Target(glm::ivec2 size, int samples = 0);

    glm::ivec2 Size() const { return size; }
    GLuint Id() const { return framebuffer; }
    const Image& ColorImage() const { return colorImage; }
    /// 0 is the window.
    void CopyTo(GLuint destination) const;

private:
    glm::ivec2 size;
    Framebuffer framebuffer;
    Image colorImage;
    Renderbuffer colorSamples;
    Renderbuffer depthAndStencil;
};

}  // namespace Gl
