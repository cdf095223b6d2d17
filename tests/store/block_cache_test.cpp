#include <set>

#include "foundation/store/block_cache.h"
#include "foundation/store/cached_file.h"
#include "store/store_fixture.h"

namespace tarnwick {
namespace {

// Makes its bytes in units, as a stream that decompresses them does, and counts how often it made
// each. Reads start at a unit and end at one or at the end of the stream.
class UnitStream final : public MemoryStream {
 public:
  UnitStream(Bytes content, int32_t unit)
      : MemoryStream(std::move(content)), made((Size() + unit - 1) / unit), unit_(unit) {}

  int32_t ReadBlockSize() const override { return unit_; }
  int32_t Read(void* buffer, int32_t count) override {
    EXPECT_EQ(Position() % unit_, 0);
    EXPECT_TRUE(count % unit_ == 0 || Position() + count >= Size());
    for (int64_t unit = Position() / unit_; unit * unit_ < std::min(Position() + count, Size());
         ++unit) {
      ++made[unit];
    }
    return MemoryStream::Read(buffer, count);
  }

  std::vector<int> made;  // Per unit of the stream.

 private:
  int32_t unit_;
};

// What the cache promises, kept another way: which blocks hold entries in the order they took
// them, which of their pieces have been made, the bytes a read must see and those that the stream
// must hold.
class CacheModel {
 public:
  CacheModel(const Bytes& file, int32_t block_size, int32_t piece_size, int32_t entries)
      : file(file),
        block_size_(block_size),
        piece_size_(piece_size),
        blocks_((file.size() + block_size - 1) / block_size),
        slots_(entries, -1),
        ready_(blocks_),
        dirty_(blocks_) {
    content = Padded(file, blocks_ * block_size);
  }

  int32_t Blocks() const { return blocks_; }
  int32_t PiecesPerBlock() const { return block_size_ / piece_size_; }
  bool IsCached(int32_t block) const { return std::ranges::count(slots_, block) != 0; }
  bool IsReady(int32_t block, int32_t piece) const { return ready_[block].contains(piece); }

  // The units of the stream that reading the range has to make, once the block holds an entry.
  std::vector<int> Read(int32_t block, int32_t start, int32_t length, int32_t unit) {
    Take(block);
    std::vector<int> units;
    for (int32_t piece = start / piece_size_; piece * piece_size_ < start + length; ++piece) {
      if (!ready_[block].insert(piece).second) continue;
      const int64_t begin = int64_t{block} * block_size_ + int64_t{piece} * piece_size_;
      for (int64_t at = begin; at < std::min<int64_t>(begin + piece_size_, file.size());
           at += unit) {
        units.push_back(static_cast<int>(at / unit));
      }
    }
    return units;
  }
  void Write(int32_t block, int32_t start, const Bytes& bytes) {
    std::ranges::copy(bytes, content.begin() + int64_t{block} * block_size_ + start);
    dirty_[block] = true;
  }
  void Clear(int32_t block) {
    Take(block);
    std::fill_n(content.begin() + int64_t{block} * block_size_, block_size_, 0);
    for (int32_t piece = 0; piece < PiecesPerBlock(); ++piece) ready_[block].insert(piece);
    dirty_[block] = true;
  }
  void Discard(int32_t block) {
    const auto slot = std::ranges::find(slots_, block);
    if (slot == slots_.end()) return;
    *slot = -1;
    Forget(block);
  }
  void FlushAll() {
    for (int32_t& block : slots_) Evict(std::exchange(block, -1));
  }

  Bytes file;     // What the stream holds.
  Bytes content;  // What reads see, zero beyond the end of the stream.

 private:
  void Take(int32_t block) {
    if (IsCached(block)) return;
    Evict(slots_[next_]);
    slots_[next_] = block;
    next_ = (next_ + 1) % slots_.size();
  }
  void Evict(int32_t block) {
    if (block < 0) return;
    if (dirty_[block]) {
      const int64_t begin = int64_t{block} * block_size_;
      const int64_t end = std::min<int64_t>(begin + block_size_, file.size());
      std::copy(content.begin() + begin, content.begin() + end, file.begin() + begin);
    }
    Forget(block);
  }
  // What was not written back is lost.
  void Forget(int32_t block) {
    const int64_t begin = int64_t{block} * block_size_;
    const Bytes kept = Padded(file, content.size());
    std::copy_n(kept.begin() + begin, block_size_, content.begin() + begin);
    ready_[block].clear();
    dirty_[block] = false;
  }

