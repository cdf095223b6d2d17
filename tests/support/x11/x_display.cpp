#include "support/x11/x_display.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#include "foundation/core/code_page.h"
#include "platform/sdl_subsystem.h"

// Last, for their macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tarnwick {
namespace {

constexpr int WHEEL_AWAY_BUTTON = 4;
constexpr int WHEEL_TOWARDS_BUTTON = 5;

std::string Text(int value) { return std::to_string(value); }

// The server chooses a free number and, once it is ready, prints it on a line of its own.
std::string AnnouncedDisplay(const std::string& output) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
      return ":" + line;
  }
  return "";
}

// xdotool lends a spare key to a character that the keyboard lacks and takes it back at once, often
// before the program has looked it up. So the code page's other characters get keys of their own,
// at the cost of the multimedia keys.
void AddKeysForCodePage(Display* connection) {
  constexpr int FIRST_SPARE_KEY = 150;
  constexpr KeySym UNICODE_KEYSYM = 0x1000000;
  std::vector<KeySym> symbols;
  for (int character = 0x80; character <= 0xFF; ++character) {
    const KeySym code_point = CodePageToUnicode(static_cast<char>(character));
    if (code_point > 0xFF) symbols.push_back(code_point + UNICODE_KEYSYM);
    if (code_point > 0xA0 && code_point < 0xC0) symbols.push_back(code_point);
  }
  symbols.resize((symbols.size() + 1) / 2 * 2, NoSymbol);
  for (KeySym capital = 0xC0; capital < 0xE0; ++capital) {
    symbols.push_back(capital + 0x20);
    symbols.push_back(capital);
  }
  XChangeKeyboardMapping(connection, FIRST_SPARE_KEY, 2, symbols.data(),
                         static_cast<int>(symbols.size() / 2));
  XSync(connection, False);
}

constexpr const char* COOKIE_KIND = "MIT-MAGIC-COOKIE-1";

}  // namespace

std::string XDisplay::RandomCookie() {
  constexpr int SIZE = 16;
  std::random_device random;
  std::string cookie;
  for (int i = 0; i < SIZE; ++i) cookie += static_cast<char>(random() & 0xFF);
  return cookie;
}

std::string XDisplay::Authority() const { return folder_.Native("authority"); }

// The file's record for any display: its family, address, number, kind and data, each but the
// family behind its length, in two bytes with the high one first.
std::string XDisplay::AuthorityRecord() const {
  constexpr uint16_t ANY_FAMILY = 0xFFFF;
  std::string record;
  const auto put_number = [&](size_t value) {
    record += static_cast<char>(value >> 8);
    record += static_cast<char>(value & 0xFF);
  };
  const auto put_text = [&](std::string_view text) {
    put_number(text.size());
    record += text;
  };
  put_number(ANY_FAMILY);
  put_text("");
  put_text("");
  put_text(COOKIE_KIND);
  put_text(cookie_);
  return record;
}

XDisplay::XDisplay(WindowManager manager, int width, int height) {
  WriteFileText(Authority(), AuthorityRecord());
  // Only on the abstract socket, so that the server leaves no socket folder in /tmp.
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp",
                               "-nolisten", "unix", "-auth", Authority(), "-r", "-screen", "0",
                               Text(width) + "x" + Text(height) + "x24"},
      ChildProcess::Environment{});
  Eventually([&] {
    name_ = AnnouncedDisplay(server_->Output());
    return !name_.empty() || !server_->IsRunning();
  });
  if (!name_.empty()) {
    XSetAuthorization(const_cast<char*>(COOKIE_KIND), std::strlen(COOKIE_KIND), cookie_.data(),
                      static_cast<int>(cookie_.size()));
    connection_ = XOpenDisplay(name_.c_str());
    // The copies of this program that run functions on other displays find theirs in the file.
    XSetAuthorization(nullptr, 0, nullptr, 0);
  }
  if (!connection_) throw std::runtime_error("Xvfb did not start: " + server_->Output());
  // A window may vanish between two questions about it.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  // The server switches to the keyboard of the simulated input, and its layout, at the first key.
  Key("shift");
  AddKeysForCodePage(connection_);

  if (manager == WindowManager::NONE) return;
  manager_ = Start({"openbox", "--sm-disable", "--startup", "echo managing"},
                   {{"HOME", folder_.Native()}});
  EXPECT_TRUE(manager_->WaitForOutput("managing"));
}

