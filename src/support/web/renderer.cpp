#include "support/web/renderer.h"

#include <webgl/webgl1.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "support/platform.h"
#include "support/web/fixed_function.h"
#include "support/web/matrix.h"

namespace support::web {

namespace {

// Lit per vertex, as fixed-function GL does: the scene's ambient and each
// light's ambient, diffuse and specular parts, with the viewer local (the
// half vector toward the eye, not along z) and normals made unit length.
// A draw's data: the modelview's three rows, the normal matrix's (the first
// carrying the shininess), then its material as lit by the lights (ambient
// and alpha, then each light's diffuse and specular). Every index is a
// constant and every light written out: a software WebGL runs this for each
// vertex on the CPU, and pays for indexing by a variable on every one.
// It runs vertices side by side, so a branch costs both its ways and their
// masks: none here. A light's direction is position - eye * w made unit,
// for directional and positional lights alike, and n.h comes from n.l, n.v
// and l.v (|l + v|^2 = 2 + 2 l.v) without a half vector made unit.
const char* vertexShader = R"(
attribute vec3 position;
attribute vec3 normal;
uniform mat4 projection;
uniform vec4 draw[11];
uniform vec4 lightPosition[2];
uniform float lighting;
varying vec4 color;

vec3 light(vec3 n, vec3 eye, vec3 v, float nv, vec4 position, vec3 diffuse, vec3 specular, float shininess) {
    vec3 d = position.xyz - eye * position.w;
    float unit = inversesqrt(dot(d, d));
    float nl = dot(n, d) * unit;
    float nh = (nl + nv) * inversesqrt(max(2.0 + 2.0 * unit * dot(d, v), 1e-12));
    // GL takes 0 to the power 0 as 1; GLSL leaves pow(0, 0) undefined.
    float highlight = min(nl, nh) > 0.0 ? pow(max(nh, 1e-6), shininess) : 0.0;
    return max(nl, 0.0) * diffuse + highlight * specular;
}

void main() {
    vec4 p = vec4(position, 1.0);
    vec3 eye = vec3(dot(draw[0], p), dot(draw[1], p), dot(draw[2], p));
    gl_Position = projection * vec4(eye, 1.0);
    vec3 n = normalize(vec3(dot(draw[3].xyz, normal), dot(draw[4].xyz, normal), dot(draw[5].xyz, normal)));
    vec3 v = -normalize(eye);
    float shininess = draw[3].w;
    float nv = dot(n, v);
    vec3 sum = draw[6].rgb;
    sum += light(n, eye, v, nv, lightPosition[0], draw[7].rgb, draw[8].rgb, shininess);
    sum += light(n, eye, v, nv, lightPosition[1], draw[9].rgb, draw[10].rgb, shininess);
    color = lighting == 0.0 ? vec4(1.0) : vec4(clamp(sum, 0.0, 1.0), draw[6].a);
}
)";

const char* fragmentShader = R"(
precision mediump float;
varying vec4 color;

void main() {
    gl_FragColor = color;
}
)";

constexpr GLuint positionAttribute = 0;
constexpr GLuint normalAttribute = 1;
constexpr int floatsPerVertex = 6;
constexpr int transformVectors = 6;
constexpr int materialVectors = 1 + 2 * lightCount;
constexpr int drawVectors = transformVectors + materialVectors;

// Where a shape's indices start in the index buffer, its facing orders
// following them.
struct Shape {
    std::uint32_t id;
    int firstIndex;
    int indexCount;
    int firstFacing;
};

// What the context holds, so that each draw sends only what changed.
struct Sent {
    unsigned projectionRevision;
    unsigned lightingRevision;
    bool depthTest;
    bool cullFace;
    float clearColor[4];
    int viewport[4];
};

struct Renderer {
    bool ready = false;
    GLuint program = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLint projection = -1, draw = -1, lighting = -1;
    GLint lightPosition = -1;
    Sent sent{};

    // Every shape drawn so far, kept here so that a new context gets them all.
    std::vector<float> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Shape> shapes;
    bool buffersStale = false;

    // The draw data's material part, as last lit, and of which revisions.
    float material[materialVectors][4]{};
    unsigned materialRevision = ~0u;
    unsigned materialLightingRevision = ~0u;
};

Renderer renderer;

GLuint compile(GLenum type, const char* source) {
    const GLuint shader = emscripten_glCreateShader(type);
    emscripten_glShaderSource(shader, 1, &source, nullptr);
    emscripten_glCompileShader(shader);
    GLint compiled = 0;
    emscripten_glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[512] = {};
        emscripten_glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "saucers: a shader did not compile: %s\n", log);
    }
    return shader;
}

