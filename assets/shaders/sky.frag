in vec3 direction;

out vec4 result;

void main() {
    float haze = 1.0 - clamp(normalize(direction).y * 1.7, 0.0, 1.0);
    vec3 color = mix(zenithColor.rgb, horizonColor.rgb, haze * haze);
    result = vec4(Vignetted(color, gl_FragCoord.xy), 1.0);
}
