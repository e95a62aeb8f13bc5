// One triangle that covers the screen at the far plane.
uniform mat4 transform;  // From clip space to the world.

out vec3 direction;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    vec4 point = transform * gl_Position;
    direction = point.xyz / point.w - eye.xyz;
}
