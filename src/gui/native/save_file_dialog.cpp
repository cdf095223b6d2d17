#include "gui/native/save_file_dialog.h"

#include <algorithm>

#include "foundation/core/path.h"
#include "foundation/locale/built_in_images.h"
#include "gui/graphics/image.h"
#include "gui/graphics/ui_text.h"
#include "gui/native/folder_browsing.h"
#include "gui/native/form.h"
#include "gui/native/native_edit.h"
#include "gui/native/native_list.h"
#include "gui/native/native_look.h"
#include "gui/native/native_message_box.h"
#include "gui/native/native_texts.h"
#include "gui/native/screen.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

constexpr int WIDTH = 560;
constexpr int HEIGHT = 420;
// A smaller window cuts the layout off instead of squeezing it.
constexpr int MIN_WIDTH = 340;
constexpr int MIN_HEIGHT = 240;
constexpr int LABEL_WIDTH = 84;
constexpr int MAX_TYPE_ROWS = 4;

// The end of a text, which tells most about a path, as far as it fits.
String ElideFront(const String& text, int width) {
  String shown = text;
  for (int cut = 1; cut < text.Length() && TextWidth(UI_FONT_NORMAL, shown) > width; ++cut) {
    shown = "..." + String(text.View().substr(cut));
  }
  return shown;
}

class CSaveForm : public CForm {
 public:
  CSaveForm(const String& filter, const String& path, int filter_index);

  WindowClassParams GetClassParams() const override {
    return {"CSaveForm", WINDOW_DIALOG | WINDOW_RESIZABLE};
  }
  bool HandleMessage(const WindowMessage& message) override;

  // Nothing unless the user confirmed.
  const std::optional<String>& ChosenPath() const { return chosen_; }
  int FilterIndex() const { return type_list_.Selection(); }

 protected:
  void OnCreate() override;
  void OnGeometryChanged() override;
  void OnPaint(CCanvas& canvas) override;

 private:
  void OnCommand(const CWindow* sender, int code);
  // False, with nothing changed, when the folder cannot be read.
  bool ShowFolder(const String& folder);
  bool OpenFolder(const String& folder);
  void OpenSelectedEntry();
  void Confirm();
  void Complain(NativeText reason, const String& path);
  // Puts the name of a file into the name field as the user reads it.
  void ShowName(const String& name);
  // Null when no row is selected.
  const DirEntry* SelectedEntry() const;

  String filter_;
  CVector<FileType> types_;
  String folder_;
  CDirEntryArray entries_;
  std::optional<String> chosen_;
  // The file whose name the name field shows, as long as the user leaves that text alone.
  String shown_name_;
  Rect folder_box_;

  CNativePushButton up_;
  CNativeList entry_list_;
  CNativeEdit name_;
  CNativeList type_list_;
  CNativePushButton save_;
  CNativePushButton cancel_;
};

CSaveForm::CSaveForm(const String& filter, const String& path, int filter_index)
    : filter_(filter), types_(ParseFileFilter(filter)) {
  CVector<NativeListRow> rows;
  for (const FileType& type : types_) rows.Append({type.name});
  type_list_.SetRows(rows);
  if (!rows.IsEmpty()) type_list_.Select(std::clamp(filter_index, 0, rows.Count() - 1));

  const String home = HomeFolder();
  if (!ShowFolder(ResolveTypedPath(home, PathDirectory(path))) && !ShowFolder(home)) {
    ShowFolder(ResolveTypedPath(home, "/"));
  }
  ShowName(PathFileName(path));
  SetText(GetNativeText(NativeText::SAVE_AS));

  // A little above the middle, where the eye expects a dialog.
  const Rect screen = GetScreenRect();
  SetBounds(CentreRect(screen, WIDTH, HEIGHT, /*clamp=*/true));
  SetTop(screen.y0 + (screen.Height() - Bounds().Height()) / 3);
}

