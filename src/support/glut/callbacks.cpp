#include "support/glut/callbacks.h"

#include <GL/glut.h>

namespace support {

GlutCallbacks glutCallbacks;

}  // namespace support

using support::glutCallbacks;

extern "C" {

void glutDisplayFunc(void (*display)()) { glutCallbacks.display = display; }
void glutReshapeFunc(void (*reshape)(int, int)) { glutCallbacks.reshape = reshape; }
void glutKeyboardFunc(void (*keyboard)(unsigned char, int, int)) { glutCallbacks.keyboard = keyboard; }
void glutSpecialFunc(void (*special)(int, int, int)) { glutCallbacks.special = special; }
void glutMouseFunc(void (*mouse)(int, int, int, int)) { glutCallbacks.mouse = mouse; }
void glutMotionFunc(void (*motion)(int, int)) { glutCallbacks.motion = motion; }
void glutIdleFunc(void (*idle)()) { glutCallbacks.idle = idle; }

}  // extern "C"
