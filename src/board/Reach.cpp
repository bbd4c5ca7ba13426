// Trying presses on a grid over a tile, and the largest square of those that act on it.
#include "board/Reach.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/BoardInput.h"
#include "board/GameManager.h"
#include "board/TouchArea.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/media/Camera.h"
#include "screens/Test.h"

namespace {

// Grid points a fingertip spans: the squares found are this fine.
constexpr float kSamplesPerFingertip = 4.0f;
// The phone a fingertip is measured on, and the fingertip, CSS pixels.
constexpr float kPhoneWidth = 390.0f;
constexpr float kPhoneHeight = 844.0f;
constexpr float kFingertip = 44.0f;

// Whether a press at `point` reaches the board's input: the board is hit first, or the first hit
// is the interface's pass-through, which hands the press on to what lies beneath.
bool ReachesTheBoard(const std::vector<engine::PointerHit>& hits) {
  if (hits.empty()) return false;
  engine::GameObject* nearest = hits.front().object.Get();
  if (!hits.front().interface) return true;
  engine::GameObject* handler = engine::EventSystem::HandlerFor(nearest, engine::PointerEventKind::Down);
  return handler != nullptr && handler->GetComponent<Test>() != nullptr;
}

// The cell a press at `point` acts on, or −1.
int PressedCell(const BoardState& state, engine::Vector2 point, std::optional<Direction> direction) {
  const std::vector<engine::PointerHit> hits = engine::EventSystem::HitsAt(point);
  if (!ReachesTheBoard(hits)) return -1;
  std::vector<int> cells;
  for (const TouchArea* tile : BoardInput::TilesUnder(hits)) cells.push_back(tile->Cell());
  if (!direction) return cells.empty() ? -1 : cells.front();
  return BoardInput::Resolve(state, cells, *direction);
}

}  // namespace

float FingertipPixels(const engine::DeviceInfo& device) {
  return kFingertip * std::min(static_cast<float>(device.screenWidth) / kPhoneWidth,
                               static_cast<float>(device.screenHeight) / kPhoneHeight);
}

std::optional<TouchRegion> TouchRegionOf(const GameManager& board, const TouchArea& tile,
                                         std::optional<Direction> direction) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return std::nullopt;
  const engine::DeviceInfo& device = engine::Engine::Current().device();
  const float width = static_cast<float>(device.screenWidth);
  const float height = static_cast<float>(device.screenHeight);

  // The screen's box around the tile's cell and its stack, a little wider.
  engine::Vector2 low{width, height};
  engine::Vector2 high{0.0f, 0.0f};
  const engine::Vector3 at = tile.transform().position();
  for (const float dx : {-0.5f, 0.5f}) {
    for (const float dz : {-0.5f, 0.5f}) {
      for (const float y : {0.0f, tile.Thickness()}) {
        const engine::Vector2 point(camera->WorldToScreenPoint(at + engine::Vector3(dx, y, dz)));
        low = glm::min(low, point);
        high = glm::max(high, point);
      }
    }
  }
  const float step = std::max(1.0f, FingertipPixels(device) / kSamplesPerFingertip);
  low = glm::max(low - step, engine::Vector2(0.0f));
  high = glm::min(high + step, engine::Vector2(width - 1.0f, height - 1.0f));
  if (high.x < low.x || high.y < low.y) return std::nullopt;
  const int columns = static_cast<int>((high.x - low.x) / step) + 1;
  const int rows = static_cast<int>((high.y - low.y) / step) + 1;

  // side[r][c]: the side, in grid points, of the largest square of presses on the tile whose
  // top-right corner is grid point (r, c).
  const BoardState state = board.board().State();
  std::vector<int> side(static_cast<std::size_t>(rows * columns), 0);
  int best = 0;
  engine::Vector2 bestCorner{0.0f};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const engine::Vector2 point = low + engine::Vector2(static_cast<float>(c), static_cast<float>(r)) * step;
      if (PressedCell(state, point, direction) != tile.Cell()) continue;
      const auto sideAt = [&](int row, int column) {
        return row < 0 || column < 0 ? 0 : side[static_cast<std::size_t>(row * columns + column)];
      };
      const int here = 1 + std::min({sideAt(r - 1, c), sideAt(r, c - 1), sideAt(r - 1, c - 1)});
      side[static_cast<std::size_t>(r * columns + c)] = here;
      if (here > best) {
        best = here;
        bestCorner = point;
      }
    }
  }
  if (best == 0) return std::nullopt;
  const float reach = static_cast<float>(best - 1) * step;
  return TouchRegion{bestCorner - engine::Vector2(reach / 2.0f), static_cast<float>(best) * step};
}