void CSaveForm::OnCreate() {
  for (CWindow* control :
       std::initializer_list<CWindow*>{&up_, &entry_list_, &name_, &type_list_, &save_, &cancel_}) {
    control->CreateIn(*this);
  }
  up_.SetText(GetNativeText(NativeText::PARENT_FOLDER));
  save_.SetText(GetNativeText(NativeText::SAVE));
  cancel_.SetText(GetNativeText(NativeText::CANCEL));
  SetDefaultButton(&save_);
  name_.SetFocus();
}

void CSaveForm::OnGeometryChanged() {
  const Rect area =
      RectUnion(GetClientRect(), Rect::FromSize(0, 0, MIN_WIDTH, MIN_HEIGHT)).Grown(-NATIVE_MARGIN);
  const int buttons_x = area.x1 + 1 - NATIVE_BUTTON_WIDTH;
  const int fields_x = area.x0 + LABEL_WIDTH;
  const int fields_width = buttons_x - NATIVE_GAP - fields_x;
  const int types_height = std::max(CNativeList::HeightFor(std::min(types_.Count(), MAX_TYPE_ROWS)),
                                    NATIVE_CONTROL_HEIGHT);
  const int types_y = area.y1 + 1 - types_height;
  const int name_y = types_y - NATIVE_GAP - NATIVE_CONTROL_HEIGHT;
  const auto place_button = [&](CWindow& button, int y) {
    button.SetPosition(buttons_x, y, NATIVE_BUTTON_WIDTH, NATIVE_CONTROL_HEIGHT);
  };

  folder_box_ = Rect::FromSize(fields_x, area.y0, fields_width, NATIVE_CONTROL_HEIGHT);
  place_button(up_, area.y0);
  entry_list_.SetBounds(
      {area.x0, folder_box_.y1 + 1 + NATIVE_GAP, area.x1, name_y - NATIVE_GAP - 1});
  name_.SetPosition(fields_x, name_y, fields_width, NATIVE_CONTROL_HEIGHT);
  place_button(save_, name_y);
  type_list_.SetPosition(fields_x, types_y, fields_width, types_height);
  place_button(cancel_, types_y);
}

void CSaveForm::OnPaint(CCanvas& canvas) {
  const auto label = [&](NativeText text, const Rect& field) {
    DrawNativeLabel(canvas,
                    Rect::FromSize(NATIVE_MARGIN, field.y0, LABEL_WIDTH, NATIVE_CONTROL_HEIGHT),
                    GetNativeText(text));
  };
  label(NativeText::SAVE_IN, folder_box_);
  label(NativeText::FILE_NAME, name_.Bounds());
  label(NativeText::FILE_TYPE, type_list_.Bounds());

  DrawNativeBox(canvas, folder_box_, NATIVE_BACKGROUND, NATIVE_BORDER);
  const ResourceBitmap* icon = DirIcon(DIR_ICON_OPEN_FOLDER);
  Rect inside = folder_box_.Grown(-(folder_box_.Height() - icon->Height()) / 2);
  DrawResourceImage(icon, inside.x0, inside.y0, canvas, SkipKeyColour);
  inside.x0 += icon->Width() + NATIVE_GAP;
  DrawNativeLabel(canvas, inside, ElideFront(PathForDisplay(folder_), inside.Width()));
}

bool CSaveForm::HandleMessage(const WindowMessage& message) {
  if (message.id == MSG_COMMAND) {
    OnCommand(message.sender, message.value);
    return true;
  }
  // In the list, Return opens what is selected instead of pressing the default button.
  if (message.id == MSG_CHAR && entry_list_.HasFocus()) {
    if (message.value == KEY_BACKSPACE) up_.Click();
    if (message.value == KEY_RETURN && SelectedEntry()) {
      OpenSelectedEntry();
      return true;
    }
  }
  return CForm::HandleMessage(message);
}

