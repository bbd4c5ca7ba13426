# The web build's libraries (emscripten). Its toolchain finds only what lies in its own sysroot,
# and adding the system's include folder would put the host's libc headers before emscripten's:
# the header-only libraries from Debian come in through a folder of links to just their headers.
# WebGL 2, OpenAL and the page's events are emscripten's own, taken as link flags by the targets
# that need them. There is no SQLite: progress lives in the browser's storage.
set(FLIPCASE_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${FLIPCASE_WEB_HEADERS})
foreach(folder glm nlohmann CLI stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing; install the header-only libraries (scripts/setup)")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${FLIPCASE_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()

foreach(library glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${library} INTERFACE IMPORTED)
  target_include_directories(${library} SYSTEM INTERFACE ${FLIPCASE_WEB_HEADERS})
endforeach()
set(STB_INCLUDE_DIR ${FLIPCASE_WEB_HEADERS}/stb)

# The font the interface is drawn with, cut down at build time to the glyphs the game draws.
set(FLIPCASE_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "The interface font (DejaVu Sans)")
if(NOT EXISTS ${FLIPCASE_FONT_FILE})
  message(FATAL_ERROR "The interface font ${FLIPCASE_FONT_FILE} is missing; install fonts-dejavu-core (scripts/setup)")
endif()

# Exceptions as WebAssembly's own (the script's and the tables' errors are caught); every object
# and the link must agree.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
