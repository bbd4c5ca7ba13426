# The project's warning set, applied to every target of our own through flipcase_warnings.
add_library(flipcase_warnings INTERFACE)
target_compile_options(flipcase_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual)
if(FLIPCASE_WERROR)
  target_compile_options(flipcase_warnings INTERFACE -Werror)
endif()

if(FLIPCASE_SANITIZE)
  # Halt on the first report so that a sanitizer finding fails the test that caused it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
