// Lights each vertex twice, in the shade and in the sun; a pixel only has to choose between them.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform vec4 tint;
uniform vec4 emission;  // w: 1 to ignore the light.
uniform vec4 rim;       // w: 1 to ignore the vertex colours.
uniform vec2 uvOffset;

out vec4 shade;
out vec3 sunshine;
out vec4 shadowPointAndFog;
out vec2 surfaceUv;
out vec3 worldPosition;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vec3 facing = normal * inversesqrt(max(dot(normal, normal), 1e-30));
    vec4 paint = mix(color, vec4(1.0), rim.w) * tint;

    float edgeOn = 1.0 - abs(dot(facing, normalize(eye.xyz - position)));
    edgeOn *= edgeOn;
    float toward = dot(facing, toSun.xyz);
    // The sky's sheen on grazing surfaces rounds off shapes, but would bleach the far ground.
    float sheen = 0.22 * edgeOn * (1.0 - abs(facing.y));
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5);
    ambient *= 1.0 + sheen + 0.16 * min(toward, 0.0);
    // Eased, so that a wall is nearly as bright as the ground.
    float sunlit = max(toward, 0.0) * (2.0 - toward);
    vec3 inShade = mix(sqrt(ambient), vec3(1.0), emission.w);
    vec3 inSun = mix(sqrt(ambient + sunLight.rgb * sunlit), vec3(1.0), emission.w);

    vec3 glow = rim.rgb * edgeOn * 2.0;
    shade = vec4(paint.rgb * inShade + emission.rgb + glow,
                 min(paint.a + max(glow.r, max(glow.g, glow.b)), 1.0));
    sunshine = paint.rgb * (inSun - inShade);
    shadowPointAndFog = vec4((toShadowMap * vec4(position + facing * toSun.w, 1.0)).xyz,
                             (gl_Position.w - fog.x) * fog.y);
    surfaceUv = uv + uvOffset;
    worldPosition = position;
}
