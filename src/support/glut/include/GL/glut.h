// Our own GLUT, for the platforms that have none: the page (web/glut.cpp
// runs it on its canvas) and Windows (windows/glut.cpp, on a Win32 window
// through WGL). It declares only what the game and the support layer call,
// so that anything else fails to compile.
#pragma once

#include <GL/gl.h>

#define GLUT_RGB 0x0000
#define GLUT_DOUBLE 0x0002
#define GLUT_DEPTH 0x0010
#define GLUT_MULTISAMPLE 0x0080

#define GLUT_LEFT_BUTTON 0
#define GLUT_MIDDLE_BUTTON 1
#define GLUT_RIGHT_BUTTON 2
#define GLUT_DOWN 0
#define GLUT_UP 1

#define GLUT_KEY_F1 1
#define GLUT_KEY_F2 2
#define GLUT_KEY_F3 3
#define GLUT_KEY_F4 4
#define GLUT_KEY_F5 5
#define GLUT_KEY_F6 6
#define GLUT_KEY_F7 7
#define GLUT_KEY_F8 8
#define GLUT_KEY_F9 9
#define GLUT_KEY_F10 10
#define GLUT_KEY_F11 11
#define GLUT_KEY_F12 12
#define GLUT_KEY_LEFT 100
#define GLUT_KEY_UP 101
#define GLUT_KEY_RIGHT 102
#define GLUT_KEY_DOWN 103
#define GLUT_KEY_PAGE_UP 104
#define GLUT_KEY_PAGE_DOWN 105
#define GLUT_KEY_HOME 106
#define GLUT_KEY_END 107
#define GLUT_KEY_INSERT 108

// glutGet's. The window's place and size are Windows' alone: the page's
// canvas is laid out by the page.
#define GLUT_WINDOW_X 100
#define GLUT_WINDOW_Y 101
#define GLUT_WINDOW_WIDTH 102
#define GLUT_WINDOW_HEIGHT 103
#define GLUT_ELAPSED_TIME 700

// The value GLUT's Windows headers give it. Windows draws it with the
// bitmaps of freeglut's font; the page draws its text as HTML, so there it
// is only a name.
#define GLUT_BITMAP_TIMES_ROMAN_24 ((void*)0x0005)

#ifdef __cplusplus
extern "C" {
#endif

void glutInit(int* argc, char** argv);

// The page's: its canvas is GLUT's window. Windows opens its window itself
// (windows/glut_window.h), placed and sized for its monitor.
void glutInitDisplayMode(unsigned int mode);
void glutInitWindowSize(int width, int height);
int glutCreateWindow(const char* title);

void glutDisplayFunc(void (*display)(void));
void glutReshapeFunc(void (*reshape)(int width, int height));
void glutKeyboardFunc(void (*keyboard)(unsigned char key, int x, int y));
void glutSpecialFunc(void (*special)(int key, int x, int y));
void glutMouseFunc(void (*mouse)(int button, int state, int x, int y));
void glutMotionFunc(void (*motion)(int x, int y));
void glutIdleFunc(void (*idle)(void));

void glutMainLoop(void);
void glutPostRedisplay(void);
void glutSwapBuffers(void);
int glutGet(GLenum what);

// Windows' alone: a timer (the end of a note over the field) and the
// bitmap font of the line and the notes, which on the page are HTML.
void glutTimerFunc(unsigned int milliseconds, void (*timer)(int value), int value);
void glutBitmapCharacter(void* font, int character);
void glutBitmapString(void* font, const unsigned char* text);
int glutBitmapLength(void* font, const unsigned char* text);
int glutBitmapHeight(void* font);

#ifdef __cplusplus
}
#endif
