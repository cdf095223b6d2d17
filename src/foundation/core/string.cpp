/*
 * Keeps a text in a counted block that several strings may share. What changes a text goes through
 * SetLength first, which leaves this string as the only holder of a block with room enough and a
 * closing NUL. Only then are the new characters written.
 */
#include "foundation/core/string.h"

#include <algorithm>
#include <functional>

#include "foundation/core/memory.h"

namespace tarnwick {

template <typename Char>
BasicString<Char>::BasicString(ViewType text) {
  Append(text);
}

template <typename Char>
BasicString<Char> BasicString<Char>::InitBlank(int length) {
  BasicString blanks;
  blanks.Resize(length);
  return blanks;
}

template <typename Char>
Char* BasicString<Char>::MutableData() {
  // Even at the same length this leaves the string a block of its own, so what the caller writes
  // reaches no other string.
  SetLength(Length());
  return block_->Characters();
}

template <typename Char>
void BasicString<Char>::Resize(int length) {
  const int old_length = Length();
  if (length == old_length) return;
  SetLength(length);
  if (length > old_length) std::fill_n(block_->Characters() + old_length, length - old_length, ' ');
}

template <typename Char>
void BasicString<Char>::AppendChar(Char character) {
  Append({&character, 1});
}

template <typename Char>
void BasicString<Char>::Append(ViewType text) {
  if (text.empty()) return;
  // A piece of this very text must outlive the reallocation.
  const bool own = std::less_equal<>()(begin(), text.data()) && std::less<>()(text.data(), end());
  const BasicString source = own ? *this : BasicString();
  const size_t old_length = Length();
  SetLength(old_length + text.size());
  std::copy(text.begin(), text.end(), block_->Characters() + old_length);
}

template <typename Char>
void BasicString<Char>::Release() {
  if (--block_->references == 0) MemFree(block_);
}

template <typename Char>
void BasicString<Char>::SetLength(size_t length) {
  // Below this limit twice a capacity that is too small still fits in 32 bits. A negative length
  // given to Resize becomes huge as size_t and ends here too.
  if (length > INT32_MAX / 2) RaiseFatalError(FATAL_OUT_OF_MEMORY);
  const auto new_length = static_cast<int32_t>(length);
  if (!block_ || block_->references > 1 || block_->capacity < new_length) {
    // A fresh text is fitted exactly; one that grows doubles, so that appending stays cheap.
    const bool grows = block_ && block_->capacity < new_length;
    // A block of 10 that needs 11 gets 20; a shared block with room enough is copied at the exact
    // length.
    const int32_t capacity = grows ? std::max(new_length, 2 * block_->capacity) : new_length;
    auto* block = static_cast<Block*>(MemAlloc(sizeof(Block) + (capacity + 1) * sizeof(Char)));
    *block = {.references = 1, .length = 0, .capacity = capacity};
    std::copy_n(CStr(), std::min(Length(), new_length), block->Characters());
    // Released only after the copy, since CStr reads the old block.
    if (block_) Release();
    block_ = block;
  }
  block_->length = new_length;
  block_->Characters()[new_length] = NUL;
}

template class BasicString<char>;
template class BasicString<char16_t>;

}  // namespace tarnwick
