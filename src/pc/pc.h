// The PC the emulator runs on: the narrow interface that stands in for the video adapter,
// keyboard, mouse driver, timer, DOS files, console, bell, clock and printer port.
// Hosts implement it (one at a time, installed with set_pc); nothing above this layer knows
// which host runs.
#pragma once
#include <cstdint>
#include <string>

namespace vexa::pc {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 200;
inline constexpr int kScreenRowBytes = kScreenWidth / 8;            // 80
inline constexpr int kScreenBytes = kScreenRowBytes * kScreenHeight;  // 16000
inline constexpr int kTextCols = 80;
inline constexpr int kTextRows = 25;

enum class VideoMode { kStartup, kGraphics, kText };

// Extended PC key values: 256 x scan code.
inline constexpr int kKeyF1 = 0x3B00;
inline constexpr int kKeyF10 = 0x4400;
inline constexpr int kKeyUp = 0x4800;
inline constexpr int kKeyLeft = 0x4B00;
inline constexpr int kKeyRight = 0x4D00;
inline constexpr int kKeyDown = 0x5000;
inline constexpr int kKeyIns = 0x5200;
inline constexpr int kKeyDel = 0x5300;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeyEnter = 13;
// The character codes a PC keyboard gives for Ctrl+C and Ctrl+V.
inline constexpr int kKeyCtrlC = 0x03;
inline constexpr int kKeyCtrlV = 0x16;
constexpr int key_f(int n) { return kKeyF1 + 0x100 * (n - 1); }  // F1..F10

// BIOS printer status bits.
inline constexpr uint8_t kPrinterTimeout = 0x01;
inline constexpr uint8_t kPrinterIoError = 0x08;
inline constexpr uint8_t kPrinterSelected = 0x10;
inline constexpr uint8_t kPrinterOutOfPaper = 0x20;
inline constexpr uint8_t kPrinterNotBusy = 0x80;

// Mouse event bits for the event handler.
inline constexpr int kMouseMoved = 0x01;
inline constexpr int kMouseRightPressed = 0x08;
inline constexpr int kMouseLeft = 0;   // button numbers
inline constexpr int kMouseRight = 1;

using TickHandler = void (*)();
using MouseEventHandler = void (*)(int events, int x, int y);

// A DOS critical error as the failing file call reports it.
inline constexpr int kLastCriticalErrorCode = 12;
struct CriticalError {
  uint16_t device_word;  // bit 15 clear: disk (block device) error
  uint8_t code;          // 0 to kLastCriticalErrorCode
};
using CriticalErrorHandler = void (*)(const CriticalError&);

// What a name in the current directory stands for.
enum class NameKind {
  kNone,          // nothing of that name
  kFile,          // a file the program may write
  kReadOnlyFile,  // a file it may only read
  kOther,         // a folder or a device
};

// What became of taking a file's lock.
enum class FileLock {
  kHeld,   // this program holds it
  kInUse,  // another running program holds it
  kNone,   // the file system gives no lock here: the program runs unguarded
};

struct DateTime {
  int year, month, day, hour, minute, second;
};

class Pc {
 public:
  virtual ~Pc() = default;

  // Video. The graphics surface is 200 rows of 80 bytes, top row first, most significant
  // bit leftmost, 1 = white. The text screen is 80x25 cells of (attribute << 8 | character).
  // Whether the host can show the 640x200 two-colour screen (the start-up display check).
  virtual bool can_show_graphics() = 0;
  virtual void set_video_mode(VideoMode mode) = 0;
  virtual VideoMode video_mode() = 0;
  virtual uint8_t* graphics() = 0;
  virtual uint16_t* text_cells() = 0;
  virtual void set_text_cursor(int row, int col) = 0;
  // Tells the host that the screen contents changed (a window host may repaint).
  virtual void screen_changed() = 0;
  // Whether anyone looks at the screen while the calculator computes (a window's user does).
  // A host that shows it only while the program waits answers false: the tick service then
  // leaves the LCD to the key wait, which draws it anyway.
  virtual bool screen_seen_while_computing() { return true; }

