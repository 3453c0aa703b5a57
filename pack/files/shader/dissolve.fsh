// Burns a sprite away: where the map is darker than the threshold nothing is drawn, and the edge glows in _Color.
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D _DissolveMap;
uniform float _DissolveThreshold;
uniform vec4 _Color;

const float EDGE_WIDTH = 0.08;

void main() {
    vec4 base = texture2D(u_texture, v_texCoord) * v_color;
    float left = texture2D(_DissolveMap, v_texCoord).r - _DissolveThreshold;
    if (left < 0.0) {
        discard;
    }
    float edge = _DissolveThreshold > 0.0 ? 1.0 - smoothstep(0.0, EDGE_WIDTH, left) : 0.0;
    gl_FragColor = vec4(mix(base.rgb, _Color.rgb * base.a, edge * _Color.a), base.a);
}
