#include "mapdb/style/layer_style.h"

#include "foundation/core/byte_order.h"

namespace tarnwick {

LayerStyleEntry LayerStyleEntry::Decode(std::span<const uint8_t, STORED_SIZE> bytes) {
  ByteReader in(bytes);
  LayerStyleEntry entry;
  for (StyleColour& colour : entry.colours) colour.rgb = in.U32();
  entry.pattern = in.I32();
  for (uint8_t& pen : entry.pens) pen = in.U8();
  entry.reserved = in.U8();
  for (LabelStyle* label : {&entry.name, &entry.number}) {
    label->text.rgb = in.U32();
    label->ground.rgb = in.U32();
    label->word = in.U16();
  }
  return entry;
}

void LayerStyleEntry::Encode(std::span<uint8_t, STORED_SIZE> bytes) const {
  ByteWriter out(bytes);
  for (const StyleColour colour : colours) out.U32(colour.rgb);
  out.I32(pattern);
  out.Bytes(pens);
  out.U8(reserved);
  for (const LabelStyle& label : {name, number}) {
    out.U32(label.text.rgb);
    out.U32(label.ground.rgb);
    out.U16(label.word);
  }
}

ObjectRef<CStyleRecord> CStyleRecord::Decode(std::span<const uint8_t, STORED_SIZE> bytes) {
  ByteReader in(bytes);
  auto record = MakeRef<CStyleRecord>(in.I32());
  std::ranges::copy(in.Bytes<HEAD_SIZE>(), record->head_.begin());
  for (LayerStyleEntry& entry : record->entries_) {
    entry = LayerStyleEntry::Decode(in.Bytes<LayerStyleEntry::STORED_SIZE>());
  }
  return record;
}

void CStyleRecord::Encode(std::span<uint8_t, STORED_SIZE> bytes) const {
  ByteWriter out(bytes);
  out.I32(key_);
  out.Bytes(head_);
  for (const LayerStyleEntry& entry : entries_) {
    entry.Encode(out.Take<LayerStyleEntry::STORED_SIZE>());
  }
}

}  // namespace tarnwick
