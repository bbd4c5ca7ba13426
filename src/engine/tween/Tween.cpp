// Tween and sequence handles: resolving them, setting tweens up, building sequences.
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Gives callers handles that hold an id instead of a node, and look the node up again on each
// call. Setters go through SetUp, which yields the node only until it starts or ends; a refused
// setter logs a warning, changes nothing and still returns the handle, so a chain of calls carries
// on. Adding a step takes the tween's node from the manager and hands it to the sequence.
TweenHandle::TweenHandle(TweenManager& manager, TweenId id)
    : manager_(&manager), managerAlive_(manager.aliveFlag()), id_(id) {}

// The shared flag is tested before `manager_` is touched, because a handle can outlive its manager
// and the pointer would then dangle. Callers must expect null.
detail::Node* TweenHandle::Resolve() const {
  if (!managerAlive_ || !*managerAlive_) return nullptr;
  return manager_->Find(id_);
}

detail::Node* TweenHandle::SetUp(const char* what) const {
  detail::Node* node = Resolve();
  if (node != nullptr && !node->started() && !node->ended()) return node;
  Log::Warning(std::string("Tween: can't change ") + what +
               " of a tween or sequence that has started, ended or gone into a sequence; set it up where it is made");
  return nullptr;
}

bool TweenHandle::IsActive() const {
  const detail::Node* node = Resolve();
  return node != nullptr && !node->ended();
}

void TweenHandle::Kill() {
  if (detail::Node* node = Resolve()) node->Kill();
}

// Unlike the setters, this does nothing, without a warning, when the node is gone; so does Kill.
void TweenHandle::Complete(bool withCallbacks) {
  if (detail::Node* node = Resolve()) node->Complete(withCallbacks);
}

// Only the builders of Tweens.h make Tween handles, always of value tweens.
detail::ValueTween* Tween::SetUpTween(const char* what) const { return static_cast<detail::ValueTween*>(SetUp(what)); }

Tween& Tween::SetEase(Ease ease) {
  if (auto* tween = SetUpTween("the ease")) tween->SetEase(ease);
  return *this;
}

Tween& Tween::SetEase(const Curve& curve) {
  if (auto* tween = SetUpTween("the ease")) tween->SetCurve(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* tween = SetUpTween("the delay")) tween->SetDelay(seconds);
  return *this;
}

Tween& Tween::SetRelative() {
  if (auto* tween = SetUpTween("the relative flag")) tween->SetRelative();
  return *this;
}

Tween& Tween::SetBlendable() {
  if (auto* tween = SetUpTween("the blendable flag")) tween->SetBlendable();
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* tween = SetUpTween("the completion callback")) tween->SetOnComplete(std::move(callback));
  return *this;
}

// Only NewSequence makes Sequence handles, always of sequences.
detail::SequenceNode* Sequence::SetUpSequence(const char* what) const {
  return static_cast<detail::SequenceNode*>(SetUp(what));
}

// Every check comes before Take, so a refused tween stays with its manager. Both handles must
// share one manager, since the id is looked up in this one's.
void Sequence::AddTween(double start, const TweenHandle& tween) {
  detail::Node* node = tween.Resolve();
  if (node == nullptr || node->started() || node->ended() || tween.manager_ != manager_) {
    Log::Warning("Sequence: can't add a tween that has started, ended or gone into a sequence; "
                 "add it in the frame it is made, once");
    return;
  }
  if (node == Resolve()) {
    Log::Warning("Sequence: can't add a sequence to itself");
    return;
  }
  // A step's total length is added to its start to place its end, so it has to be finite.
  if (node->loops() < 0) {
    Log::Warning("Sequence: can't add an endless sequence; give it a number of loops");
    return;
  }
  // Append and Join have just had this sequence from SetUpSequence, so Resolve is not null here.
  static_cast<detail::SequenceNode*>(Resolve())->AddTween(start, manager_->Take(tween.id_));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  // Starts where the longest step so far ends: after a 2-second step joined by a 3-second one, the
  // next starts at 3.
  if (auto* sequence = SetUpSequence("the steps")) AddTween(sequence->length(), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the length grows, so a Join after an interval still starts with the step before it.
  if (auto* sequence = SetUpSequence("the steps")) sequence->AddInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // A callback takes no time but counts as the last step, so a following Join starts at its
  // moment.
  if (auto* sequence = SetUpSequence("the steps")) sequence->AddCallback(sequence->length(), std::move(callback));
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (auto* sequence = SetUpSequence("the steps")) AddTween(sequence->lastStart(), tween);
  return *this;
}

Sequence& Sequence::SetLoops(int loops) {
  if (auto* sequence = SetUpSequence("the loops")) sequence->SetLoops(loops);
  return *this;
}

Sequence& Sequence::SetTarget(const TweenTarget& target) {
  if (auto* sequence = SetUpSequence("the target")) sequence->SetLife(target.life());
  return *this;
}

}  // namespace engine
