// What the two parameter dialogs share: pages that are remembered, above a row of buttons.
#pragma once

#include <initializer_list>

#include "gui/controls/button.h"
#include "gui/controls/combo_box.h"
#include "gui/controls/tab_bar.h"
#include "gui/desktop/fill_panel.h"
#include "gui/services/dialog.h"

namespace tarnwick {

// A notebook that hands the focus to the page in front. A subclass holds the pages.
class CPageTabs : public CFillPanel {
 public:
  void OnLayout() override { bar_.Place(GetClientRect()); }
  void OnEvent(Event& event) override;

 protected:
  struct Page {
    CWidget* widget;
    String caption;
  };

  // `kept_page` says which page to show first, and follows the user's choice.
  CPageTabs(CWidget* parent, int& kept_page) : CFillPanel(parent), kept_page_(kept_page) {}
  void SetPages(std::initializer_list<Page> pages);

 private:
  int& kept_page_;
  CVector<CWidget*> pages_;
  CTabBar bar_{this};
};

// OK accepts it; Cancel, where there is one, closes it.
class CTabbedDialog : public CDialog {
 public:
  void OnLayout() override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 protected:
  CTabbedDialog(const String& caption, bool with_cancel);
  // Last in the subclass's constructor.
  void SetTabs(CPageTabs& tabs);

 private:
  bool with_cancel_;
  CPageTabs* tabs_ = nullptr;
  CTextButton ok_;
  CTextButton cancel_;
};

// The texts of messages, for a combo box.
CStringArray MessageList(std::initializer_list<int> messages);

// A message and a colon, in bold.
void DrawFieldLabel(CCanvas& canvas, int message, int x, int y);
// The same on the line of a field's own text.
void DrawFieldLabel(CCanvas& canvas, int message, int x, const CWidget& field);

}  // namespace tarnwick
