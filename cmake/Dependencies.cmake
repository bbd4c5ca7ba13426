# Every library comes from the system's packages (scripts/setup installs them); nothing is
# downloaded at build time.
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
# The header-only stb libraries: PNG files and fonts for the tools in every build, and for the
# desktop program's renderer and screenshots.
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)

if(FLIPCASE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(FLIPCASE_BENCH)
  find_package(benchmark REQUIRED)
endif()

if(FLIPCASE_DESKTOP)
  # The desktop program: GLFW for the window and input, OpenGL ES 3 (through libglvnd), OpenAL Soft.
  find_package(glfw3 3.3 REQUIRED)
  find_package(OpenAL REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
  # The font the interface is drawn with, read at run time.
  set(FLIPCASE_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "The interface font (DejaVu Sans)")
  if(NOT EXISTS ${FLIPCASE_FONT_FILE})
    message(FATAL_ERROR "The interface font ${FLIPCASE_FONT_FILE} is missing; install fonts-dejavu-core (scripts/setup)")
  endif()
endif()
