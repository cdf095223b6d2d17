// The keyboards of the handheld layout. They type into whichever widget holds the focus.
#pragma once

#include <cstdint>

#include "gui/desktop/widget.h"

namespace tarnwick {

// The values are stored in the preferences.
enum KeyboardLayoutId : int32_t { KEYBOARD_AZERTY, KEYBOARD_QWERTY, KEYBOARD_ABCDEF };
inline constexpr int KEYBOARD_LAYOUT_COUNT = 3;

// The layout chosen last, with which new keyboards start.
inline int32_t KeyboardLayout = KEYBOARD_AZERTY;

// A grid of equal keys, at least 240 x 120 pixels.
class COnScreenKeyboard : public CWidget {
 public:
  int GetLayout() const { return layout_; }
  // Also sets KeyboardLayout. A value that is no layout gives AZERTY.
  void SetLayout(int layout);

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 protected:
  // `pattern` holds the key codes row by row, with '@' for the layout's next letter.
  COnScreenKeyboard(CWidget* parent, const char* pattern, int columns, int rows);

  void SendKey(EventType type, int code);
  void SelectAll();

 private:
  virtual void OnKeyPressed(int code) = 0;
  virtual void OnKeyReleased(int code) = 0;
  // The character on a key that has no icon.
  virtual char LabelOf(int code) const { return static_cast<char>(code); }
  // Whether the key stays highlighted after its release.
  virtual bool IsLatched(int /*code*/) const { return false; }

  void LoadKeys(int layout);
  int CodeAt(int key) const { return static_cast<uint8_t>(keys_[key]); }
  Rect KeyRect(int key) const;
  void PaintKey(CCanvas& canvas, int key) const;
  void Press(Point pointer);

  const char* pattern_;
  int columns_;
  int rows_;
  int layout_ = KEYBOARD_AZERTY;
  String keys_;
  int pressed_ = -1;
};

// Capitals, digits and editing keys, for searches.
class CSmallKeyboard : public COnScreenKeyboard {
 public:
  explicit CSmallKeyboard(CWidget* parent);

 private:
  void OnKeyPressed(int code) override;
  void OnKeyReleased(int code) override;
};

// With both cases, accents and punctuation, for names.
class CFullKeyboard : public COnScreenKeyboard {
 public:
  explicit CFullKeyboard(CWidget* parent);

 private:
  void OnKeyPressed(int code) override;
  void OnKeyReleased(int code) override;
  char LabelOf(int code) const override;
  bool IsLatched(int code) const override;

  bool shift_ = false;
  bool caps_lock_ = false;
  int pending_accent_ = 0;  // the code of an accent key, or 0
};

}  // namespace tarnwick
