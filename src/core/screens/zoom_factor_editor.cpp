// The zoom-factor editor: two value rows, XFact and YFact.
#include "core/screens/zoom_factor_editor.h"

#include <array>
#include <string_view>

#include "core/base/error.h"
#include "core/display/char_encode.h"
#include "core/display/charset.h"
#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/messages.h"
#include "core/display/text_screen.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"
#include "core/screens/key_loop.h"
#include "core/screens/value_field.h"
#include "core/screens/value_screen.h"

namespace vexa {
namespace {

// Each row: the axis letter, this label, then the value.
constexpr std::array<std::string_view, 1> kLabelText{"Fact="};
constexpr auto kLabel = ch::encode_table<ch::encoded_table_size(kLabelText), 1>(kLabelText);
constexpr int kValueColumn = 1 + ch::encoded_length(kLabelText[0]);

constexpr int kFactorCount = 2;
constexpr uint8_t kAxisChars[kFactorCount] = {ch::kLetterX, ch::kLetterY};
constexpr int kFactorOffsets[kFactorCount] = {ram::kXFact, ram::kYFact};
constexpr int kFirstRow = 1;

// Other editors keep their own item in kEditItem too, so a value other than 0 or 1 counts as row 0
// and stays within the arrays.
int current_factor() { return ram_byte(ram::kEditItem) < kFactorCount ? ram_byte(ram::kEditItem) : 0; }

void draw_row(int index) {
  lcd_set_cursor(kFirstRow + index, 0);
  lcd_clear_eol();
  lcd_put_char(kAxisChars[index]);
  lcd_put_string(kLabel.bytes.data());
  value_field_show(kFactorOffsets[index]);
}

void open_row(int index) {
  set_ram_byte(ram::kEditItem, static_cast<uint8_t>(index));
  lcd_set_cursor(kFirstRow + index, kValueColumn);
  value_field_open();
}

void store_row() {
  if (value_field_evaluate()) store_zoom_factor(current_factor());
  // An error raised while evaluating or storing skips this line, so the parse position is kept
  // until value_screen_key handles the go-to key.
  value_field_done();
}

void move(int step) {
  cursor_off();
  store_row();
  int index = current_factor();
  // Drawn after the store, so the row shows the factor as kept. On the second row a step of 1
  // gives 2, and the same row is opened again from these characters.
  draw_row(index);
  int next = index + step;
  open_row(next >= 0 && next < kFactorCount ? next : index);
}

void draw_screen() {
  lcd_put_message(msg::kZoomFactors);
  for (int i = 0; i < kFactorCount; ++i) draw_row(i);
  open_row(0);
}

void reopen_row() { open_row(current_factor()); }

// Drawing, storing and reopening share one signature, so entries in the wrong order would still
// compile.
constexpr ValueScreen kScreen{draw_screen, store_row, move, reopen_row};

}  // namespace

// Takes the value from W1 and needs an index of 0 or 1. Both checks come before the write, so a
// refused value leaves the old factor in place.
void store_zoom_factor(int index) {
  uint8_t value[ram::kRealSize];
  // The copy keeps the value while W1 and W2 serve the comparison; W1 gets it back at the end.
  ram_copy_out(value, W1, ram::kRealSize);
  if (value[real::kLastByte] & ram::kTagMatrixRef) raise_error(err::kSyntax);
  real_load_bytes(W1, value);
  reg_set_small(W2, 1);
  // The limit itself is accepted: 0.5 raises the error, 1 and 4 are stored.
  if (real_compare() == real::kLess) raise_error(err::kInvalidValue);
  value[real::kLastByte] &= static_cast<uint8_t>(~real::kTagKeep);  // a plain number: sign only
  ram_copy_in(kFactorOffsets[index], value, ram::kRealSize);
  ram_copy_in(W1, value, ram::kRealSize);
}

void zoom_factor_enter() { value_screen_enter(kScreen); }

void zoom_factor_suspend() { text_screen_suspend(); }

void zoom_factor_leave() { value_screen_leave(kScreen); }

void zoom_factor_key(uint8_t key) { value_screen_key(kScreen, key); }

const Screen kZoomFactorScreen = {zoom_factor_suspend, zoom_factor_leave, zoom_factor_enter, zoom_factor_key};

}  // namespace vexa
