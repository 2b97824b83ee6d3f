// freeglut's header, as the support layer shared with Linux includes it: on
// Windows, our GLUT.
#pragma once

#include <GL/glut.h>
