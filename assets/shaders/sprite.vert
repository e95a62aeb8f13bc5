layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 transform;
uniform float coverage;  // 0 adds to what is behind, 1 covers it.

out vec4 paint;
out vec2 spriteUv;

void main() {
    gl_Position = transform * vec4(position, 1.0);
    paint = vec4(color.rgb * color.a, color.a * coverage);
    spriteUv = uv;
}
