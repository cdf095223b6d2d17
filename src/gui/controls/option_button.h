#pragma once

#include "gui/controls/press_tracker.h"
#include "gui/desktop/widget.h"

namespace tarnwick {

// What check boxes and radio buttons share: a mark with a label to its right. A click that changes
// the mark sends EVENT_VALUE_CHANGED; the setters send nothing.
class COptionButton : public CWidget {
 public:
  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked);
  // Also resizes the control to fit the label, keeping its top left corner.
  void SetLabel(const String& label);
  void SetCaption(const String& caption) override { SetLabel(caption); }
  String GetCaption() const override { return label_; }

  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 protected:
  COptionButton(CWidget* parent, const String& label);

 private:
  virtual void PaintMark(CCanvas& canvas, bool pushed) = 0;
  virtual bool CheckedAfterClick() const = 0;

  String label_;
  bool checked_ = false;
  PressTracker press_;
};

class CCheckBox : public COptionButton {
 public:
  explicit CCheckBox(CWidget* parent, const String& label = {}) : COptionButton(parent, label) {}

 private:
  void PaintMark(CCanvas& canvas, bool pushed) override;
  bool CheckedAfterClick() const override { return !IsChecked(); }
};

// A click only ever turns it on: the owner of a group turns the others off.
class CRadioButton : public COptionButton {
 public:
  explicit CRadioButton(CWidget* parent, const String& label = {}) : COptionButton(parent, label) {}

 private:
  void PaintMark(CCanvas& canvas, bool pushed) override;
  bool CheckedAfterClick() const override { return true; }
};

// The 13 x 13 box of a check box, and its tick alone, for lists whose rows show them.
void DrawCheckBox(CCanvas& canvas, Point top_left, bool checked, bool pushed = false);
void DrawCheckMark(CCanvas& canvas, Point box_top_left);

}  // namespace tarnwick