XDisplay::~XDisplay() { StopServer(); }

void XDisplay::StopServer() {
  clipboard_owner_.reset();
  manager_.reset();
  if (connection_) XCloseDisplay(connection_);
  connection_ = nullptr;
  // Asked to end, the server removes what it made.
  server_->Signal(SIGTERM);
  server_->WaitForExit();
}

std::unique_ptr<ChildProcess> XDisplay::Start(const std::vector<std::string>& arguments,
                                              ChildProcess::Environment environment) const {
  return std::make_unique<ChildProcess>(arguments, OnThisDisplay(std::move(environment)));
}

std::unique_ptr<ChildProcess> XDisplay::Start(const std::function<void()>& body,
                                              ChildProcess::Environment environment) const {
  const auto with_fresh_sdl = [&] {
    OsStopSdl();
    // Xlib's handlers as a program of its own starts with, not the test's, which lets all pass.
    XSetErrorHandler(nullptr);
    XSetIOErrorHandler(nullptr);
    body();
  };
  return std::make_unique<ChildProcess>(with_fresh_sdl, OnThisDisplay(std::move(environment)));
}

ChildProcess::Environment XDisplay::OnThisDisplay(ChildProcess::Environment environment) const {
  // What programs keep there for the session, such as Tarnwick's lock, goes with the display.
  environment.emplace("XDG_RUNTIME_DIR", folder_.Native());
  environment.insert({{"DISPLAY", name_},
                      {"XAUTHORITY", Authority()},
                      {"WAYLAND_DISPLAY", ""},
                      {"XMODIFIERS", ""},
                      {"SDL_VIDEODRIVER", "x11"},
                      // SDL counts clicks by the time it reads them, not by the server's time
                      // stamps: a loaded machine could split a double click that the simulated
                      // mouse makes within a millisecond.
                      {"SDL_MOUSE_DOUBLE_CLICK_TIME", "10000"},
                      {"LC_ALL", "C.UTF-8"}});
  return environment;
}

std::string XDisplay::Run(const std::vector<std::string>& arguments) const {
  const auto process = Start(arguments);
  EXPECT_EQ(process->WaitForExit(), 0) << arguments[0] << ": " << process->Output();
  return process->Output();
}

Rect XDisplay::BoundsOf(unsigned long window) const {
  XWindowAttributes attributes = {};
  XGetWindowAttributes(connection_, window, &attributes);
  Point corner;
  Window child;
  XTranslateCoordinates(connection_, window, DefaultRootWindow(connection_), 0, 0, &corner.x,
                        &corner.y, &child);
  return Rect::FromSize(corner.x, corner.y, attributes.width, attributes.height);
}

std::string XDisplay::Property(unsigned long window, const char* name) const {
  XTextProperty property = {};
  if (!XGetTextProperty(connection_, window, &property, XInternAtom(connection_, name, False))) {
    return "";
  }
  std::string value(property.value, property.value + property.nitems);
  XFree(property.value);
  return value;
}

void XDisplay::CollectWindows(unsigned long parent, std::vector<XWindow>& windows) const {
  Window root, above, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(connection_, parent, &root, &above, &children, &count)) return;
  for (Window child : std::span(children, count)) {
    XWindowAttributes attributes = {};
    XGetWindowAttributes(connection_, child, &attributes);
    if (attributes.map_state != IsViewable) continue;
    // The window manager's frames have no protocols.
    if (Property(child, "WM_PROTOCOLS").empty()) {
      CollectWindows(child, windows);
    } else {
      windows.push_back({child, Property(child, "_NET_WM_NAME"), BoundsOf(child)});
    }
  }
  XFree(children);
}

std::vector<XWindow> XDisplay::Windows() const {
  std::vector<XWindow> windows;
  CollectWindows(DefaultRootWindow(connection_), windows);
  return windows;
}

XWindow XDisplay::WaitForWindow(const std::string& title) const {
  XWindow found;
  const bool appeared = Eventually([&] {
    Window focus;
    int revert_to;
    XGetInputFocus(connection_, &focus, &revert_to);
    for (const XWindow& window : Windows()) {
      if (window.id == focus && window.title == title) found = window;
    }
    return found.id != 0;
  });
  if (!appeared) throw std::runtime_error("no window \"" + title + "\" has the keyboard");
  return found;
}

