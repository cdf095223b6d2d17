#pragma once

#include <optional>

#include "gui/controls/button.h"
#include "gui/controls/combo_box.h"
#include "gui/controls/edit_field.h"
#include "gui/services/dialog.h"
#include "gui/services/file_browser.h"

namespace tarnwick {

// Lets the user choose a BMP file, starting in `folder`. Nothing unless the choice is confirmed.
std::optional<String> RunFileOpenDialog(const String& folder);

class CFileOpenDialog : public CDialog {
 public:
  CFileOpenDialog();

  std::optional<String> Run(const String& folder);

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void Centre();
  void OnBrowserEvent(const Event& event);

  CTextButton ok_button_;
  CTextButton cancel_button_;
  CFileBrowser browser_{this};
  CEditField file_field_{this};
  CComboBox type_choice_;
  // The field shows it as the user reads it.
  String chosen_path_;
};

}  // namespace tarnwick
