// The desktop nodes that a widget is made of. Only CWidget needs them.
#pragma once

#include <optional>

#include "foundation/core/string.h"
#include "gui/desktop/desktop_node.h"

namespace tarnwick {

// A node that belongs to a widget, and is on the desktop for as long as it exists.
class CWidgetNode : public CDesktopNode {
 public:
  ~CWidgetNode() override;

  // Makes it a visible child of another node of the widget.
  void ShowIn(CDesktopNode* parent);

  CWidget* Owner() const final { return owner_; }
  // Raises an activatable widget on a press, and keeps the widget alive through HandleEvent.
  void OnNodeEvent(const Event& event) final;

 protected:
  explicit CWidgetNode(CWidget* owner);

  virtual void HandleEvent(const Event& event) = 0;
  Rect ClientRect() const;
  void Repaint();

 private:
  CWidget* owner_;
};

// The whole widget. It draws the border, by which it resizes the widget, and passes on the events
// that concern the widget as a whole.
class CFrameNode : public CWidgetNode {
 public:
  explicit CFrameNode(CWidget* owner) : CWidgetNode(owner) {}

  void PaintNode(CCanvas& canvas) override;

 private:
  struct Resizing {
    Point press;  // in the parent's coordinates; it follows the edges
    Point edge;   // on each axis -1 for the near edge, 1 for the far one, 0 for neither
  };

  void HandleEvent(const Event& event) override;
  void BeginResizing(Point pointer);
  void ResizeTo(Point pointer);

  std::optional<Resizing> resizing_;
};

// Sends EVENT_CLOSING to its caption when it is clicked.
class CCloseBoxNode : public CWidgetNode {
 public:
  explicit CCloseBoxNode(CWidget* owner) : CWidgetNode(owner) {}

  void PaintNode(CCanvas& canvas) override;

 private:
  void HandleEvent(const Event& event) override;
  void SetPressed(bool pressed);

  bool tracking_ = false;
  bool pressed_ = false;
};

// The title bar, by which an activatable widget is dragged.
class CCaptionNode : public CWidgetNode {
 public:
  explicit CCaptionNode(CWidget* owner);

  const String& GetText() const { return text_; }
  void SetText(const String& text);

  void PaintNode(CCanvas& canvas) override;

 private:
  void HandleEvent(const Event& event) override;
  void Drag(const Event& event);

  String text_;
  std::optional<Point> press_;  // while dragging
  ObjectRef<CCloseBoxNode> close_box_;
};

// The widget's own drawing, its input, and the parent of its children's frames.
class CClientNode : public CWidgetNode {
 public:
  explicit CClientNode(CWidget* owner) : CWidgetNode(owner) {}

  void PaintNode(CCanvas& canvas) override;

 private:
  void HandleEvent(const Event& event) override;
};

}  // namespace tarnwick
