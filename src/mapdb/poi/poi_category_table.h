#pragma once

#include <cstdint>

#include "foundation/store/item_list.h"

namespace tarnwick {

// The icons, names and visibility of the user's own POI categories, by record index.
class CPoiCategoryTable : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  StoreAddress Address() const { return header_.Address(); }

  int32_t Count() const { return visibility_.Count(); }
  // The new category is visible. Returns its index.
  int32_t Append(const CByteArray& icon, const String& name);
  // The later categories move down one index.
  void Delete(int32_t index);

  CByteArray GetIcon(int32_t index) const { return icons_.GetItem<uint8_t>(index); }
  String GetName(int32_t index) const { return names_.GetText(index); }
  bool IsVisible(int32_t index) const { return visibility_.Get<bool>(index); }
  void SetIcon(int32_t index, const CByteArray& icon);
  void SetName(int32_t index, const String& name);
  void SetVisible(int32_t index, bool visible) { visibility_.Set(index, visible); }

  // Reads the whole table and raises FATAL_DATA_CORRUPT unless its lists are whole and no name
  // holds a zero byte, which no text typed or pasted does. Icons and visibility take any bytes.
  void CheckWhole() const;

 private:
  struct Header {
    auto Fields() { return std::tie(icons, names, visibility); }

    StoreAddress icons;
    StoreAddress names;
    StoreAddress visibility;
  };

  StoredHeader<Header> header_;
  CItemList icons_;
  CItemList names_;
  CStoreArray visibility_;
};

}  // namespace tarnwick