bool makeProgram() {
    Renderer& r = renderer;
    r.program = emscripten_glCreateProgram();
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentShader);
    emscripten_glAttachShader(r.program, vertex);
    emscripten_glAttachShader(r.program, fragment);
    emscripten_glBindAttribLocation(r.program, positionAttribute, "position");
    emscripten_glBindAttribLocation(r.program, normalAttribute, "normal");
    emscripten_glLinkProgram(r.program);
    emscripten_glDeleteShader(vertex);
    emscripten_glDeleteShader(fragment);
    GLint linked = 0;
    emscripten_glGetProgramiv(r.program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::fprintf(stderr, "saucers: the drawing program did not link\n");
        return false;
    }
    emscripten_glUseProgram(r.program);
    r.projection = emscripten_glGetUniformLocation(r.program, "projection");
    r.draw = emscripten_glGetUniformLocation(r.program, "draw");
    r.lighting = emscripten_glGetUniformLocation(r.program, "lighting");
    r.lightPosition = emscripten_glGetUniformLocation(r.program, "lightPosition");
    return true;
}

void makeBuffers() {
    Renderer& r = renderer;
    emscripten_glGenBuffers(1, &r.vertexBuffer);
    emscripten_glGenBuffers(1, &r.indexBuffer);
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, r.vertexBuffer);
    emscripten_glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r.indexBuffer);
    const GLsizei stride = floatsPerVertex * sizeof(float);
    emscripten_glEnableVertexAttribArray(positionAttribute);
    emscripten_glEnableVertexAttribArray(normalAttribute);
    emscripten_glVertexAttribPointer(positionAttribute, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    emscripten_glVertexAttribPointer(normalAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<const void*>(3 * sizeof(float)));
    r.buffersStale = !r.shapes.empty();
}

void uploadShapes() {
    Renderer& r = renderer;
    emscripten_glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(r.vertices.size() * sizeof(float)),
                            r.vertices.data(), GL_STATIC_DRAW);
    emscripten_glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                            static_cast<GLsizeiptr>(r.indices.size() * sizeof(std::uint16_t)), r.indices.data(),
                            GL_STATIC_DRAW);
    r.buffersStale = false;
}

// Shapes share one pair of buffers, so a draw binds nothing. Indices stay
// 16-bit, so all of them together stay under 65,536 vertices.
const Shape* shapeFor(const Mesh& mesh) {
    Renderer& r = renderer;
    for (const Shape& shape : r.shapes) {
        if (shape.id == mesh.id) {
            return &shape;
        }
    }
    const std::size_t base = r.vertices.size() / floatsPerVertex;
    const std::size_t count = mesh.positions.size() / 3;
    if (mesh.id == 0 || base + count > 65536) {
        return nullptr;
    }
    for (std::size_t i = 0; i < count; ++i) {
        r.vertices.insert(r.vertices.end(), &mesh.positions[3 * i], &mesh.positions[3 * i] + 3);
        r.vertices.insert(r.vertices.end(), &mesh.normals[3 * i], &mesh.normals[3 * i] + 3);
    }
    const int first = static_cast<int>(r.indices.size());
    const int indexCount = static_cast<int>(mesh.indices.size());
    const Shape shape{mesh.id, first, indexCount, first + indexCount};
    for (const std::uint16_t index : mesh.indices) {
        r.indices.push_back(static_cast<std::uint16_t>(base + index));
    }
    for (const std::uint16_t index : mesh.facingIndices) {
        r.indices.push_back(static_cast<std::uint16_t>(base + index));
    }
    r.shapes.push_back(shape);
    r.buffersStale = true;
    return &r.shapes.back();
}

void setCapability(GLenum capability, bool on, bool& sent) {
    if (on == sent) {
        return;
    }
    if (on) {
        emscripten_glEnable(capability);
    } else {
        emscripten_glDisable(capability);
    }
    sent = on;
}

void sendViewport(const FixedFunction& state) {
    int* sent = renderer.sent.viewport;
    if (std::memcmp(sent, state.viewport, sizeof state.viewport) != 0) {
        emscripten_glViewport(state.viewport[0], state.viewport[1], state.viewport[2], state.viewport[3]);
        std::memcpy(sent, state.viewport, sizeof state.viewport);
    }
}

void sendProjection(const FixedFunction& state) {
    if (renderer.sent.projectionRevision != state.projectionRevision) {
        emscripten_glUniformMatrix4fv(renderer.projection, 1, GL_FALSE, currentProjection());
        renderer.sent.projectionRevision = state.projectionRevision;
    }
}

// The lights' colours go with each draw's material (litMaterial).
void sendLighting(const FixedFunction& state) {
    Renderer& r = renderer;
    if (r.sent.lightingRevision == state.lightingRevision) {
        return;
    }
    float positions[lightCount][4];
    for (int i = 0; i < lightCount; ++i) {
        std::memcpy(positions[i], state.lights[i].position, sizeof positions[i]);
    }
    emscripten_glUniform4fv(r.lightPosition, lightCount, &positions[0][0]);
    emscripten_glUniform1f(r.lighting, state.lighting ? 1.0f : 0.0f);
    r.sent.lightingRevision = state.lightingRevision;
}

