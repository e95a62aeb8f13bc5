// Swells a mesh by a number of pixels.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;

uniform float width;

void main() {
    // Drawn a little nearer than it is, or the ground would cut into the line.
    vec3 point = mix(position, eye.xyz, 0.03);
    gl_Position = viewProjection * vec4(point, 1.0);
    vec4 along = viewProjection * vec4(normal, 0.0);
    vec2 outward = (along.xy * gl_Position.w - gl_Position.xy * along.w) / pixelSize.xy;
    outward *= inversesqrt(max(dot(outward, outward), 1e-20));
    gl_Position.xy += outward * pixelSize.xy * width * gl_Position.w;
}