  int32_t block_size_;
  int32_t piece_size_;
  int32_t blocks_;
  std::vector<int32_t> slots_;
  size_t next_ = 0;
  std::vector<std::set<int32_t>> ready_;  // Per block: its pieces that hold its bytes.
  std::vector<bool> dirty_;
};

Bytes BlockBytes(const uint8_t* block, int32_t start, int32_t length) {
  return {block + start, block + start + length};
}

// Random reads, writes, clearing, discarding and flushing agree with the model: every byte read is
// one that was made or written, every unit is made at most once while its block is cached and only
// when a read needs it, the view shows exactly the pieces that are ready, and the stream receives
// exactly the changes of the blocks that leave.
TEST(BlockCache, RandomUseAgreesWithAModelInPiecesAndInWholeBlocks) {
  const struct {
    int32_t block_size, piece_size, unit, entries;
    size_t file_size;
  } cases[] = {{64, 8, 8, 3, 64 * 9 + 20},  {64, 16, 8, 2, 64 * 7},  {64, 32, 32, 1, 64 * 4 + 33},
               {64, 0, 16, 3, 64 * 9 + 50}, {64, 64, 16, 2, 64 * 5}, {16, 4, 4, 4, 37}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "blocks " << c.block_size << ", pieces " << c.piece_size);
    std::mt19937 random(c.block_size + c.piece_size + c.entries);
    const Bytes bytes = RandomBytes(random, c.file_size);
    const auto file = MakeRef<UnitStream>(bytes, c.unit);
    CBlockCache cache(file, c.block_size, c.entries, c.piece_size);
    const bool in_pieces = c.piece_size > 0 && c.piece_size < c.block_size;
    CacheModel model(bytes, c.block_size, in_pieces ? c.piece_size : c.block_size, c.entries);
    const ResidentBlocks view = cache.Resident();
    ASSERT_EQ(view.block_size, static_cast<uint64_t>(in_pieces ? c.piece_size : c.block_size));

    // Runs the work and checks that it made exactly the units listed.
    const auto makes = [&](const std::vector<int>& units, auto&& work) {
      const std::vector<int> before = file->made;
      work();
      std::vector<int> expected = before;
      for (const int unit : units) ++expected[unit];
      return file->made == expected;
    };
    for (int step = 0; step < 3000; ++step) {
      const auto block = static_cast<int32_t>(random() % model.Blocks());
      const auto start = static_cast<int32_t>(random() % c.block_size);
      const auto length = static_cast<int32_t>(1 + random() % (c.block_size - start));
      const unsigned choice = random() % 20;
      if (choice < 9) {
        const std::vector<int> units = model.Read(block, start, length, c.unit);
        const uint8_t* got = nullptr;
        ASSERT_TRUE(makes(units, [&] { got = cache.GetBytes(block, start, length); }))
            << "step " << step;
        ASSERT_EQ(BlockBytes(got, start, length),
                  BlockBytes(&model.content[int64_t{block} * c.block_size], start, length))
            << "step " << step;
      } else if (choice < 13) {
        const std::vector<int> units = model.Read(block, 0, c.block_size, c.unit);
        uint8_t* got = nullptr;
        ASSERT_TRUE(makes(units, [&] { got = cache.GetBlockForWriting(block); }))
            << "step " << step;
        ASSERT_EQ(BlockBytes(got, 0, c.block_size),
                  BlockBytes(&model.content[int64_t{block} * c.block_size], 0, c.block_size))
            << "step " << step;
        const Bytes written = RandomBytes(random, length);
        std::ranges::copy(written, got + start);
        model.Write(block, start, written);
      } else if (choice < 15) {
        ASSERT_TRUE(makes({}, [&] { cache.ClearBlock(block); })) << "step " << step;
        model.Clear(block);
      } else if (choice < 17) {
        cache.Discard(block);
        model.Discard(block);
      } else if (choice < 18) {
        cache.FlushAll();
        model.FlushAll();
      }
      ASSERT_EQ(file->bytes, model.file) << "step " << step;

      for (int32_t b = 0; b < model.Blocks(); ++b) {
        ASSERT_EQ(cache.FindBlock(b) != nullptr, model.IsCached(b)) << "step " << step;
      }
      const uint64_t offset = random() % c.file_size;
      const uint64_t piece = offset / view.block_size;
      const uint64_t span =
          1 + random() % std::min<uint64_t>(c.file_size - offset, 2 * view.block_size);
      const int32_t in_block = static_cast<int32_t>(piece % model.PiecesPerBlock());
      const bool shown = offset % view.block_size + span <= view.block_size &&
                         model.IsReady(static_cast<int32_t>(offset / c.block_size), in_block);
      const uint8_t* found = view.Find(offset, span);
      ASSERT_EQ(found != nullptr, shown) << "step " << step << ", offset " << offset;
      if (found != nullptr) {
        ASSERT_EQ(BlockBytes(found, 0, static_cast<int32_t>(span)),
                  BlockBytes(&model.content[offset], 0, static_cast<int32_t>(span)))
            << "step " << step;
      }
    }
    cache.FlushAll();
    model.FlushAll();
    EXPECT_EQ(file->bytes, model.file);
  }
}

// Reads that span pieces and blocks of a cached file, over a stream that makes units smaller than
// a sixteenth of a block: pieces are then that sixteenth, and a cache that holds every block makes
// each unit at most once, only when a read reaches it.
TEST(CachedFile, ReadsAcrossPiecesAndBlocksMakeEachUnitOnce) {
  std::mt19937 random(5);
  const Bytes bytes = RandomBytes(random, 128 * 6 + 45);
  for (const int32_t blocks_cached : {7, 2}) {
    const auto stream = MakeRef<UnitStream>(bytes, 4);
    CCachedFile file(stream, blocks_cached * 128, 128);
    std::vector<bool> reached(stream->made.size());
    for (int round = 0; round < 400; ++round) {
      const uint64_t offset = random() % bytes.size();
      const auto length =
          static_cast<int32_t>(random() % std::min<uint64_t>(bytes.size() - offset, 300));
      Bytes got(length);
      file.Read(offset, length, got.data());
      ASSERT_TRUE(std::equal(got.begin(), got.end(), bytes.begin() + offset)) << "round " << round;
      // A read reaches both units of each piece of eight bytes that it touches.
      for (uint64_t piece = offset / 8; piece * 8 < offset + length; ++piece) {
        for (const uint64_t unit : {2 * piece, 2 * piece + 1}) {
          if (unit < reached.size()) reached[unit] = true;
        }
      }
    }
    if (blocks_cached == 7) {
      for (size_t unit = 0; unit < reached.size(); ++unit) {
        EXPECT_EQ(stream->made[unit], reached[unit] ? 1 : 0) << "unit " << unit;
      }
    }
    EXPECT_EQ(file.Resident().block_size, 8u);
  }
}

}  // namespace
}  // namespace tarnwick