// What lighting makes of the material: its ambient part under the scene's
// and every light's ambient light, alpha from its diffuse colour, then for
// each light its diffuse and specular colours times the light's. A disabled
// light gives nothing. Kept until the material or the lights change.
const float (&litMaterial(const FixedFunction& state))[materialVectors][4] {
    Renderer& r = renderer;
    float (&vectors)[materialVectors][4] = r.material;
    if (r.materialRevision == state.materialRevision && r.materialLightingRevision == state.lightingRevision) {
        return vectors;
    }
    r.materialRevision = state.materialRevision;
    r.materialLightingRevision = state.lightingRevision;
    const Material& m = state.material;
    for (int c = 0; c < 3; ++c) {
        float ambient = state.sceneAmbient[c];
        for (const Light& light : state.lights) {
            ambient += light.enabled ? light.ambient[c] : 0.0f;
        }
        vectors[0][c] = m.ambient[c] * ambient;
    }
    vectors[0][3] = m.diffuse[3];
    for (int i = 0; i < lightCount; ++i) {
        const Light& light = state.lights[i];
        const float on = light.enabled ? 1.0f : 0.0f;
        for (int c = 0; c < 3; ++c) {
            vectors[1 + 2 * i][c] = m.diffuse[c] * light.diffuse[c] * on;
            vectors[2 + 2 * i][c] = m.specular[c] * light.specular[c] * on;
        }
    }
    return vectors;
}

void sendDraw(const FixedFunction& state) {
    const float* m = currentModelview();
    float normal[3][3];
    normalMatrix(m, normal);
    float vectors[drawVectors][4];
    for (int row = 0; row < 3; ++row) {
        vectors[row][0] = m[row];
        vectors[row][1] = m[4 + row];
        vectors[row][2] = m[8 + row];
        vectors[row][3] = m[12 + row];
        vectors[3 + row][0] = normal[row][0];
        vectors[3 + row][1] = normal[row][1];
        vectors[3 + row][2] = normal[row][2];
        vectors[3 + row][3] = 0.0f;
    }
    vectors[3][3] = state.material.shininess;
    std::memcpy(vectors[transformVectors], litMaterial(state), sizeof(float) * materialVectors * 4);
    emscripten_glUniform4fv(renderer.draw, drawVectors, &vectors[0][0]);
}

}  // namespace

bool startRenderer() {
    Renderer& r = renderer;
    r.sent = Sent{};
    // Nothing sent yet: revisions that no state has.
    r.sent.projectionRevision = ~0u;
    r.sent.lightingRevision = ~0u;
    if (!makeProgram()) {
        return false;
    }
    makeBuffers();
    r.ready = true;
    return true;
}

// Deleting on a lost context changes nothing in WebGL, but it takes the
// objects out of Emscripten's tables, which would otherwise keep those of
// every lost context.
void loseRenderer() {
    Renderer& r = renderer;
    r.ready = false;
    emscripten_glDeleteProgram(r.program);
    const GLuint buffers[] = {r.vertexBuffer, r.indexBuffer};
    emscripten_glDeleteBuffers(2, buffers);
    r.program = r.vertexBuffer = r.indexBuffer = 0;
}

int maxDrawingBufferSide() {
    GLint viewport[2] = {};
    GLint renderbuffer = 0;
    emscripten_glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    emscripten_glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    return std::min({viewport[0], viewport[1], renderbuffer});
}

void clearFrame(bool color, bool depth) {
    Renderer& r = renderer;
    if (!r.ready) {
        return;
    }
    const FixedFunction& state = fixedFunction();
    if (std::memcmp(r.sent.clearColor, state.clearColor, sizeof state.clearColor) != 0) {
        emscripten_glClearColor(state.clearColor[0], state.clearColor[1], state.clearColor[2], state.clearColor[3]);
        std::memcpy(r.sent.clearColor, state.clearColor, sizeof state.clearColor);
    }
    sendViewport(state);
    const GLbitfield mask = (color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0);
    if (mask) {
        emscripten_glClear(mask);
    }
}

}  // namespace support::web

namespace support {

void drawMesh(const Mesh& mesh, MeshPart part) {
    using namespace web;
    Renderer& r = renderer;
    if (!r.ready) {
        return;
    }
    const Shape* shape = shapeFor(mesh);
    if (!shape) {
        return;
    }
    int first = shape->firstIndex;
    int count = shape->indexCount;
    if (part.order >= 0) {
        first = shape->firstFacing + part.order * shape->indexCount;
        count = 3 * part.triangles;
    }
    if (count == 0) {
        return;
    }
    if (r.buffersStale) {
        uploadShapes();
    }
    const FixedFunction& state = fixedFunction();
    setCapability(GL_DEPTH_TEST, state.depthTest, r.sent.depthTest);
    setCapability(GL_CULL_FACE, state.cullFace, r.sent.cullFace);
    sendViewport(state);
    sendProjection(state);
    sendLighting(state);
    sendDraw(state);
    emscripten_glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                              reinterpret_cast<const void*>(first * sizeof(std::uint16_t)));
}

// The page's GL has no blending, no depth function or mask, and no cull
// mode or front face of its own.
bool currentDrawPlace(DrawPlace& place) {
    using namespace web;
    std::memcpy(place.modelview, currentModelview(), sizeof place.modelview);
    std::memcpy(place.projection, currentProjection(), sizeof place.projection);
    place.hides = fixedFunction().depthTest;
    place.cullsBack = fixedFunction().cullFace;
    return true;
}

}  // namespace support
