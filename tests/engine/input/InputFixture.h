// An interface scene with a main camera at the origin looking along +z, boxes to hit in 3-D, and a
// component that writes every pointer event it receives into a shared journal.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

using Journal = std::vector<std::string>;

// Writes "label.kind" for each event and keeps the events; `onEvent` then runs with the kind.
class Recorder final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
 public:
  Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  std::vector<PointerEvent> events;
  std::function<void(const std::string& kind)> onEvent;

  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnBeginDrag(const PointerEvent& event) override { Note("beginDrag", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override { Note("endDrag", event); }

 private:
  void Note(const std::string& kind, const PointerEvent& event) {
    journal_.push_back(label_ + "." + kind);
    events.push_back(event);
    if (onEvent) onEvent(kind);
  }

  Journal& journal_;
  std::string label_;
};

struct InputScene : UiScene {
  Journal journal;
  Input& input = Input::Current();
  Camera* camera = world.CreateObject("camera")->AddComponent<Camera>();

  InputScene() { camera->SetMain(true); }

  Recorder* Record(GameObject& object, const std::string& label) { return object.AddComponent<Recorder>(journal, label); }

  // A box 0.2 world units wide seen at `screenPoint`, `depth` world units in front of the camera.
  GameObject* BoxAt(const std::string& name, Vector2 screenPoint, float depth) {
    GameObject* box = world.CreateObject(name);
    box->transform().SetPosition(camera->ScreenToWorldPoint(Vector3(screenPoint, depth)));
    box->AddComponent<BoxCollider>(Vector3(0.0f), Vector3(0.2f));
    return box;
  }

  void Frame() { app.RunFrames(1); }
  void PressAndRelease(Vector2 at) {
    input.PointerDown(at.x, at.y);
    input.PointerUp(at.x, at.y);
    Frame();
  }
};

}  // namespace engine
