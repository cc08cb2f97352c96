// The key-script interpreter.
#include "hosts/headless/script_harness.h"

#include <cstdio>

#include "hosts/headless/headless_pc.h"
#include "hosts/headless/text_output.h"
#include "hosts/posix/png_file.h"
#include "pc/text_font.h"
#include "shell/host_view.h"

namespace vexa::headless {
namespace {

constexpr int kScriptErrorStatus = 2;
constexpr uint8_t kGreyWhite = 255, kGreyBlack = 0;
// Grey levels (luminance) of the 16 text-mode colours.
constexpr uint8_t kColourGrey[16] = {0, 19, 100, 119, 51, 70, 101, 170, 85, 104, 185, 204, 136, 155, 236, 255};
constexpr int kForegroundMask = 0x0F;
// Three bits only: the top bit of a cell's attribute takes no part in the background colour.
constexpr int kBackgroundMask = 0x07;

}  // namespace

// Only a reference to the script and bare pointers are kept, so all three must outlive the
// harness.
ScriptHarness::ScriptHarness(const std::vector<Step>& script, ScriptReader* reader, HeadlessPc* pc)
    : script_(script), reader_(reader), pc_(pc) {}

// Steps for which run_step returns false, such as pictures and printed text, are run through in
// the same call, so they show the state before the next input.
bool ScriptHarness::run_next() {
  for (;;) {
    Step step;
    if (reader_) {
      std::string error;
      const ScriptReader::Next next = reader_->next(&step, &error);
      if (next == ScriptReader::Next::kEnd) return false;
      // A malformed item stops the run where it is reached.
      if (next == ScriptReader::Next::kError) {
        std::fprintf(stderr, "vexa: %s\n", error.c_str());
        // This call must not return: after an error there is no step to go on with.
        host_view::end_run(kScriptErrorStatus);
      }
    } else {
      if (next_step_ >= script_.size()) return false;
      // The index moves on before the step runs, so used_up() is already true while the last step
      // of a list is being carried out.
      step = script_[next_step_++];
    }
    if (run_step(step)) return true;
  }
}

// Prints the problem with the step's place in the script and ends the run with status 2. The cases
// of run_step carry on below their checks without a return, so they depend on this never coming
// back.
void ScriptHarness::fail_script(const Step& step, const std::string& problem) {
  std::fprintf(stderr, "vexa: %s\n", script_error(step.where, problem).c_str());
  host_view::end_run(kScriptErrorStatus);
}

// Returns true when the step gave the program input or let time pass, which makes run_next stop
// and hand control back; false lets the next step follow at once.
bool ScriptHarness::run_step(const Step& step) {
  bool mouse = pc_->mouse_installed();
  switch (step.kind) {
    case StepKind::kKey:
      pc_->type_key(step.key, step.shift);
      return true;
    case StepKind::kClick:
    case StepKind::kRightClick:
    // A press is a click without its release: the left button stays held, through any moves that
    // follow, until a release step.
    case StepKind::kPress: {
      if (!mouse) fail_script(step, "there is no mouse (--no-mouse)");
      int button = step.kind == StepKind::kRightClick ? pc::kMouseRight : pc::kMouseLeft;
      pc_->press(button, step.x, step.y);
      if (step.kind != StepKind::kPress) pc_->release(button);
      return true;
    }
    case StepKind::kRelease:
      if (!mouse) fail_script(step, "there is no mouse (--no-mouse)");
      pc_->release(pc::kMouseLeft);
      return true;
    case StepKind::kMove:
      if (!mouse) fail_script(step, "there is no mouse (--no-mouse)");
      pc_->move_pointer(step.x, step.y);
      return true;
    // The key's place is looked up when the step runs, so it depends on the view shown at that
    // moment; the key is then clicked with the left button like any other point.
    case StepKind::kFaceKey: {
      if (!mouse) fail_script(step, "there is no mouse (--no-mouse)");
      int x, y;
      if (!host_view::face_key_centre(step.arg, &x, &y))
        fail_script(step, "the current view shows no key " + step.arg);
      pc_->press(pc::kMouseLeft, x, y);
      pc_->release(pc::kMouseLeft);
      return true;
    }
    case StepKind::kWait:
      // A wait of 0 ticks passes no time, so it counts as no input and the script goes on.
      if (step.n == 0) return false;
      pc_->pass_ticks(step.n);
      return true;
    // Arming gives the program no input yet, so the following step runs in the same call.
    case StepKind::kBreak:
      pc_->arm_break();
      return false;
    case StepKind::kScreen:
      write_screen_png(step);
      return false;
    case StepKind::kLcd:
      write_lcd_png(step);
      return false;
    case StepKind::kRam:
      if (!posix::write_host_file(step.arg, host_view::ram_image()))
        fail_script(step, "cannot write " + step.arg);
      return false;
    case StepKind::kText:
      std::fputs(host_view::calculator_text().c_str(), stdout);
      // Output to a pipe or file is held in a buffer by the C library; flushing lets a reader see
      // each answer as its step runs.
      std::fflush(stdout);
      return false;
    case StepKind::kPaste:
      // The clipboard must hold the text before Ctrl+V is typed, as the key carries none itself.
      // Whatever was there is replaced.
      pc_->set_clipboard_text(step.arg);
      pc_->type_key(pc::kKeyCtrlV, false);
      return true;
    case StepKind::kClipboard:
      std::fputs((pc_->clipboard_text() + "\n").c_str(), stdout);
      std::fflush(stdout);
      return false;
    case StepKind::kNote:
      std::fputs((pc_->note() + "\n").c_str(), stdout);
      std::fflush(stdout);
      return false;
    case StepKind::kTextScreen:
      // In any other video mode the step prints nothing, not even empty lines.
      if (pc_->video_mode() == pc::VideoMode::kText) {
        std::fputs(text_screen_lines(pc_->text_cells()).c_str(), stdout);
        std::fflush(stdout);
      }
      return false;
    case StepKind::kPrinter:
      // Only the low 8 bits count: 0x190 would set 0x90.
      pc_->set_printer_status(static_cast<uint8_t>(step.n));
      return false;
  }
  return false;
}

// Draws the screen as one grey byte per pixel, from the bitmap in graphics mode or from the
// character cells in text mode. In any other mode the picture stays black but is still written.
void ScriptHarness::write_screen_png(const Step& step) {
  posix::Picture picture{pc::kScreenWidth, pc::kScreenHeight, 1, {}};
  std::vector<uint8_t>& grey = picture.pixels;
  grey.assign(static_cast<size_t>(pc::kScreenWidth) * pc::kScreenHeight, kGreyBlack);
  if (pc_->video_mode() == pc::VideoMode::kGraphics) {
    // Eight pixels share a byte, the leftmost in the highest bit: x = 10 is in byte 1 of its row
    // under the mask 0x80 >> 2 = 0x20.
    for (int y = 0; y < pc::kScreenHeight; ++y)
      for (int x = 0; x < pc::kScreenWidth; ++x)
        if (pc_->graphics()[y * pc::kScreenRowBytes + x / 8] & (0x80 >> (x % 8)))
          grey[static_cast<size_t>(y) * pc::kScreenWidth + x] = kGreyWhite;
  } else if (pc_->video_mode() == pc::VideoMode::kText) {
    // Each cell in the 8x8 text font, foreground and background as the grey of their colour.
    for (int r = 0; r < pc::kTextRows; ++r)
      for (int c = 0; c < pc::kTextCols; ++c) {
        // The low byte is the character and the high byte its colours: 0x1F41 is character 0x41
        // with foreground 15 (grey 255) on background 1 (grey 19).
        uint16_t cell = pc_->text_cells()[r * pc::kTextCols + c];
        const uint8_t* glyph = text_glyph(static_cast<uint8_t>(cell & 0xFF));
        uint8_t fg = kColourGrey[(cell >> 8) & kForegroundMask];
        uint8_t bg = kColourGrey[(cell >> 12) & kBackgroundMask];
        // Each glyph byte is one row of 8 pixels, highest bit leftmost. Row 1, pixel 4 of the cell
        // at r = 2, c = 3 lands at picture row 17, column 28.
        for (int y = 0; y < kTextGlyphSize; ++y)
          for (int x = 0; x < kTextGlyphSize; ++x)
            grey[static_cast<size_t>(r * kTextGlyphSize + y) * pc::kScreenWidth + c * kTextGlyphSize + x] =
                (glyph[y] & (0x80 >> x)) ? fg : bg;
      }
  }
  if (!posix::write_png(step.arg, picture))
    fail_script(step, "cannot write " + step.arg);
}

// The reverse of the screen picture: the ground is white and the pixels that are set are black,
// one picture pixel for each LCD pixel.
void ScriptHarness::write_lcd_png(const Step& step) {
  using host_view::kLcdHeight;
  using host_view::kLcdWidth;
  posix::Picture picture{kLcdWidth, kLcdHeight, 1, {}};
  std::vector<uint8_t>& grey = picture.pixels;
  grey.assign(static_cast<size_t>(kLcdWidth) * kLcdHeight, kGreyWhite);
  for (int y = 0; y < kLcdHeight; ++y)
    for (int x = 0; x < kLcdWidth; ++x)
      if (host_view::lcd_pixel(x, y)) grey[static_cast<size_t>(y) * kLcdWidth + x] = kGreyBlack;
  if (!posix::write_png(step.arg, picture))
    fail_script(step, "cannot write " + step.arg);
}

}  // namespace vexa::headless
