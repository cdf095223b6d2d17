// How models tell their views about changes.
#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "foundation/containers/sorted_tree.h"

namespace tarnwick {

// Sent by the set itself, with its address as the data. All other codes are the subject's own.
inline constexpr int LISTENER_ADDED = 0;
inline constexpr int LISTENER_REMOVED = 1;

// Sets do not own their listeners: a listener leaves every set before it is destroyed.
class CListener {
 public:
  virtual void OnNotify(int code, intptr_t data) = 0;

 protected:
  ~CListener() = default;
};

using CListenerArray = CVector<CListener*>;

// The base of a subject. Listeners are notified in the order in which they were added.
class CListenerSet : public CObject {
 public:
  CListenerSet();

  bool Contains(CListener* listener) const { return by_listener_.Contains({listener}); }
  // False, and no notification, when the listener is already present or absent.
  bool Add(CListener* listener);
  bool Remove(CListener* listener);
  void RemoveAll();

  // Listeners may join and leave meanwhile: each that is registered when its turn comes is
  // notified once, those that joined last.
  void Broadcast(int code, intptr_t data = 0);

  // To detach all listeners for a while: Snapshot, RemoveAll, and later AddAll.
  CListenerArray Snapshot() const;
  void AddAll(const CListenerArray& listeners);

 private:
  struct Member {
    CListener* listener = nullptr;
    int64_t serial = 0;  // grows with every addition
  };

  CSortedTree<Member> by_listener_;
  CSortedTree<Member> by_serial_;
  int64_t next_serial_ = 0;
};

}  // namespace tarnwick
