// The pointer pass-through: what an element laid over others hands on to them, in which order,
// and that it never sends itself a second copy.
#include "engine/input/InputFixture.h"
#include "screens/Test.h"

namespace engine {
namespace {

// Writes "label.submit" for each submit it receives.
class SubmitNote final : public Component, public SubmitHandler {
 public:
  SubmitNote(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void OnSubmit(const PointerEvent&) override { journal_.push_back(label_ + ".submit"); }

 private:
  Journal& journal_;
  std::string label_;
};

// A full-screen pass-through element above a widget, with a box behind both in 3-D; each of the
// three records what reaches it.
struct PassThroughScene : InputScene {
  Image* front = ImageElement("front", {200, 200});
  Image* over = [this] {
    Image* image = FullScreen("over")->gameObject().AddComponent<Image>();
    image->SetColor({1, 1, 1, 0});
    return image;
  }();
  GameObject* box = BoxAt("box", kScreenCentre, 6);

  PassThroughScene() {
    for (auto [object, label] : {std::pair{&over->gameObject(), "over"}, {&front->gameObject(), "front"}, {box, "box"}}) {
      Record(*object, label);
      object->AddComponent<SubmitNote>(journal, label);
    }
    over->gameObject().AddComponent<Test>();  // after its recorder, so the journal shows it first
  }
};

// GIVEN the pass-through element over a widget and a box WHEN tapped THEN both below get the down
// and the up, then a submit each, then a click each; the element itself gets each event once.
TEST(PassThroughTest, GivenATapOverTwoElements_ThenBothGetDownUpSubmitThenClick) {
  PassThroughScene scene;
  scene.PressAndRelease(kScreenCentre);
  EXPECT_EQ(scene.journal, (Journal{"over.down", "front.down", "box.down", "over.up", "front.up", "box.up", "over.click",
                                    "front.submit", "box.submit", "front.click", "box.click"}));
}

// GIVEN the pass-through element over a widget and a box WHEN the pointer is dragged from there
// THEN the begin drag goes to both below, and every drag step and the end of the drag follow it
// there even once the pointer has left them; no click.
TEST(PassThroughTest, GivenADragStartingOverTwoElements_ThenTheDragFollowsThemToTheEnd) {
  PassThroughScene scene;
  scene.input.PointerDown(kScreenCentre.x, kScreenCentre.y);
  scene.Frame();
  scene.journal.clear();
  for (const float x : {20.0f, 200.0f, 400.0f}) {
    scene.input.PointerMove(kScreenCentre.x + x, kScreenCentre.y);
    scene.Frame();
  }
  scene.input.PointerUp(kScreenCentre.x + 400.0f, kScreenCentre.y);
  scene.Frame();
  EXPECT_EQ(scene.journal, (Journal{"over.beginDrag", "front.beginDrag", "box.beginDrag", "over.drag", "front.drag",
                                    "box.drag", "over.drag", "front.drag", "box.drag", "over.drag", "front.drag",
                                    "box.drag", "over.up", "over.endDrag", "front.endDrag", "box.endDrag"}));
}

}  // namespace
}  // namespace engine
