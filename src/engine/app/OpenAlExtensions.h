// The OpenAL Soft extensions the sound output asks for at run time (pausing the device, the
// loopback device of the tests). OpenAL Soft's header declares them; emscripten's OpenAL ships
// none, so their types and values, as the extensions define them, are declared here instead.
// Whether a library has them is still asked at run time (alcIsExtensionPresent).
#pragma once

#include <al.h>
#include <alc.h>

#if __has_include(<alext.h>)
#include <alext.h>
#else
#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_SHORT_SOFT 0x1402
#define ALC_MONO_SOFT 0x1500
using LPALCLOOPBACKOPENDEVICESOFT = ALCdevice* (*)(const ALCchar*);
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
using LPALCDEVICEPAUSESOFT = void (*)(ALCdevice*);
using LPALCDEVICERESUMESOFT = void (*)(ALCdevice*);
#endif
