uniform sampler2D picture;

in vec4 paint;
in vec2 spriteUv;

out vec4 result;

void main() {
    result = paint * texture(picture, spriteUv);
}
