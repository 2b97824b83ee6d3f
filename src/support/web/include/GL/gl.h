// The fixed-function OpenGL that the game and the support layer use, and no
// more, for the browser build: src/support/web/fixed_function.cpp draws it
// with WebGL. A call or a value that is not declared here is one the browser
// build cannot draw, and so fails to compile rather than doing nothing.
#pragma once

typedef unsigned int GLenum;
typedef unsigned int GLbitfield;
typedef int GLint;
typedef int GLsizei;
typedef float GLfloat;
typedef double GLdouble;

#define GL_DEPTH_BUFFER_BIT 0x00000100
#define GL_COLOR_BUFFER_BIT 0x00004000

// Capabilities for glEnable.
#define GL_CULL_FACE 0x0B44
#define GL_LIGHTING 0x0B50
#define GL_DEPTH_TEST 0x0B71
#define GL_LIGHT0 0x4000
#define GL_LIGHT1 0x4001

#define GL_MODELVIEW 0x1700
#define GL_PROJECTION 0x1701

// Lights and materials. Materials are for front faces: back faces are
// culled and lighting is one-sided.
#define GL_FRONT 0x0404
#define GL_LIGHT_MODEL_AMBIENT 0x0B53
#define GL_AMBIENT 0x1200
#define GL_DIFFUSE 0x1201
#define GL_SPECULAR 0x1202
#define GL_POSITION 0x1203
#define GL_SHININESS 0x1601

#ifdef __cplusplus
extern "C" {
#endif

void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void glClear(GLbitfield mask);
void glEnable(GLenum capability);
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);

void glMatrixMode(GLenum mode);
void glLoadIdentity(void);
void glPushMatrix(void);
void glPopMatrix(void);
void glTranslatef(GLfloat x, GLfloat y, GLfloat z);
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void glScalef(GLfloat x, GLfloat y, GLfloat z);
void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearVal, GLdouble farVal);

void glLightfv(GLenum light, GLenum name, const GLfloat* params);
void glLightModelfv(GLenum name, const GLfloat* params);
void glMaterialfv(GLenum face, GLenum name, const GLfloat* params);
void glMateriali(GLenum face, GLenum name, GLint param);

#ifdef __cplusplus
}
#endif