void CSaveForm::OnCommand(const CWindow* sender, int code) {
  if (sender == &save_) {
    Confirm();
  } else if (sender == &cancel_) {
    Close();
  } else if (sender == &up_) {
    OpenFolder(PathDirectory(folder_));
  } else if (sender == &type_list_) {
    ShowFolder(folder_);
  } else if (sender == &entry_list_ && code == COMMAND_DOUBLE_CLICKED) {
    OpenSelectedEntry();
  } else if (sender == &entry_list_ && !(SelectedEntry()->attributes & ATTR_FOLDER)) {
    ShowName(SelectedEntry()->name);
  }
}

bool CSaveForm::ShowFolder(const String& folder) {
  std::optional<CDirEntryArray> entries =
      ListFolder(folder, FilterIndex() < 0 ? FileType() : types_[FilterIndex()]);
  if (!entries) return false;
  folder_ = folder;
  entries_ = std::move(*entries);
  CVector<NativeListRow> rows;
  for (const DirEntry& entry : entries_) {
    const bool is_folder = entry.attributes & ATTR_FOLDER;
    rows.Append({ReadablePath(entry.name),
                 DirIcon(is_folder ? DIR_ICON_CLOSED_FOLDER : DIR_ICON_DOCUMENT)});
  }
  entry_list_.SetRows(std::move(rows));
  return true;
}

bool CSaveForm::OpenFolder(const String& folder) {
  if (ShowFolder(folder)) return true;
  Complain(NativeText::CANNOT_OPEN_FOLDER, folder);
  return false;
}

void CSaveForm::OpenSelectedEntry() {
  const DirEntry entry = *SelectedEntry();
  if (entry.attributes & ATTR_FOLDER) {
    OpenFolder(PathJoin(folder_, entry.name));
  } else {
    ShowName(entry.name);
    Confirm();
  }
}

void CSaveForm::Confirm() {
  String typed = name_.GetText();
  if (!shown_name_.IsEmpty() && typed == ReadablePath(shown_name_)) typed = shown_name_;
  if (typed.IsEmpty()) return SelectedEntry() ? OpenSelectedEntry() : name_.SetFocus();

  const String path = ResolveTypedPath(folder_, typed);
  if (DirectoryExists(path) || typed.View().ends_with('/') || typed.View().ends_with('\\')) {
    if (OpenFolder(path)) name_.SetText(String());
    return;
  }
  if (!DirectoryExists(PathDirectory(path))) {
    return Complain(NativeText::CANNOT_OPEN_FOLDER, PathDirectory(path));
  }
  const String file = AppendFilterExtension(path, filter_, FilterIndex());
  if (!CanWriteFile(file)) return Complain(NativeText::CANNOT_WRITE_FILE, file);
  chosen_ = file;
  Close();
}

void CSaveForm::Complain(NativeText reason, const String& path) {
  NativeMessageBox(GetNativeText(reason) + "\n" + PathForDisplay(path), GetText(),
                   BOX_OK | BOX_WARNING_ICON);
}

void CSaveForm::ShowName(const String& name) {
  shown_name_ = name;
  name_.SetText(ReadablePath(name));
}

const DirEntry* CSaveForm::SelectedEntry() const {
  return entry_list_.Selection() < 0 ? nullptr : &entries_[entry_list_.Selection()];
}

}  // namespace

bool ShowSaveFileDialog(const String& filter, String& path, int& filter_index) {
  int chosen_index = filter_index;
  return ShowSaveFileDialog(filter, path, filter_index, chosen_index);
}

bool ShowSaveFileDialog(const String& filter, String& path, int& filter_index, int& chosen_index) {
  CSaveForm form(filter, path, filter_index);
  form.Create(nullptr);
  form.RunModal();
  chosen_index = form.FilterIndex();
  if (!form.ChosenPath()) return false;
  path = *form.ChosenPath();
  filter_index = form.FilterIndex();
  return true;
}

}  // namespace tarnwick
