// A test component that writes each lifecycle hook it receives into a shared journal.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::testing_support {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  int updates = 0;

 protected:
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { ++updates; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }

  Journal& journal_;
  std::string label_;
};

// Position of `entry` in the journal; the journal's size when it is missing.
inline std::size_t IndexOf(const Journal& journal, const std::string& entry) {
  return static_cast<std::size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
}

}  // namespace engine::testing_support
