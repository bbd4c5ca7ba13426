// A small pool of reusable objects with a cap and caller-supplied make and destroy callbacks.
// The pool never changes the objects it holds (it neither hides, moves nor resets them): whoever
// takes one places it, and whoever returns one puts it out of the way first.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

template <class T>
class SimplePool {
 public:
  // Makes a new object from an opaque argument; may make nothing.
  using CreateFunc = std::function<std::optional<T>(const void* data)>;
  // Destroys an object the pool gives up.
  using DestroyFunc = std::function<void(const T& object)>;

  int PoolCount() const { return mPoolCount; }
  const std::vector<T>& EnableObjList() const { return mEnableObjList; }
  const std::vector<T>& DisableObjList() const { return mDisableObjList; }

  // Forgets every held object (destroying none), then takes the callbacks and the cap.
  void Reset(CreateFunc createFunc, DestroyFunc destroyFunc, int poolCount) {
    SimpleClear();
    mCreateFunc = std::move(createFunc);
    mDestroyFunc = std::move(destroyFunc);
    mPoolCount = poolCount;
  }

  // The free object recycled longest ago, else a new one while fewer than the cap are in use;
  // nothing when the pool is at its cap or cannot make one.
  std::optional<T> Get(const void* data = nullptr) {
    if (!mDisableObjList.empty()) {
      T object = mDisableObjList.front();
      mDisableObjList.erase(mDisableObjList.begin());
      mEnableObjList.push_back(object);
      return object;
    }
    if (static_cast<int>(mEnableObjList.size()) < mPoolCount && mCreateFunc) {
      std::optional<T> made = mCreateFunc(data);
      if (made) mEnableObjList.push_back(*made);
      return made;
    }
    return std::nullopt;
  }

  // Takes an object back: kept for reuse while the pool holds no more than its cap, else destroyed.
  // Recycling an object that is already free changes nothing.
  void Recycle(const T& object) {
    if (const auto used = std::find(mEnableObjList.begin(), mEnableObjList.end(), object); used != mEnableObjList.end()) {
      mEnableObjList.erase(used);
    }
    if (std::find(mDisableObjList.begin(), mDisableObjList.end(), object) != mDisableObjList.end()) return;
    if (mPoolCount < static_cast<int>(mEnableObjList.size() + mDisableObjList.size())) {
      if (mDestroyFunc) mDestroyFunc(object);
      return;
    }
    mDisableObjList.push_back(object);
  }

  // Destroys every held object, in use first, then free, and empties the pool.
  void Clear() {
    if (mDestroyFunc) {
      for (const T& object : mEnableObjList) mDestroyFunc(object);
      for (const T& object : mDisableObjList) mDestroyFunc(object);
    }
    SimpleClear();
  }

  // Empties both lists without destroying anything.
  void SimpleClear() {
    mEnableObjList.clear();
    mDisableObjList.clear();
  }

 private:
  int mPoolCount = 20;
  std::vector<T> mEnableObjList;   // handed out and not yet recycled
  std::vector<T> mDisableObjList;  // recycled, waiting for reuse, oldest first
  CreateFunc mCreateFunc;
  DestroyFunc mDestroyFunc;
};

