#include "foundation/store/size_class.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr int32_t OFFSET_SIZE = STORED_SIZE_OF<int32_t>;

void WriteZeros(CStoreDevice& device, StoreAddress at, int32_t length) {
  static constexpr int32_t PIECE = 256;
  static constexpr uint8_t ZEROS[PIECE] = {};
  for (; length > 0; length -= PIECE) {
    const int32_t piece = std::min(length, PIECE);
    device.Write(at.stream, at.offset, piece, ZEROS);
    at.offset += piece;
  }
}

}  // namespace

void COffsetStack::Bind(const ObjectRef<CStoreDevice>& device, int32_t stream) {
  device_ = device;
  stream_ = stream;
}

void COffsetStack::Unbind() { Bind(nullptr, -1); }

bool COffsetStack::IsEmpty() const { return device_->StreamSize(stream_) == 0; }

void COffsetStack::Push(int32_t offset) {
  device_->WriteValue({stream_, device_->GrowStream(stream_, OFFSET_SIZE)}, offset);
}

int32_t COffsetStack::Pop() {
  const int32_t top = device_->StreamSize(stream_) - OFFSET_SIZE;
  const auto offset = device_->ReadValue<int32_t>({stream_, top});
  device_->SetStreamSize(stream_, top);
  return offset;
}

void CSizeClass::Create(const ObjectRef<CStoreDevice>& device, StoreAddress at,
                        int32_t block_size) {
  const SizeClassRecord record{.header = {at, STORED_SIZE_OF<SizeClassRecord>},
                               .free_stream = device->CreateStream(),
                               .block_stream = device->CreateStream(),
                               .block_size = block_size};
  device->WriteValue(at, record);
  Load(device, at);
}

void CSizeClass::Load(const ObjectRef<CStoreDevice>& device, StoreAddress at) {
  device_ = device;
  record_ = device->ReadValue<SizeClassRecord>(at);
  CheckData(record_.header == RecordHeader{at, STORED_SIZE_OF<SizeClassRecord>});
  free_blocks_.Bind(device, record_.free_stream);
}

void CSizeClass::Close() {
  device_ = nullptr;
  record_ = {};
  free_blocks_.Unbind();
}

void CSizeClass::DeleteStreams() {
  device_->DeleteStream(record_.free_stream);
  device_->DeleteStream(record_.block_stream);
}

StoreAddress CSizeClass::Take() {
  StoreAddress block{.stream = record_.block_stream};
  if (free_blocks_.IsEmpty()) {
    block.offset = device_->GrowStream(block.stream, BlockSize());
  } else {
    block.offset = free_blocks_.Pop();
    WriteZeros(*device_, block, BlockSize());
  }
  device_->WriteValue(block, RecordHeader{block, BlockSize()});
  return block;
}

void CSizeClass::GiveBack(StoreAddress block) {
  CheckData(block.stream == record_.block_stream);
  if (int64_t{block.offset} + BlockSize() == device_->StreamSize(block.stream)) {
    device_->SetStreamSize(block.stream, block.offset);
  } else {
    free_blocks_.Push(block.offset);
  }
}

}  // namespace tarnwick
