#include "gui/services/file_browser.h"

namespace tarnwick {

CFileBrowser::CFileBrowser(CWidget* parent) : CFillPanel(parent) {
  list_.SetModel(model_);
  list_.Place(GetClientRect());
}

bool CFileBrowser::SetPath(const String& path, bool folders_only, CStringSortedArray extensions) {
  const RepaintLock lock(this);
  const bool complete = model_->SetPath(path, folders_only, std::move(extensions));
  list_.EnsureRowVisible(model_->CurrentFolderRow());
  return complete;
}

bool CFileBrowser::EnterFolder(const String& path) {
  const RepaintLock lock(this);
  const bool complete = model_->ChangeDir(path);
  list_.EnsureRowVisible(model_->CurrentFolderRow());
  return complete;
}

String CFileBrowser::GetSelectedPath() const {
  const int row = list_.GetSelectedRow();
  return row < 0 ? String() : model_->EntryPath(row);
}

void CFileBrowser::OnLayout() { list_.SetRect(GetClientRect()); }

void CFileBrowser::OnEvent(Event& event) {
  if (event.type == EVENT_FOCUS_GAINED) list_.SetFocus();
  if (event.type == EVENT_REPAINT_ALL) SetRect(GetDesktopRect());
}

void CFileBrowser::OnChildEvent(CWidget* child, const Event& event) {
  if (child != &list_) return;
  if (event.IsButtonDown()) list_.SetFocus();
  if (event.type == EVENT_LEFT_UP) OpenSelectedRow();
}

void CFileBrowser::OpenSelectedRow() {
  const int row = list_.GetSelectedRow();
  if (row < 0) return;
  const bool missing = model_->EntryKind(row) != ENTRY_FILE && !EnterFolder(model_->EntryPath(row));
  SendEvent({EVENT_VALUE_CHANGED, 1});
  if (missing) SendEvent({EVENT_FOLDER_MISSING, 1});
}

}  // namespace tarnwick
