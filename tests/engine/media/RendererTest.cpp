// Renderers: shared and own materials, and finding the renderers of a subtree.
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/media/MeshRenderer.h"

namespace engine {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// GIVEN two renderers sharing the floor material WHEN the shared material's colour changes THEN
// both draw with it; WHEN one takes its own material and changes it THEN the other keeps the
// shared one, which is unchanged.
TEST(RendererTest, SharedMaterialChangesEveryoneOwnMaterialOnlyItsRenderer) {
  HeadlessApp app;
  World& world = app.engine().world();
  auto floorMaterial = std::make_shared<Material>("floor", kWhite);
  auto* first = world.CreateObject("first")->AddComponent<MeshRenderer>(floorMaterial);
  auto* second = world.CreateObject("second")->AddComponent<MeshRenderer>(floorMaterial);

  floorMaterial->SetColor(kGrey);
  EXPECT_EQ(first->sharedMaterial()->color(), kGrey);
  EXPECT_EQ(second->sharedMaterial()->color(), kGrey);

  first->material().SetColor(kBlack);
  first->material().SetFloat("_Amount", 1.0f);
  EXPECT_EQ(first->sharedMaterial()->color(), kBlack);
  EXPECT_EQ(second->sharedMaterial(), floorMaterial);
  EXPECT_EQ(floorMaterial->color(), kGrey);
  EXPECT_FALSE(floorMaterial->HasFloat("_Amount"));
}

// GIVEN an effect root with renderers on itself, a child and an inactive grandchild WHEN its
// renderers are asked for THEN all three come, depth first.
TEST(RendererTest, InChildrenFindsTheRenderersOfTheWholeSubtree) {
  HeadlessApp app;
  World& world = app.engine().world();
  GameObject* root = world.CreateObject("celebrate");
  auto* own = root->AddComponent<MeshRenderer>();
  GameObject* child = world.CreateObject("sparks", &root->transform());
  auto* sparks = child->AddComponent<MeshRenderer>();
  world.CreateObject("no renderer", &root->transform());
  GameObject* grandchild = world.CreateObject("glow", &child->transform());
  grandchild->SetActive(false);
  auto* glow = grandchild->AddComponent<MeshRenderer>();
  EXPECT_EQ(Renderer::InChildren(*root), (std::vector<Renderer*>{own, sparks, glow}));
}

}  // namespace
}  // namespace engine
