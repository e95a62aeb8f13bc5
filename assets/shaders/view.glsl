// Comes before every shader. Colours stay in sRGB throughout: light is summed linearly and then
// applied through a square root, so that no pixel pays for a conversion.
precision highp float;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 toShadowMap;       // From the world to the scenery's shadow map.
    vec4 toNearShadowMap;   // From there to the map of what moves: scale in xy, offset in zw.
    vec4 eye;               // w: seconds.
    vec4 toSun;             // w: how far off its surface a point looks for shadow.
    vec4 sunLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenithColor;
    vec4 horizonColor;
    vec4 fog;               // Start, gain per metre, limit.
    vec4 vignette;          // Colour and intensity.
    vec4 pixelSize;         // In clip space.
    vec4 nearFade;          // Nearer to the eye than x nothing shows; beyond y all of it does.
};

vec3 Vignetted(vec3 color, vec2 pixel) {
    vec2 fromCentre = pixel * pixelSize.xy - 1.0;
    float far = dot(fromCentre, fromCentre);
    return mix(color, vignette.rgb, min(vignette.a * far * (0.3 + 0.35 * far), 1.0));
}