ObjectRef<CCanvas> XDisplay::Capture(const Rect& area) const {
  auto canvas = MakeRef<CCanvas>(area.Width(), area.Height());
  const Window root = DefaultRootWindow(connection_);
  const Rect seen = RectIntersection(area, BoundsOf(root));
  if (seen.IsEmpty()) return canvas;
  XImage* image = XGetImage(connection_, root, seen.x0, seen.y0, seen.Width(), seen.Height(),
                            AllPlanes, ZPixmap);
  for (int y = 0; y < seen.Height(); ++y) {
    Colour* row = canvas->Surface().Row(seen.y0 - area.y0 + y) + seen.x0 - area.x0;
    for (int x = 0; x < seen.Width(); ++x) {
      const auto pixel = static_cast<int>(XGetPixel(image, x, y));
      row[x] = PackRgb565(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
    }
  }
  XDestroyImage(image);
  return canvas;
}

ObjectRef<CCanvas> XDisplay::Screenshot(const XWindow& window) const {
  return Capture(BoundsOf(window.id));
}

ObjectRef<CCanvas> XDisplay::Screenshot() const {
  return Capture(BoundsOf(DefaultRootWindow(connection_)));
}

void XDisplay::Xdotool(const std::string& arguments) const {
  std::istringstream words("xdotool " + arguments);
  Run({std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()});
}

void XDisplay::MoveMouse(const XWindow& window, Point at) const {
  at = at + BoundsOf(window.id).TopLeft();
  Xdotool("mousemove " + Text(at.x) + " " + Text(at.y));
}

void XDisplay::Click(const XWindow& window, Point at, MouseButton button) const {
  MoveMouse(window, at);
  Xdotool("click --delay 1 " + Text(static_cast<int>(button)));
}

void XDisplay::DoubleClick(const XWindow& window, Point at) const {
  MoveMouse(window, at);
  // As fast as a person's. A window manager takes each press before the program does, and on a
  // loaded machine it lost a second press that came a millisecond after the first.
  Xdotool("click --repeat 2 --delay 100 1");
}

void XDisplay::Drag(const XWindow& window, Point from, Point to) const {
  MoveMouse(window, from);
  Xdotool("mousedown 1");
  MoveMouse(window, RectAround(from, to).Centre());
  MoveMouse(window, to);
  Xdotool("mouseup 1");
}

void XDisplay::Wheel(int notches) const {
  Xdotool("click --delay 5 --repeat " + Text(std::abs(notches)) + " " +
          Text(notches > 0 ? WHEEL_AWAY_BUTTON : WHEEL_TOWARDS_BUTTON));
}

void XDisplay::Key(const std::string& names) const { Xdotool("key " + names); }

void XDisplay::Type(const std::string& utf8) const { Run({"xdotool", "type", "--", utf8}); }

void XDisplay::SetClipboard(const std::string& utf8) {
  const auto owner = [this] {
    return XGetSelectionOwner(connection_, XInternAtom(connection_, "CLIPBOARD", False));
  };
  const Window previous = owner();
  WriteFileText(folder_.Native("clipboard"), utf8);
  auto process = Start({"xclip", "-quiet", "-selection", "clipboard", folder_.Native("clipboard")});
  EXPECT_TRUE(Eventually([&] { return owner() != previous; })) << process->Output();
  clipboard_owner_ = std::move(process);
}

std::string XDisplay::Clipboard() const {
  const auto process = Start({"xclip", "-out", "-selection", "clipboard"});
  return process->WaitForExit() == 0 ? process->Output() : "";
}

void XDisplay::RequestClose(const XWindow& window) const {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window.id;
  event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
  XSendEvent(connection_, window.id, False, NoEventMask, &event);
  XSync(connection_, False);
}

void XDisplay::Destroy(const XWindow& window) const {
  XDestroyWindow(connection_, window.id);
  XSync(connection_, False);
}

void XDisplay::Resize(const XWindow& window, int width, int height) const {
  XResizeWindow(connection_, window.id, width, height);
  XSync(connection_, False);
}

}  // namespace tarnwick
