// Variants: WATER, PICTURE, CUT (dissolve and fill), SOFT_SHADOWS.
uniform highp sampler2DShadow sceneryShadows;
uniform highp sampler2DShadow nearShadows;
uniform sampler2D picture;
uniform vec4 dissolve;      // The origin, and how far from it the surface has gone.
uniform vec4 dissolveEdge;  // The colour, and the distance that counts as 1.
uniform float fillHeight;
uniform float density;      // The share of the surface drawn.

in vec4 shade;
in vec3 sunshine;
in vec4 shadowPointAndFog;
in vec2 surfaceUv;
in vec3 worldPosition;

out vec4 result;

float Unshadowed(highp sampler2DShadow map, vec3 point) {
#ifdef SOFT_SHADOWS
    vec2 texel = 1.0 / vec2(textureSize(map, 0));
    return 0.25 * (texture(map, point + vec3(texel * vec2(-0.9, 0.4), 0.0)) +
                   texture(map, point + vec3(texel * vec2(0.4, 0.9), 0.0)) +
                   texture(map, point + vec3(texel * vec2(0.9, -0.4), 0.0)) +
                   texture(map, point + vec3(texel * vec2(-0.4, -0.9), 0.0)));
#else
    return texture(map, point);
#endif
}

// Thins out, in a fine even pattern, what comes so near the eye that it would fill the view: a
// flower or a face that the camera passes through; and all of a surface that is drawn thinned.
void FadeNearTheEye(vec3 point, vec2 pixel) {
    float shown = min(smoothstep(nearFade.x, nearFade.y, distance(point, eye.xyz)), density);
    if (shown >= 1.0) return;
    // A 4 by 4 ordered pattern, so that half of it shown is every other pixel.
    ivec2 cell = ivec2(pixel) & 3;
    int bayer[16] = int[16](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);
    if (shown * 16.0 <= float(bayer[cell.y * 4 + cell.x]) + 0.5) discard;
}

// About -1..1, in blobs about one unit across.
float Blobs(vec3 point) {
    vec3 waves = sin(point * 3.1 + 1.4 * sin(point.yzx * 2.3 + point.zxy * 1.7));
    return (waves.x + waves.y + waves.z) / 3.0;
}

void main() {
    FadeNearTheEye(worldPosition, gl_FragCoord.xy);
    vec3 point = shadowPointAndFog.xyz;
    vec3 nearPoint = vec3(point.xy * toNearShadowMap.xy + toNearShadowMap.zw, point.z);
    float sun = min(Unshadowed(sceneryShadows, point), Unshadowed(nearShadows, nearPoint));
    vec4 color = vec4(shade.rgb + sunshine * sun, shade.a);

#ifdef WATER
    float ripple = Blobs(vec3(surfaceUv * 4.0, eye.w * 0.25));
    color.rgb *= 1.0 + 0.07 * ripple;
    color = mix(color, vec4(1.0), 0.32 * smoothstep(0.075, 0.02, abs(ripple - 0.38)));
#endif
#ifdef PICTURE
    vec4 texel = texture(picture, surfaceUv);
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef CUT
    vec3 fromOrigin = (worldPosition - dissolve.xyz) / dissolveEdge.w;
    float left = length(fromOrigin) * 0.7 + 0.15 + 0.15 * Blobs(fromOrigin * 6.0) - dissolve.w;
    if (left < 0.0 || worldPosition.y > fillHeight) discard;
    // Looking into the cut, the inside stands in for a level top.
    if (!gl_FrontFacing) color.rgb = mix(color.rgb, vec3(1.0), 0.3);
    color.rgb = mix(dissolveEdge.rgb, color.rgb, smoothstep(0.025, 0.05, left));
#endif

    color.rgb = mix(color.rgb, horizonColor.rgb, clamp(shadowPointAndFog.w, 0.0, fog.z));
    result = vec4(Vignetted(color.rgb, gl_FragCoord.xy) * color.a, color.a);
}
