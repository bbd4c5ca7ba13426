// What the move tests check on a board: the tile invariants, the agreement of the scene with the
// board's state, snapshots of every tile to compare after undoing, and swipes fed as raw input.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "board/GameManager.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"

namespace board_testing {

inline constexpr float kTolerance = 1e-4f;

inline std::string NameOf(const TouchArea& tile) { return tile.gameObject().name(); }

inline float StartingThickness(const TouchArea& tile) {
  return tile.IsSuitcase() ? TouchArea::SUITCASE_INSIDE_THICKNESS : TouchArea::AREA_THICKNESS;
}

inline bool Near(engine::Vector3 a, engine::Vector3 b, float tolerance = kTolerance) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), engine::Vector3(tolerance)));
}

// Invariants of every tile: the count and the height agree with the history, and an empty tile lies in exactly one other tile's history (a non-empty one in none).
// Also each stack lists its own object and then, per arrival, the arriving stack upside down.
inline testing::AssertionResult TileInvariantsHold(const GameManager& board) {
  for (const engine::Ref<TouchArea>& ref : board.level().touchAreaList) {
    if (!ref) return testing::AssertionFailure() << "a tile of the level is gone";
    TouchArea& tile = *ref;
    const std::string name = NameOf(tile);
    int count = 1;
    float thickness = StartingThickness(tile);
    for (const Arrival& arrival : tile.arrivalList()) {
      count += arrival.additionalCubeCount;
      thickness += arrival.additionalThickness;
    }
    if (tile.CubeCount() != count || static_cast<int>(tile.getCubeTransformList().size()) != count) {
      return testing::AssertionFailure() << name << ": count " << tile.CubeCount() << ", history " << count
                                         << ", objects " << tile.getCubeTransformList().size();
    }
    if (std::abs(tile.Thickness() - thickness) > kTolerance) {
      return testing::AssertionFailure() << name << ": thickness " << tile.Thickness() << ", history " << thickness;
    }
    std::vector<engine::Ref<engine::Transform>> expected{tile.getCubeTransformList().front()};
    for (const Arrival& arrival : tile.arrivalList()) {
      const TouchArea* source = board.TileAt(arrival.sourceCell);
      if (source == nullptr) return testing::AssertionFailure() << name << ": a source tile is gone";
      const auto arrived = source->getCubeTransformList();
      expected.insert(expected.end(), arrived.rbegin(), arrived.rend());
    }
    if (expected != tile.getCubeTransformList()) return testing::AssertionFailure() << name << ": objects out of order";
    int holders = 0;
    for (const engine::Ref<TouchArea>& other : board.level().touchAreaList) {
      for (const Arrival& arrival : other->arrivalList()) holders += arrival.sourceCell == tile.Cell() ? 1 : 0;
    }
    if (holders != (tile.IsEmpty() ? 1 : 0)) {
      return testing::AssertionFailure() << name << (tile.IsEmpty() ? " is empty" : " is not empty") << " and in "
                                         << holders << " histories";
    }
  }
  return testing::AssertionSuccess();
}

// With no flip running, every stack root hangs where the board says: a non-empty tile's under the
// tile itself (or in the car once complete), an empty tile's under the stack root that received it.
inline testing::AssertionResult SceneAgrees(const GameManager& board) {
  if (board.motion().stackUpFlipSeq.IsActive()) return testing::AssertionSuccess();
  for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
    engine::Transform* root = tile->parentTransform.Get();
    if (root == nullptr) return testing::AssertionFailure() << NameOf(*tile) << " has no stack root";
    const engine::Transform* parent = root->parent();
    if (!tile->IsEmpty()) {
      const bool packed = board.getGameComplete() && tile == board.level().finishArea;
      if (parent != &tile->transform() && !packed) {
        return testing::AssertionFailure() << NameOf(*tile) << "'s stack does not stand on it";
      }
      continue;
    }
    bool found = false;
    for (const engine::Ref<TouchArea>& other : board.level().touchAreaList) {
      const auto& arrivals = other->arrivalList();
      if (std::any_of(arrivals.begin(), arrivals.end(),
                      [&tile](const Arrival& arrival) { return arrival.sourceCell == tile->Cell(); }))
        found = parent == other->parentTransform.Get();
    }
    if (!found) {
      return testing::AssertionFailure() << NameOf(*tile)
                                         << "'s stack does not lie on the tile that received it (it hangs under "
                                         << (parent != nullptr ? parent->gameObject().name() : "nothing") << ")";
    }
  }
  return testing::AssertionSuccess();
}