  // Graphics library colours in force at start (remembered by start-up, restored at exit).
  virtual int drawing_colour() { return 0; }
  virtual long background_colour() { return 0; }
  virtual void set_drawing_colour(int) {}
  virtual void set_background_colour(long) {}

  // Keyboard: one non-waiting read; character code, 256 x scan code, or 0 for none.
  virtual int read_key() = 0;
  virtual bool shift_held() = 0;
  // The user asked the program to end (window closed, end of a key script). From then on
  // read_key gives ESC and the shell runs the normal shutdown at its next key wait.
  virtual bool quit_requested() { return false; }
  // The shutdown has begun: a host whose user asked it to end (a closed window) gives real
  // keys again, so that the user answers the exit's prompts and sees its messages.
  virtual void exit_started() {}
  // A user sits at this PC and can answer a question the program asks only now and then
  // (a window). A scripted PC cannot: its keys were written for the usual questions.
  virtual bool interactive() { return false; }

  // The desktop's clipboard as UTF-8 text: what Ctrl+V pastes and Ctrl+C fills. A PC without
  // one gives empty text and keeps nothing.
  virtual std::string clipboard_text() { return {}; }
  virtual void set_clipboard_text(const std::string&) {}
  // A short message for the user beside the picture (the window's title, for a few seconds):
  // where a paste stopped and why. A PC without a place for it drops it.
  virtual void show_note(const std::string&) {}

  // Mouse driver.
  virtual bool mouse_installed() = 0;   // a driver is present
  virtual bool mouse_reset() = 0;       // false: no mouse answers
  virtual void mouse_show() = 0;
  virtual void mouse_hide() = 0;
  virtual void mouse_state(int* x, int* y, int* buttons) = 0;  // buttons bit 0 left, bit 1 right
  virtual void mouse_set_position(int x, int y) = 0;
  // Presses of the button since the last ask, and the position of the last press.
  virtual int mouse_presses(int button, int* x, int* y) = 0;
  virtual void mouse_set_x_limits(int min, int max) = 0;
  virtual void mouse_set_y_limits(int min, int max) = 0;
  virtual void mouse_set_pointer(int hot_x, int hot_y, const uint16_t screen_mask[16],
                                 const uint16_t cursor_mask[16]) = 0;
  virtual void mouse_set_event_handler(int event_mask, MouseEventHandler handler) = 0;
  virtual void mouse_light_pen_off() = 0;
  virtual void mouse_set_mickey_ratio(int horizontal, int vertical) = 0;
  virtual void mouse_set_double_speed(int mickeys_per_second) = 0;
  virtual void mouse_save_state() = 0;
  virtual void mouse_restore_state() = 0;

  // Timer: the handler runs once for every 18.2 Hz tick, at safe points only: inside
  // wait_for_event and poll_ticks, never in the middle of other code.
  virtual void set_tick_handler(TickHandler handler) = 0;
  // Called from the core's long loops while it computes: runs the handler for ticks that
  // are due. Keys typed meanwhile go to the keyboard buffer.
  virtual void poll_ticks() = 0;
  // The same for a batch: `checks` tick checks of the core have passed since the last call,
  // the last of them now, as `checks` calls of poll_ticks would count them. Returns the number
  // of further checks after which the next call comes (at least 1); a host whose next tick is
  // that far away runs no tick in between.
  virtual long poll_ticks_batch(long checks) {
    (void)checks;
    poll_ticks();
    return 1;
  }
  // Checks made since the last poll_ticks_batch when the core stops computing before the
  // batch is used up (it waits for a key): counted, no tick runs.
  virtual void count_tick_checks(long checks) { (void)checks; }
  // Asked right after poll_ticks_batch: the ticks ahead at which the host itself would do
  // nothing but count time (no key to give or to arrive, no end, no break to arm; its screen
  // stays seen or unseen as it is). They fall every
  // `period` checks, the first at the end of the batch just returned; the shell runs its tick
  // handler at each of them itself and calls poll_ticks_batch next after one period more,
  // counting in its checks all those made meanwhile (as does count_tick_checks when a key
  // wait comes first). Thus a clock counted in checks skips the call per tick.
  struct QuietTicks {
    long count = 0;
    long period = 0;
  };
  virtual QuietTicks take_quiet_ticks() { return {}; }
  // Called by the shell's waiting loops (key wait, prompts) when there is nothing to do:
  // sleeps until input or the next tick, then runs the handler for due ticks. A scripted
  // host delivers its next scripted input here.
  virtual void wait_for_event() = 0;

