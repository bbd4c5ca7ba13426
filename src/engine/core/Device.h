// What the game may read of the device it runs on. The backend fills it in (the headless backend
// takes it as settings; the desktop one keeps the screen size up to date with the window).
#pragma once

namespace engine {

enum class DeviceKind { Handheld, Desktop };

struct DeviceInfo {
  int screenWidth = 1080;        // pixels
  int screenHeight = 1920;       // pixels
  int graphicsMemoryMB = 2048;   // megabytes
  DeviceKind kind = DeviceKind::Handheld;
};

}  // namespace engine
