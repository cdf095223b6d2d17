// Stores in memory, and ways to spell out the bytes they should hold.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <vector>

#include "foundation/store/multi_part_stream.h"
#include "foundation/store/paged_file.h"
#include "foundation/store/store_file.h"
#include "support/expect_fatal.h"
#include "support/memory_stream.h"
#include "support/printers.h"

// The statement runs in a child process, so changes it makes to a store in memory are gone in the
// lines that follow.
#define EXPECT_CORRUPT(statement) EXPECT_FATAL(statement, FATAL_DATA_CORRUPT)

namespace tarnwick {

using Bytes = std::vector<uint8_t>;

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

template <typename T>
std::vector<T> ToVector(const CVector<T>& values) {
  return {values.begin(), values.end()};
}

// Little-endian 32-bit words.
inline Bytes Words(std::initializer_list<int64_t> words) {
  // Only the low 32 bits of a word are written; the wider parameter lets one list hold both -2,
  // which gives FE FF FF FF, and 0xFFFE0000.
  Bytes bytes;
  for (const int64_t word : words) {
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<uint8_t>(word >> shift));
  }
  return bytes;
}

inline Bytes BigEndianWords(std::initializer_list<int64_t> words) {
  Bytes bytes = Words(words);
  // Words yields whole words, so steps of four meet the end exactly.
  for (auto word = bytes.begin(); word != bytes.end(); word += 4) std::reverse(word, word + 4);
  return bytes;
}

inline Bytes Padded(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// Writes over the bytes and never lengthens them, so the offset plus the size of the patch must
// stay within them.
inline Bytes Patched(Bytes bytes, size_t offset, const Bytes& patch) {
  std::ranges::copy(patch, bytes.begin() + offset);
  return bytes;
}

inline Bytes RandomBytes(std::mt19937& random, size_t count, unsigned alphabet = 256) {
  Bytes bytes(count);
  for (uint8_t& byte : bytes) byte = random() % alphabet;
  return bytes;
}

inline Bytes BytesAt(CStoreDevice& device, StoreAddress at, int32_t length) {
  Bytes bytes(length);
  device.Read(at.stream, at.offset, length, bytes.data());
  return bytes;
}

inline Bytes StreamBytes(CStoreDevice& device, int32_t stream) {
  // The stream must exist: a packed store gives a deleted one the size -1, which is no length for
  // a vector.
  return BytesAt(device, {stream, 0}, device.StreamSize(stream));
}

inline int32_t AddStream(CStoreDevice& device, const Bytes& bytes) {
  const int32_t stream = device.CreateStream();
  device.SetStreamSize(stream, bytes.size());
  device.Write(stream, 0, bytes.size(), bytes.data());
  return stream;
}

inline Bytes ReadAll(CStream& stream) {
  Bytes bytes(stream.Size());
  // A stream that was read before would otherwise yield only its rest.
  stream.Seek(0);
  EXPECT_EQ(stream.Read(bytes.data(), bytes.size()), stream.Size());
  return bytes;
}

// The default argument is evaluated at each call, so stores made without a file do not share one.
inline ObjectRef<CStore> NewStore(const ObjectRef<CStream>& file = MakeRef<MemoryStream>(),
                                  int32_t page_size = 1024) {
  const auto device = MakeRef<CPagedFile>();
  device->Create(file, 64 * page_size, page_size);
  auto store = MakeRef<CStore>();
  store->Format(device);
  return store;
}

inline ObjectRef<CStore> OpenPaged(const Bytes& file) {
  const auto device = MakeRef<CPagedFile>();
  device->Open(MakeRef<MemoryStream>(file), 4096);
  auto store = MakeRef<CStore>();
  store->Load(device);
  return store;
}

inline Bytes ImageOf(const ObjectRef<CStore>& store) {
  CMultiPartStream image(store);
  return ReadAll(image);
}

// The cache is so small that records straddle its blocks and blocks come and go.
inline ObjectRef<CStore> OpenImage(const Bytes& image, int32_t block_size = 64) {
  return StoreOpenPacked(MakeRef<MemoryStream>(image), 4 * block_size, block_size);
}

inline ObjectRef<CStore> Packed(const ObjectRef<CStore>& store) {
  // Streams keep their numbers and offsets in the image, so an address from the original store
  // opens the same object in the copy.
  return OpenImage(ImageOf(store));
}

// The streams that exist beyond those of a fresh store.
inline int OwnStreamCount(const CStore& store) {
  int count = 0;
  // The numbers below 64 belong to a fresh store. In a packed store IsStream stays true for a
  // deleted stream, which would be counted here.
  for (int32_t stream = 64; stream <= store.Device()->LastStreamIndex(); ++stream) {
    count += store.Device()->IsStream(stream);
  }
  return count;
}

}  // namespace tarnwick