// Once every animation has ended: each non-empty tile's stack stands at home, upright and at unit
// scale; each empty tile's stack lies upside down straight on top of the one that received it.
inline testing::AssertionResult AtRest(const GameManager& board) {
  const engine::Quaternion upright(1.0f, 0.0f, 0.0f, 0.0f);
  const engine::Quaternion overX = engine::AngleAxis(180.0f, engine::kRight);
  const engine::Quaternion overZ = engine::AngleAxis(180.0f, engine::kForward);
  for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
    const engine::Transform& root = *tile->parentTransform;
    if (!Near(root.localScale(), engine::Vector3(1.0f)))
      return testing::AssertionFailure() << NameOf(*tile) << " is scaled";
    if (!tile->IsEmpty()) {
      if (root.parent() != &tile->transform() || !Near(root.localPosition(), engine::Vector3(0.0f)) ||
          !engine::SameRotation(root.localRotation(), upright, kTolerance)) {
        return testing::AssertionFailure() << NameOf(*tile) << "'s stack does not stand upright at home";
      }
      continue;
    }
    const engine::Vector3 at = root.localPosition();
    const bool flipped = engine::SameRotation(root.localRotation(), overX, kTolerance) ||
                         engine::SameRotation(root.localRotation(), overZ, kTolerance);
    if (!flipped || std::abs(at.x) > kTolerance || std::abs(at.z) > kTolerance || at.y <= 0.0f) {
      return testing::AssertionFailure() << NameOf(*tile) << "'s stack does not lie upside down on top";
    }
  }
  return testing::AssertionSuccess();
}

// Everything of one tile that a move and its undo touch.
struct TileSnapshot {
  std::string name;
  bool empty = false;
  bool closed = false;
  float thickness = 0.0f;
  int count = 0;
  std::vector<const TouchArea*> sources;
  std::vector<float> addThickness;
  std::vector<int> addCount;
  std::vector<const engine::Transform*> objects;
  const engine::Transform* rootParent = nullptr;
  engine::Vector3 rootPosition{0.0f};
  engine::Quaternion rootRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Vector3 rootScale{1.0f};
};

inline std::vector<TileSnapshot> Snapshot(const GameManager& board) {
  std::vector<TileSnapshot> tiles;
  for (const engine::Ref<TouchArea>& ref : board.level().touchAreaList) {
    TouchArea& tile = *ref;
    TileSnapshot shot;
    shot.name = NameOf(tile);
    shot.empty = tile.IsEmpty();
    shot.closed = tile.IsClosed();
    shot.thickness = tile.Thickness();
    shot.count = tile.CubeCount();
    for (const Arrival& arrival : tile.arrivalList()) {
      shot.sources.push_back(board.TileAt(arrival.sourceCell));
      shot.addThickness.push_back(arrival.additionalThickness);
      shot.addCount.push_back(arrival.additionalCubeCount);
    }
    for (const engine::Ref<engine::Transform>& object : tile.getCubeTransformList())
      shot.objects.push_back(object.Get());
    const engine::Transform& root = *tile.parentTransform;
    shot.rootParent = root.parent();
    shot.rootPosition = root.localPosition();
    shot.rootRotation = root.localRotation();
    shot.rootScale = root.localScale();
    tiles.push_back(shot);
  }
  return tiles;
}

inline testing::AssertionResult SameTiles(const std::vector<TileSnapshot>& before,
                                          const std::vector<TileSnapshot>& after) {
  if (before.size() != after.size()) return testing::AssertionFailure() << "the number of tiles changed";
  for (std::size_t k = 0; k < before.size(); ++k) {
    const TileSnapshot& a = before[k];
    const TileSnapshot& b = after[k];
    std::ostringstream wrong;
    if (a.empty != b.empty) wrong << " empty";
    if (a.closed != b.closed) wrong << " closed";
    if (std::abs(a.thickness - b.thickness) > kTolerance) wrong << " thickness " << a.thickness << "→" << b.thickness;
    if (a.count != b.count) wrong << " count";
    if (a.sources != b.sources) wrong << " sources";
    if (a.addCount != b.addCount || a.addThickness.size() != b.addThickness.size()) wrong << " history";
    if (a.objects != b.objects) wrong << " objects";
    if (a.rootParent != b.rootParent) wrong << " stack parent";
    if (!Near(a.rootPosition, b.rootPosition)) wrong << " stack position";
    if (!engine::SameRotation(a.rootRotation, b.rootRotation, kTolerance)) wrong << " stack rotation";
    if (!Near(a.rootScale, b.rootScale)) wrong << " stack scale";
    if (!wrong.str().empty()) return testing::AssertionFailure() << a.name << ":" << wrong.str();
  }
  return testing::AssertionSuccess();
}

// No move, put-back or refused tutorial move is under way.
inline bool Idle(const GameManager& board) {
  return !board.motion().stackUpFlipSeq.IsActive() && !board.getRestoring() && !board.motion().isGuidePutBack &&
         board.motion().putBackList.empty();
}

// Where the driver presses a tile: its screen point at the top of its stack.
inline engine::Vector2 ScreenPointOf(const TouchArea& tile) {
  const engine::Vector3 top = tile.transform().position() + engine::Vector3(0.0f, tile.Thickness(), 0.0f);
  return engine::Vector2(engine::Camera::Main()->WorldToScreenPoint(top));
}

}  // namespace board_testing
