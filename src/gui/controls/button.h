#pragma once

#include "gui/controls/press_tracker.h"
#include "gui/desktop/widget.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {

// The base of the push buttons. Sends EVENT_PRESSED when the left button goes down on it and
// EVENT_CLICKED when it is released there.
class CButton : public CWidget {
 public:
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 protected:
  CButton(CWidget* parent, int min_width, int min_height, bool draw_face = true);

  // Draws on the blank face, under its rings.
  virtual void PaintContent(CCanvas& canvas) = 0;

 private:
  bool draw_face_;
  PressTracker press_;
};

// A push button with a centred caption, at least 16 x 16.
class CTextButton : public CButton {
 public:
  explicit CTextButton(CWidget* parent, const String& caption = {});

  String GetCaption() const override { return caption_; }
  void SetCaption(const String& caption) override;
  // One of the UI_FONT_ indexes.
  void SetFont(int font);

 protected:
  void PaintContent(CCanvas& canvas) override;

 private:
  String caption_;
  int font_ = UI_FONT_NORMAL;
};

enum ArrowDirection { ARROW_UP, ARROW_DOWN, ARROW_LEFT, ARROW_RIGHT };

// A push button with a small triangle.
class CArrowButton : public CButton {
 public:
  CArrowButton(CWidget* parent, ArrowDirection direction);

 protected:
  void PaintContent(CCanvas& canvas) override;

 private:
  void DrawArrow(CCanvas& canvas, Point centre, Colour colour) const;

  ArrowDirection direction_;
};

using CScrollArrowButton = CArrowButton;

}  // namespace tarnwick
