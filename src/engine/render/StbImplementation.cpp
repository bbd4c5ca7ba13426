// The implementations of the header-only stb libraries that the renderer, the screenshots, their
// checks and the tools that write pictures use, compiled once, without the project's warning set
// (the code is not ours).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
