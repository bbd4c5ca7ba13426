// The strap's plate: its mesh made once, its vertices moved after the corners late in each frame.
#include "presentation/DrawMesh.h"

#include <sstream>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/MeshFilter.h"

namespace {

using engine::Vector3;

// Vectors no longer than this have no direction.
constexpr float kShortest = 0.00001f;
constexpr int kFaces = 6;
constexpr int kVerticesPerFace = 4;

// One vertex of the layout: which corner (0 … 3 for corners 1 … 4), on which side of the plate.
struct LayoutVertex {
  int corner;
  float side;  // +1 the n side, −1 the other
};
// Each corner appears three times on each side, 4 × 2 × 3 = 24, because the three faces meeting
// there need different normals. The four entries of a row run round the face in the order that
// turns its triangles outward, and the rows must stay in the order of faceNormals in OnStart.
constexpr LayoutVertex kLayout[kFaces * kVerticesPerFace] = {
    {0, 1}, {1, 1}, {2, 1}, {3, 1},        // the side facing n
    {0, -1}, {3, -1}, {2, -1}, {1, -1},    // the side facing −n
    {0, 1}, {0, -1}, {1, -1}, {1, 1},      // the rim along the edge 1–2
    {2, 1}, {2, -1}, {3, -1}, {3, 1},      // the rim along the edge 3–4
    {1, 1}, {1, -1}, {2, -1}, {2, 1},      // the rim along the edge 2–3
    {3, 1}, {3, -1}, {0, -1}, {0, 1},      // the rim along the edge 4–1
};

Vector3 Normalized(Vector3 vector) {
  const float length = glm::length(vector);
  // Returning zero avoids a division by zero when corners coincide. The normal then becomes zero
  // too, and both sides of the plate fall together.
  return length > kShortest ? vector / length : Vector3(0.0f);
}

std::string Text(Vector3 p) {
  std::ostringstream text;
  text << '(' << p.x << ", " << p.y << ", " << p.z << ')';
  return text.str();
}

// Steps every live plate after the frame's animations and delayed calls.
class LatePlateUpdates final : public engine::FrameService {
 public:
  Phase phase() const override { return Phase::Late; }
  void Step(const engine::Time&) override {
    for (DrawMesh* plate : engine::ComponentRegistry<DrawMesh>::Current().items()) plate->UpdatePlate();
  }
};

}  // namespace

DrawMesh::Directions DrawMesh::DirectionsOf(Vector3 p1, Vector3 p2, Vector3 p3) {
  Directions directions;
  directions.u = Normalized(p2 - p1);
  directions.v = Normalized(p3 - p2);
  directions.n = Normalized(glm::cross(directions.u, directions.v));
  return directions;
}

// Stops at the first corner that is gone, leaving the rest of the array unset, so callers must not
// read it after false.
bool DrawMesh::CornerPositions(Vector3 (&corners)[4]) const {
  const engine::Ref<engine::Transform>* points[4] = {&point1, &point2, &point3, &point4};
  for (int k = 0; k < 4; ++k) {
    const engine::Transform* point = points[k]->Get();
    if (point == nullptr) return false;
    corners[k] = point->position();
  }
  return true;
}

std::vector<Vector3> DrawMesh::PlateVertices(const Vector3 (&corners)[4]) const {
  // The first three corners alone decide the normal; the fourth is shifted by the same offset even
  // if it lies out of their plane. For (0, 0, 0), (1, 0, 0), (1, 1, 0) and thickness 0.2, n is (0,
  // 0, 1) and the sides lie at z = 0.1 and −0.1.
  const Vector3 offset = DirectionsOf(corners[0], corners[1], corners[2]).n * (thickness * 0.5f);
  std::vector<Vector3> plate;
  plate.reserve(std::size(kLayout));
  for (const LayoutVertex& vertex : kLayout) plate.push_back(corners[vertex.corner] + vertex.side * offset);
  return plate;
}

void DrawMesh::OnEnable() {
  engine::Engine::Current().Service<LatePlateUpdates>();
  // Membership decides which plates are stepped: LatePlateUpdates walks this registry, so a
  // disabled plate keeps its last shape.
  engine::ComponentRegistry<DrawMesh>::Join(*this);
}

void DrawMesh::OnDisable() { engine::ComponentRegistry<DrawMesh>::Leave(*this); }

void DrawMesh::OnStart() {
  const std::string name = "DrawMesh \"" + gameObject().name() + "\": ";
  Vector3 corners[4];
  if (!CornerPositions(corners)) {
    engine::Log::Warning(name + "a corner (point1 … point4) is missing, so no plate is made; set all four first");
    // The mesh stays null here, which makes every later UpdatePlate return at once.
    return;
  }
  if (transform().localToWorldMatrix() != engine::Matrix4(1.0f)) {
    engine::Log::Warning(name + "its object is moved, turned or scaled, so the plate will not lie between the "
                                "corners; put it at the world origin, unrotated and unscaled");
  }
  engine::MeshFilter* filter = gameObject().GetComponent<engine::MeshFilter>();
  if (filter == nullptr) filter = gameObject().AddComponent<engine::MeshFilter>();
  // The filter and this component share one mesh, so the positions UpdatePlate sets later reach
  // the mesh the filter was given.
  mesh = std::make_shared<engine::Mesh>(gameObject().name());
  filter->SetMesh(mesh);

  const Directions directions = DirectionsOf(corners[0], corners[1], corners[2]);
  engine::Log::Info(name + "u " + Text(directions.u) + ", v " + Text(directions.v) + ", n " + Text(directions.n));
  // Must be filled before the loop below, which looks up positions through the indices for its log
  // lines.
  vertices = PlateVertices(corners);

  triangles.clear();
  for (int face = 0; face < kFaces; ++face) {
    const int first = kVerticesPerFace * face;
    // Splits the face along the diagonal from its first vertex: face 1 starts at vertex 4 and
    // gives 4, 5, 6 and 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + corner);
    std::string line = name + "face " + std::to_string(face) + ":";
    // Here kFaces serves as the number of indices a face, two triangles of three, which is also 6:
    // face 2 covers indices 12 to 17. The two counts are equal but independent.
    for (int at = kFaces * face; at < kFaces * (face + 1); ++at) {
      line += ' ' + Text(vertices[static_cast<std::size_t>(triangles[static_cast<std::size_t>(at)])]);
    }
    engine::Log::Info(line);
  }

  // In the row order of kLayout. The rim normals are exact for a rectangle; on other shapes u and
  // v only approximate them.
  const Vector3 faceNormals[kFaces] = {directions.n, -directions.n, -directions.v,
                                       directions.v, directions.u, -directions.u};
  normals.clear();
  for (const Vector3& normal : faceNormals) normals.insert(normals.end(), kVerticesPerFace, normal);

  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetNormals(normals);
}

void DrawMesh::UpdatePlate() {
  Vector3 corners[4];
  if (mesh == nullptr || !CornerPositions(corners)) return;
  std::vector<Vector3> moved = PlateVertices(corners);
  // An exact comparison with the positions last sent, so even the smallest movement of a corner
  // updates the mesh.
  if (moved == vertices) return;
  vertices = std::move(moved);
  mesh->SetVertices(vertices);
}
