// The ring's mesh and its place on the floor.
#include "board/TileRing.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "board/GameManager.h"
#include "board/TouchArea.h"
#include "engine/core/Engine.h"
#include "engine/media/Material.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "rules/Board.h"

namespace {

using engine::Color;
using engine::Vector3;

// Draws a square frame over a tile from one scene object, built on the first show and reused
// afterwards. Showing picks the band colour, places the object just above the stack and activates
// it; hiding only deactivates it. The object is not a child of the tile, so it moves only when it
// is shown again.
constexpr Color kRim{0.17f, 0.21f, 0.36f, 1.0f};
constexpr Color kCursorBand{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kPickedBand{1.0f, 0.76f, 0.16f, 1.0f};

// A square band on the floor from `from` to `to` out from the middle, facing up: four trapezoids.
void AddBand(std::vector<Vector3>& vertices, std::vector<Color>& colors, float from, float to, Color color) {
  // One side's corners (x, z), turned a quarter round for each of the others.
  const std::array<std::pair<float, float>, 4> side{{{-to, to}, {to, to}, {from, from}, {-from, from}}};
  // Each turn maps (x, z) to (z, −x), so the corner (0.555, 0.555) goes to (0.555, −0.555), and
  // neighbouring trapezoids meet along the diagonals without overlapping.
  for (int turn = 0; turn < 4; ++turn) {
    std::array<Vector3, 4> corner;
    for (std::size_t k = 0; k < 4; ++k) {
      auto [x, z] = side[k];
      for (int t = 0; t < turn; ++t) {
        const float along = x;
        x = z;
        z = -along;
      }
      corner[k] = {x, 0.0f, z};
    }
    // Two triangles share the diagonal 0–2 but repeat its corners, with one colour pushed per
    // vertex; RingMesh relies on each run of three vertices being a triangle.
    for (const std::size_t k : {0u, 1u, 2u, 0u, 2u, 3u}) {
      vertices.push_back(corner[k]);
      colors.push_back(color);
    }
  }
}

std::shared_ptr<engine::Mesh> RingMesh(Color band) {
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  AddBand(vertices, colors, TileRing::kInner, TileRing::kBrightFrom, kRim);
  AddBand(vertices, colors, TileRing::kBrightFrom, TileRing::kBrightTo, band);
  AddBand(vertices, colors, TileRing::kBrightTo, TileRing::kOuter, kRim);
  std::vector<int> triangles;
  for (std::size_t at = 0; at < vertices.size(); at += 3) {
    // Each triangle turned to face up.
    const bool up = engine::Mesh::FaceNormal(vertices[at], vertices[at + 1], vertices[at + 2]).y > 0.0f;
    // Swapping the last two indices reverses the winding of a triangle whose normal points down.
    const int first = static_cast<int>(at);
    triangles.insert(triangles.end(), {first, up ? first + 1 : first + 2, up ? first + 2 : first + 1});
  }
  auto mesh = std::make_shared<engine::Mesh>("TileRing");
  // The vertices are given away only here, because the loop above still reads them.
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetColors(std::move(colors));
  mesh->MakeFlatShaded();
  return mesh;
}

}  // namespace

float TileRing::TopOf(const TouchArea& tile) {
  if (tile.IsEmpty()) return 0.0f;
  return tile.IsSuitcase() ? std::max(tile.Thickness(), kSuitcaseRimThickness) : tile.Thickness();
}

// The world is reached only while the engine runs; a ring that was never shown has no object to
// destroy.
TileRing::~TileRing() {
  if (!engine::Engine::IsRunning()) return;
  if (engine::GameObject* object = object_.Get()) engine::Engine::Current().world().Destroy(object);
}

// An empty reference leads to a new object, whatever look was last used; otherwise the mesh is
// rebuilt only when the look changes.
void TileRing::Show(const TouchArea& tile, Look look) {
  engine::GameObject* object = object_.Get();
  if (object == nullptr) {
    object = engine::Engine::Current().world().CreateObject(name_);
    mesh_ = RingMesh(look == Look::Cursor ? kCursorBand : kPickedBand);
    object->AddComponent<engine::MeshFilter>(mesh_);
    auto* renderer = object->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("TileRing"));
    renderer->SetCastsShadows(false);
    object_ = object;
  } else if (look != look_) {
    mesh_ = RingMesh(look == Look::Cursor ? kCursorBand : kPickedBand);
    object->GetComponent<engine::MeshFilter>()->SetMesh(mesh_);
  }
  look_ = look;
  // For an emptied tile the top is 0, so the ring lies 0.01 above the tile's position.
  const Vector3 at = tile.transform().position() + Vector3(0.0f, TopOf(tile) + kLift, 0.0f);
  if (object->transform().position() != at) object->transform().SetPosition(at);
  if (!object->activeSelf()) object->SetActive(true);
}

void TileRing::ShowAt(const GameManager* board, int cell, Look look) {
  // The checks run before TileAt, so neither a null board nor a cell of −1 reaches it; a null tile
  // also hides the ring.
  const TouchArea* tile = board != nullptr && cell >= 0 ? board->TileAt(cell) : nullptr;
  if (tile == nullptr) {
    Hide();
  } else {
    Show(*tile, look);
  }
}

void TileRing::Hide() {
  if (engine::GameObject* object = object_.Get(); object != nullptr && object->activeSelf()) object->SetActive(false);
}

// False both before the first show and after Hide, which keeps the object for reuse.
bool TileRing::shown() const {
  const engine::GameObject* object = object_.Get();
  return object != nullptr && object->activeSelf();
}
