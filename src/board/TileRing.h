// The ring round a tile: where the keyboard's cursor stands and which stack a tap has picked. A
// flat square frame (a bright band between two dark rims, so it shows on every room colour, tile
// and stack) drawn as any mesh of the scene, lying level round the top of the tile's stack (an
// open suitcase's rim, the floor of an emptied tile): there the stack in its own cell never hides
// it, and it rises as the stack grows. The bright band is white for the cursor and gold for a
// picked stack, whose flip waits for its direction. One object each, made when first shown.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/Mesh.h"

class GameManager;
class TouchArea;

class TileRing {
 public:
  enum class Look {
    Cursor,  // where the keyboard's cursor stands
    Picked,  // a stack picked to flip, waiting for its direction
  };
  // The frame's bands, as distances from the cell's middle along x and z, world units (a cell is
  // 1 across, its tile 0.97, a suitcase 0.94, an item at most 0.9): round the stack's top edge and
  // a little over the neighbours' cells, wide enough to read at a glance.
  static constexpr float kInner = 0.45f;
  static constexpr float kBrightFrom = 0.47f;
  static constexpr float kBrightTo = 0.53f;
  static constexpr float kOuter = 0.555f;
  // Above the stack's top, world units: enough to stay in front of it in the depth buffer.
  static constexpr float kLift = 0.01f;

  // The height of the top of `tile`'s stack above its floor, world units: its thickness, at least
  // an open suitcase's rim; 0 for an emptied tile.
  static float TopOf(const TouchArea& tile);

  // The ring's object, a root object of the scene, is named `name`.
  explicit TileRing(std::string name) : name_(std::move(name)) {}
  TileRing(const TileRing&) = delete;
  TileRing& operator=(const TileRing&) = delete;
  ~TileRing();

  // The ring round the top of `tile`'s stack in `look`; nothing changes when it is shown so already.
  void Show(const TouchArea& tile, Look look);
  // The ring round the tile at `cell` of the level `board` plays, in `look`; hidden when there is
  // no such tile (a cell of −1, no board).
  void ShowAt(const GameManager* board, int cell, Look look);
  void Hide();
  bool shown() const;

 private:
  std::string name_;
  engine::Ref<engine::GameObject> object_;
  std::shared_ptr<engine::Mesh> mesh_;
  Look look_ = Look::Cursor;
};
