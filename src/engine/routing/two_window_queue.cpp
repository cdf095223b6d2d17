/*
 * Stores the queue and reads it back. Save writes the window at the base first, which puts the
 * entries in ascending order of cost, and Load relies on that order.
 */
#include "engine/routing/two_window_queue.h"

#include "engine/stored_record.h"

namespace tarnwick {
namespace {

constexpr int ENTRY_SIZE = STORED_SIZE_OF<QueueEntry>;
static_assert(ENTRY_SIZE == 24);

}  // namespace

void CTwoWindowQueue::Reset() {
  while (!IsEmpty()) Pop();
  base_ = 0;
}

bool CTwoWindowQueue::Save(CFileStream& stream) const {
  CByteArray bytes(EncodeStored(count_));
  const auto append = [&](const QueueEntry& entry) { bytes.AppendAll(EncodeStored(entry)); };
  windows_[first_].ForEach(append);
  windows_[first_ ^ 1].ForEach(append);
  stream.Write(bytes.Data(), bytes.Count());
  return !stream.HasError();
}

bool CTwoWindowQueue::Load(CFileStream& stream, FunctionRef<bool(const QueueEntry&)> is_sound) {
  Reset();
  const std::optional<uint32_t> count = ReadStored<uint32_t>(stream);
  if (!count) return false;
  const int64_t size = int64_t{*count} * ENTRY_SIZE;
  // The count is checked against what is left of the stream before memory is taken for it.
  if (size > stream.Size() - stream.Position() || size > INT32_MAX) return false;
  CByteArray bytes(static_cast<int>(size));
  if (size > 0 && stream.Read(bytes.Data(), bytes.Count()) != bytes.Count()) return false;

  for (int offset = 0; offset < bytes.Count(); offset += ENTRY_SIZE) {
    const auto entry = DecodeStored<QueueEntry>(&bytes[offset]);
    // The first entry is the cheapest and sets the base. A cheaper one after it would wrap to a
    // huge unsigned offset, which Fits refuses.
    if (offset == 0) base_ = static_cast<uint32_t>(entry.cost);
    if (!Fits(entry) || !is_sound(entry)) return false;
    Push(entry);
  }
  return true;
}

}  // namespace tarnwick
