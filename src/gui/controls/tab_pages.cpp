/*
 * Keeps the pages as stacked children and shows one of them. Layout resizes just the shown page,
 * so a page gets its current size when it is presented.
 */
#include "gui/controls/tab_pages.h"

namespace tarnwick {

CTabPages::CTabPages(CWidget* parent) : CWidget(parent) {}

void CTabPages::AddPage(CWidget* page) {
  page->SetVisible(false);
  page->SetParent(this);
  pages_.Append(page);
  if (pages_.Count() == 1) Present(*page);
}

void CTabPages::ShowPage(int index) {
  if (index == shown_) return;
  // The new page is in place before the old one is hidden, so the area is not bare in between.
  CWidget* previous = pages_[std::exchange(shown_, index)];
  Present(*pages_[index]);
  previous->SetVisible(false);
}

void CTabPages::Present(CWidget& page) {
  page.Raise();
  page.Place(GetClientRect());
}

void CTabPages::OnLayout() {
  if (!pages_.IsEmpty()) pages_[shown_]->SetRect(GetClientRect());
}

void CTabPages::OnEvent(Event& event) { RelayNotification(*this, event); }

void RelayNotification(CWidget& container, const Event& event) {
  // Relies on the order of the event types: those below EVENT_CLOSING stay with the container.
  if (event.type >= EVENT_CLOSING && container.GetParent()) container.GetParent()->SendEvent(event);
}

}  // namespace tarnwick
