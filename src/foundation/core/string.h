#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/core/fatal.h"

namespace tarnwick {

// Counted text, always ending in a NUL. Copies share one buffer until one of them is changed, and
// an empty text allocates nothing. The counts are not atomic: give another thread a text of its
// own, made from View().
template <typename Char>
class BasicString {
 public:
  using ViewType = std::basic_string_view<Char>;

  BasicString() = default;
  // Takes the characters as they are; literals with letters outside ASCII go through FromUtf8.
  BasicString(const Char* text) : BasicString(ViewType(text)) {}
  BasicString(const Char* text, int length) : BasicString(ViewType(text, length)) {}
  explicit BasicString(ViewType text);
  BasicString(std::nullptr_t) = delete;
  BasicString(const BasicString& other) : block_(other.block_) {
    if (block_) ++block_->references;
  }
  BasicString(BasicString&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  ~BasicString() {
    if (block_) Release();
  }
  BasicString& operator=(BasicString other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }

  static BasicString InitBlank(int length);

  int Length() const { return block_ ? block_->length : 0; }
  bool IsEmpty() const { return Length() == 0; }
  const Char* CStr() const { return block_ ? block_->Characters() : &NUL; }
  ViewType View() const { return {CStr(), static_cast<size_t>(Length())}; }
  // Index Length() is the NUL.
  Char operator[](int index) const {
    TW_ASSERT(index >= 0 && index <= Length());
    return CStr()[index];
  }
  const Char* begin() const { return CStr(); }
  const Char* end() const { return CStr() + Length(); }

  // The Length() characters for writing, no longer shared. Valid until the text is copied or
  // resized.
  Char* MutableData();
  // Cuts the text or fills it up with blanks.
  void Resize(int length);
  void AppendChar(Char character);
  void AppendCStr(const Char* text) { Append(text); }
  void Append(ViewType text);

  BasicString& operator+=(const BasicString& text) {
    Append(text.View());
    return *this;
  }
  friend BasicString operator+(BasicString a, const BasicString& b) { return std::move(a += b); }
  friend bool operator==(const BasicString& a, const BasicString& b) {
    return a.View() == b.View();
  }
  friend bool operator==(const BasicString& a, const Char* b) { return a.View() == b; }

 private:
  struct Block {
    Char* Characters() { return reinterpret_cast<Char*>(this + 1); }

    int32_t references;
    int32_t length;
    int32_t capacity;  // without the NUL
  };
  static constexpr Char NUL = 0;

  void Release();
  // Gives the text an unshared buffer and this length; added characters are not set.
  void SetLength(size_t length);

  Block* block_ = nullptr;
};

// The program's text: 8-bit characters of the Windows-1252 code page.
using String = BasicString<char>;
using WideString = BasicString<char16_t>;

extern template class BasicString<char>;
extern template class BasicString<char16_t>;

}  // namespace tarnwick
