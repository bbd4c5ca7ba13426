// The baseline the desktop program's figures are measured against: a GLFW window of the given size
// (default 540 x 960) with an OpenGL ES 3 context, cleared and presented once, then left waiting
// for events until it is closed or killed. What it costs is what any GLES program costs here (the
// window system, Mesa, LLVM); the rest of the game's figures are its own.
//   EmptyWindow [WIDTH HEIGHT]
#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  const int width = argc > 2 ? atoi(argv[1]) : 540;
  const int height = argc > 2 ? atoi(argv[2]) : 960;
  if (!glfwInit()) {
    fprintf(stderr, "EmptyWindow: no display\n");
    return 1;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  GLFWwindow* window = glfwCreateWindow(width, height, "EmptyWindow", NULL, NULL);
  if (window == NULL) {
    fprintf(stderr, "EmptyWindow: no OpenGL ES 3 context\n");
    return 1;
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glfwSwapBuffers(window);
  while (!glfwWindowShouldClose(window)) glfwWaitEvents();
  glfwTerminate();
  return 0;
}
