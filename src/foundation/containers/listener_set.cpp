/*
 * Keeps members in two trees, one ordered by listener address to tell who is present, the other by
 * serial to keep the order of joining. Add and Remove change both trees before they call the
 * listener, which may then use the set again. Broadcast and Snapshot follow the serials.
 */
#include "foundation/containers/listener_set.h"

namespace tarnwick {

CListenerSet::CListenerSet()
    : by_listener_(REFUSE_DUPLICATES, MakeComparator<Member>([](Member a, Member b) {
                     return CompareValues(reinterpret_cast<uintptr_t>(a.listener),
                                          reinterpret_cast<uintptr_t>(b.listener));
                   })),
      by_serial_(REFUSE_DUPLICATES, MakeComparator<Member>([](Member a, Member b) {
                   return CompareValues(a.serial, b.serial);
                 })) {}

bool CListenerSet::Add(CListener* listener) {
  const Member member = {listener, next_serial_++};
  if (by_listener_.Insert(member) < 0) return false;
  by_serial_.Insert(member);
  listener->OnNotify(LISTENER_ADDED, reinterpret_cast<intptr_t>(this));
  return true;
}

bool CListenerSet::Remove(CListener* listener) {
  // The serial left at 0 plays no part, as this tree compares addresses only. RemoveAt returns the
  // stored member, whose real serial finds it in the other tree.
  const int index = by_listener_.Find({listener});
  if (index < 0) return false;
  by_serial_.Remove(by_listener_.RemoveAt(index));
  listener->OnNotify(LISTENER_REMOVED, reinterpret_cast<intptr_t>(this));
  return true;
}

void CListenerSet::RemoveAll() {
  while (!by_serial_.IsEmpty()) Remove(by_serial_.At(0).listener);
}

void CListenerSet::Broadcast(int code, intptr_t data) {
  // The loop searches by_serial_ again after a notification, so the set must outlive a listener
  // that lets go of it.
  const KeepAlive alive(this);
  // Going by serial number, not by index, keeps the place when listeners leave.
  for (Member next; by_serial_.FindCeiling(next) >= 0; ++next.serial) {
    next.listener->OnNotify(code, data);
  }
}

CListenerArray CListenerSet::Snapshot() const {
  CListenerArray listeners;
  for (const Member& member : by_serial_) listeners.Append(member.listener);
  return listeners;
}

void CListenerSet::AddAll(const CListenerArray& listeners) {
  for (CListener* listener : listeners) Add(listener);
}

}  // namespace tarnwick