  // DOS files, relative names in the current directory. Handles are small non-negative
  // integers; -1 is failure. A device failure calls the critical-error handler before the
  // call returns its failure; an ordinary failure (no such file, file exists) does not.
  virtual void set_critical_error_handler(CriticalErrorHandler handler);
  virtual int file_open_read(const char* name) = 0;
  virtual int file_create(const char* name, bool exclusive) = 0;       // exclusive: fail if it exists
  virtual long file_length(int handle) = 0;                            // -1 on failure
  virtual int file_read(int handle, void* buf, int count) = 0;         // bytes read, -1
  virtual int file_write(int handle, const void* buf, int count) = 0;  // bytes written, -1
  virtual int file_close(int handle) = 0;                              // 0, -1
  // Replaces `to` by `from` in one step (0, -1); used to replace a file only when complete.
  virtual int file_rename(const char* from, const char* to) = 0;
  // Gives the file `from` the second name `to` (0, -1); -1 also where the file system has
  // no such names.
  virtual int file_link(const char*, const char*) { return -1; }
  virtual int file_remove(const char* name) = 0;  // 0, -1
  virtual bool file_exists(const char* name) = 0;  // a file (not a folder) of that name
  virtual NameKind name_kind(const char* name) = 0;

  // The files a program writes on a shared file system. A new file is created beside
  // `target` (in its folder) under a name of its own, its extension .$$$, and exclusively:
  // never through a name that exists or a link; *name is the name made. Only the user may
  // read it until file_take_mode. -1 when it cannot be created.
  // A PC whose files no other program shares may make it as file_create does, under the
  // target's name with the extension .$$$ (what this default does).
  virtual int file_create_beside(const char* target, std::string* name);
  // Gives the file written through `handle` the permissions of the regular file `like` (and
  // its owner and group where the process may set them); without such a file, those of a new
  // file. 0, -1.
  virtual int file_take_mode(int, const char*) { return 0; }
  // Opens the existing regular file `name` for writing over its bytes from the start (a file
  // whose folder takes no new file); never through a link, never waiting. -1 when it cannot.
  virtual int file_open_write(const char*) { return -1; }
  // The name that `name` stands for once every link is followed (`name` itself when it is no
  // link); the file need not exist.
  virtual std::string file_target(const char* name) { return name; }
  // Whether both names are the same file.
  virtual bool file_same(const char*, const char*) { return false; }
  // Takes the lock that keeps one running copy on the memory file `name` (its folder while
  // there is no such file), until file_unlock or the end of the process.
  virtual FileLock file_lock(const char*) { return FileLock::kHeld; }
  virtual void file_unlock() {}

  // Console (standard output).
  virtual void console_write(const char* text) = 0;
  virtual void beep() = 0;
  virtual DateTime now() = 0;

  // Printer port 0: print one byte (it waits until the printer takes it or gives up); both
  // return the BIOS printer status byte.
  virtual uint8_t printer_print(uint8_t byte) = 0;
  virtual uint8_t printer_status() = 0;

 protected:
  // Reports a device failure of a file call to the installed critical-error handler.
  void report_critical_error(CriticalError error);

 private:
  CriticalErrorHandler critical_error_handler_ = nullptr;
};

// The PC in use; set by the host before the program starts.
void set_pc(Pc* pc);
Pc& the_pc();

}  // namespace vexa::pc
