/*
 * Wraps the OpenGL ES calls for compiling shaders, uploading and drawing geometry, and rendering
 * into framebuffers. A Program is built from two shader files and has its samplers tied to fixed
 * texture units; a Geometry is uploaded first and then drawn, by index or by range; a Target is
 * drawn into and then copied elsewhere. They all work through the context's current bindings,
 * which these functions change and do not restore, so the order of calls matters.
 */
#include "engine/render/gl.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/files.h"

namespace Gl {
namespace {

// These are the attribute locations, 0 to 3, so the vertex shaders must place their inputs at the
// same numbers.
enum Attribute { kPosition, kNormal, kColor, kUv };

void Attach(GLuint program, GLenum kind, const std::string& file, std::string_view defines) {
    const std::string source =
        fmt::format("#version 300 es\n{}{}#line 1\n{}", defines,
                    Files::ReadAsset("shaders/view.glsl"), Files::ReadAsset(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char problem[512] = "";
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    glAttachShader(program, shader);
    // The driver only marks it for deletion while it is attached, so it lasts as long as the
    // program needs it.
    glDeleteShader(shader);
    if (!compiled) throw LoadError(fmt::format("{}: {}", file, problem));
}

template <class V>
void Point(Attribute attribute, int width, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so that a colour of 255 reaches the shader as 1.0; floats pass as they
    // are.
    glVertexAttribPointer(attribute, width, type, type == GL_UNSIGNED_BYTE, sizeof(V),
                          reinterpret_cast<const void*>(offset));
}

template <class V>
void UploadVertices(GLuint layout, GLuint buffer, std::span<const V> vertices, GLenum usage) {
    // The vertex array records the attribute pointers, and each pointer takes the buffer bound at
    // that moment, so both are bound before Point is called.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    Point<V>(kPosition, 3, GL_FLOAT, offsetof(V, position));
    Point<V>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(V, color));
    Point<V>(kUv, 2, GL_FLOAT, offsetof(V, uv));
}

}  // namespace

bool IsSoftwareRenderer() {
    // Needs a current context, without which there is no name to read.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void BindImage(const Image& image, Unit unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, image);
    // The default filter expects mipmaps, and an image with a single level would count as
    // incomplete and read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(std::string_view name, std::string_view defines) : id(glCreateProgram()) {
    const std::string stem = fmt::format("shaders/{}", name);
    Attach(id, GL_VERTEX_SHADER, stem + ".vert", defines);
    Attach(id, GL_FRAGMENT_SHADER, stem + ".frag", defines);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char problem[512] = "";
        glGetProgramInfoLog(id, sizeof problem, nullptr, problem);
        throw LoadError(fmt::format("{}: {}", stem, problem));
    }
    // glUniform calls act on the program in use, so it is made current before its samplers get
    // their units. These stay with the program and need setting only once.
    Use();
    glUniform1i(Find("picture"), kPicture);
    glUniform1i(Find("sceneryShadows"), kSceneryShadows);
    glUniform1i(Find("nearShadows"), kNearShadows);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Find(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(Find(uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(Find(uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Geometry::Upload(std::span<const Vertex> vertices, GLenum usage) {
    UploadVertices(layout, vertexBuffer, vertices, usage);
    // Relies on the layout and buffer that UploadVertices leaves bound. Sprites have no normal and
    // skip this.
    Point<Vertex>(kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
}

void Geometry::Upload(std::span<const SpriteVertex> vertices) {
    UploadVertices(layout, vertexBuffer, vertices, GL_STREAM_DRAW);
}

void Geometry::Draw(std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    glBindVertexArray(layout);
    // The index buffer's binding belongs to the vertex array, so the layout is bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    // With an index buffer bound the last argument is an offset into it, here its start.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

void Geometry::Draw(int first, int count) {
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, first, count);
    ++drawCalls;
}

Target::Target(glm::ivec2 size, int samples) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    // With samples the colour goes to a renderbuffer, and `colorImage` gets no storage: the
    // picture can then be had only through CopyTo.
    if (samples > 0) {
        attach(colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        return;
    }
    BindImage(colorImage, kPicture);
    // The storage is immutable, so another size takes another Target.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorImage, 0);
}

void Target::CopyTo(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Copying from a multisampled target also resolves its samples, for which OpenGL ES wants both
    // rectangles to be the same, hence no scaling.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Gl
