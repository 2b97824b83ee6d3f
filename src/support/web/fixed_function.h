// The fixed-function state the browser build keeps on the CPU side, for the
// renderer and the text to read. Plain types only, so that files that talk to
// WebGL can include it beside its own header. Internal to the web room.
#pragma once

namespace support::web {

constexpr int lightCount = 2;
constexpr int modelviewStackDepth = 32;
constexpr int projectionStackDepth = 4;

struct Light {
    float position[4];  // in eye coordinates, as transformed when it was set
    float ambient[4];
    float diffuse[4];
    float specular[4];
    bool enabled;
};

struct Material {
    float ambient[4];
    float diffuse[4];
    float specular[4];
    float shininess;
};

// Every group that the renderer uploads carries a revision, raised by each
// change, so that it sends only what changed since its last draw.
struct FixedFunction {
    float modelview[modelviewStackDepth][16];  // column-major, as GL's
    int modelviewTop;
    float projection[projectionStackDepth][16];
    int projectionTop;
    bool projectionMode;  // the current matrix is the projection's
    unsigned projectionRevision;

    Light lights[lightCount];
    float sceneAmbient[4];
    bool lighting;
    unsigned lightingRevision;

    Material material;
    unsigned materialRevision;

    bool depthTest;
    bool cullFace;
    float clearColor[4];
    int viewport[4];
};

const FixedFunction& fixedFunction();
const float* currentModelview();
const float* currentProjection();

// Back to GL's initial state, for the first context.
void resetFixedFunction(int width, int height);

}  // namespace support::web
