#pragma once

#include <cstdint>

#include "foundation/store/store_device.h"

namespace tarnwick {

// A stack of 32-bit offsets that fills a stream, its top at the end.
class COffsetStack : public CObject {
 public:
  void Bind(const ObjectRef<CStoreDevice>& device, int32_t stream);
  void Unbind();

  bool IsEmpty() const;
  void Push(int32_t offset);
  int32_t Pop();

 private:
  ObjectRef<CStoreDevice> device_;
  int32_t stream_ = -1;
};

struct SizeClassRecord {
  auto Fields() { return std::tie(header, free_stream, block_stream, block_size); }
  bool IsValid() const { return block_size >= STORED_SIZE_OF<RecordHeader>; }

  RecordHeader header;
  int32_t free_stream = -1;
  int32_t block_stream = -1;
  int32_t block_size = -1;
};

// Hands out equal blocks from one stream and remembers the freed ones in another.
class CSizeClass : public CObject {
 public:
  // Creates the two streams and writes the class's record at `at`.
  void Create(const ObjectRef<CStoreDevice>& device, StoreAddress at, int32_t block_size);
  void Load(const ObjectRef<CStoreDevice>& device, StoreAddress at);
  void Close();
  // Frees every block at once.
  void DeleteStreams();

  // The block freed last, else a new one: zero but for its RecordHeader.
  StoreAddress Take();
  void GiveBack(StoreAddress block);

  int32_t BlockSize() const { return record_.block_size; }

 private:
  ObjectRef<CStoreDevice> device_;
  SizeClassRecord record_;
  COffsetStack free_blocks_;
};

}  // namespace tarnwick
