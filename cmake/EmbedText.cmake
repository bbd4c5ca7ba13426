# Writes OUTPUT, a C++ source defining `std::string_view FUNCTION()` that returns the bytes of INPUT,
# so that a text file of the game's content is compiled into the program.
# Use: cmake -DINPUT=file -DOUTPUT=file.cpp -DFUNCTION=Name -DHEADER=header.h -P EmbedText.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n  " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${name} by cmake/EmbedText.cmake; edit the text file, not this one.
#include \"${HEADER}\"

namespace {
constexpr unsigned char kBytes[${size} + 1] = {
  ${bytes}0};
}  // namespace

std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(kBytes), ${size}}; }
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
