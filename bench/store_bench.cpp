/*
 * Times the storage layer: first the LZ77 coder and decoder against zlib on blocks of map-like
 * records, then random record reads from a packed and a paged store against a plain array. Both
 * benchmarks get their data from MapLikeRecords, and the blocks that a coder makes in the first
 * half of the LZ77 benchmark are the input of its decoder in the second.
 */
#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "bench.h"
#include "foundation/store/container_file.h"
#include "foundation/store/multi_part_stream.h"
#include "foundation/store/nrv2e_compressor.h"
#include "foundation/store/nrv2e_decoder.h"
#include "foundation/store/paged_file.h"
#include "foundation/store/store_array.h"
#include "foundation/store/store_file.h"
#include "foundation/store/zlib_codec.h"
#include "support/memory_stream.h"

namespace tarnwick::bench {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t BLOCK_SIZE = 8192;
// Six words of 32 bits, as many as MapLikeRecords writes for each record; the two must change
// together.
constexpr int RECORD_SIZE = 24;
constexpr int RECORD_COUNT = 200000;

// Like road segments: links to nearby records, a few kinds of attributes, wandering coordinates.
Bytes MapLikeRecords() {
  // A fixed seed of its own, so each call starts the same sequence again.
  std::mt19937 random(1);
  const auto below = [&](int limit) { return static_cast<int32_t>(random() % limit); };
  Bytes bytes(RECORD_COUNT * RECORD_SIZE);
  ByteWriter writer(bytes);
  Point at{5000000, 20000000};
  for (int32_t record = 0; record < RECORD_COUNT; ++record) {
    // Each step moves both coordinates by -100 to 99, so neighbouring records have similar values.
    at = at + Point{below(200) - 100, below(200) - 100};
    // For record 100 the first word is 100 to 107, the second is 0 in about one case of four and
    // otherwise -107 to -100, and the fourth is 25.
    for (const int32_t word : {record + below(8), below(4) == 0 ? 0 : -record - below(8),
                               below(40) << 16 | below(4) << 8, record / 4, at.x, at.y}) {
      writer.I32(word);
    }
  }
  return bytes;
}

// Compresses each block on its own and keeps only the bytes produced. A tail shorter than a block
// is left out: the 4,800,000 bytes of records give 585 blocks, and the last 7,680 bytes are not
// used.
template <typename Compress>
std::vector<Bytes> CompressBlocks(const Bytes& data, Compress compress) {
  std::vector<Bytes> blocks;
  // Twice the block size, because data that does not compress can come out longer than it went in.
  Bytes output(2 * BLOCK_SIZE);
  for (size_t at = 0; at + BLOCK_SIZE <= data.size(); at += BLOCK_SIZE) {
    const int32_t size = compress(std::span(data).subspan(at, BLOCK_SIZE), output);
    blocks.emplace_back(output.begin(), output.begin() + size);
  }
  return blocks;
}

BENCH(lz77) {
  const Bytes data = MapLikeRecords();
  CNrv2eCompressor compressor;
  std::vector<Bytes> lz77;
  std::vector<Bytes> zlib;
  // Leaves its blocks in lz77, replaced in each round, so the coders must run before the decoders
  // below have anything to read.
  const auto code = [&] {
    lz77 = CompressBlocks(data, [&](auto in, Bytes& out) { return compressor.Compress(in, out); });
  };
  const auto deflate = [&] {
    zlib =
        CompressBlocks(data, [](auto in, Bytes& out) { return ZlibCompress(in, out, 9).length; });
  };
  const auto [coding, deflating] = BestSecondsInTurn({.rounds = 3}, code, deflate);
  Report("LZ77 coding / zlib level 9", coding / deflating, 1.0);

  // One buffer serves all decoding, since each coded block stands for exactly BLOCK_SIZE bytes.
  Bytes block(BLOCK_SIZE);
  const auto decode = [&] {
    for (const Bytes& coded : lz77) CheckData(Nrv2eDecode(coded, block));
  };
  const auto inflate = [&] {
    for (const Bytes& coded : zlib) CheckData(ZlibUncompress(coded, block).status == ZLIB_OK);
  };
  const auto [decoding, inflating] = BestSecondsInTurn({.rounds = 7}, decode, inflate);
  Report("LZ77 decoding / zlib", decoding / inflating, 1.0);
}

// Reads records in random order and uses a word from each end of them.
template <typename Read>
std::function<void()> ReadingInOrder(const std::vector<int32_t>& order, Read read) {
  // Holds order by reference, so the vector must outlive the returned function; read is copied
  // into it.
  return [&order, read] {
    uint32_t sum = 0;
    for (const int32_t index : order) {
      std::array<uint8_t, RECORD_SIZE> record;
      read(index, record);
      // Takes bytes 0 to 3 and 20 to 23, so a record has to be there from end to end. The sum is
      // unsigned and may wrap.
      sum += LoadLe<uint32_t>(&record[0]) + LoadLe<uint32_t>(&record[RECORD_SIZE - 4]);
    }
    Consume(sum);
  };
}

BENCH(read_records) {
  const Bytes records = MapLikeRecords();
  const auto device = MakeRef<CPagedFile>();
  device->Create(MakeRef<MemoryStream>(), PACKED_CACHE_BYTES, 8192);
  const auto paged = MakeRef<CStore>();
  paged->Format(device);
  CStoreArray written;
  written.Create(paged, RECORD_SIZE);
  // Must come before the image below is made, which is packed from this store.
  written.AppendRange(records);

  // Packed as a map is, so that the cache shows the pieces it fills one container block at a time.
  CMultiPartStream image(paged);
  const auto container = MakeRef<MemoryStream>();
  CBlockWriter({}).WriteFile(image, CONTAINER_BLOCK_SIZE, nullptr, *container);
  const auto packed =
      StoreOpenPacked(OpenContainerFile(container), PACKED_CACHE_BYTES, PACKED_CACHE_BLOCK_SIZE);

  std::mt19937 random(2);
  std::vector<int32_t> order(2000000);
  // Two million reads over 200,000 records, so each record is read about ten times on average, in
  // no useful order.
  for (int32_t& index : order) index = static_cast<int32_t>(random() % RECORD_COUNT);
  const auto plain = ReadingInOrder(order, [&](int32_t index, auto& record) {
    std::memcpy(record.data(), &records[index * RECORD_SIZE], RECORD_SIZE);
  });
  // Both arrays are declared here because the functions made by reading refer to them and run
  // later, in BestSecondsInTurn.
  CStoreArray packed_array;
  CStoreArray paged_array;
  // The packed store is an image of the paged one, so the address of the written array is valid in
  // both.
  packed_array.Open(packed, written.Address(), RECORD_SIZE);
  paged_array.Open(paged, written.Address(), RECORD_SIZE);
  const auto reading = [&](const CStoreArray& array) {
    return ReadingInOrder(
        order, [&array](int32_t index, auto& record) { ReadRecords(array, index, 1, record); });
  };
  const auto [in_memory, from_packed, from_paged] =
      BestSecondsInTurn({.rounds = 7}, plain, reading(packed_array), reading(paged_array));
  Report("ReadRecords, packed store / plain array", from_packed / in_memory, 5.0);
  Report("ReadRecords, paged store / plain array", from_paged / in_memory, 5.0);
}

}  // namespace
}  // namespace tarnwick::bench
