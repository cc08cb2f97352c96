// The two face pictures, drawn once at first use and constant afterwards.
#include <array>
#include <cstring>

#include "shell/face_font.h"
#include "shell/face_layout.h"
#include "shell/key_table.h"
#include "shell/pc_screen.h"
#include "shell/screen_bits.h"

namespace vexa {

namespace {

using layout::Rect;
using Picture = std::array<uint8_t, pc::kScreenBytes>;

constexpr int kLegendSx = 2;        // key legends: columns doubled for bold strokes
constexpr int kLegendGap = 1;
constexpr int kSmallLegendGap = 1;
constexpr int kLegendTopInset = 1;  // a blank line between outline and legend
constexpr int kSmallLegendRise = 7; // small legends: top line this far above the inside

Rect grown(const Rect& r, int d) { return {r.x0 - d, r.y0 - d, r.x1 + d, r.y1 + d}; }

void checkerboard(uint8_t* pic) {
  std::memset(pic, 0, pc::kScreenBytes);
  for (int y = 0; y < pc::kScreenHeight; ++y)
    for (int x = 0; x < pc::kScreenWidth; ++x)
      if ((x + y) & 1) put_pixel(pic, x, y, true);
}

// A white box whose inside is `inside`, with a one-pixel black outline around it.
void outlined_box(uint8_t* pic, const Rect& inside) {
  fill_rect(pic, grown(inside, 1), false);
  fill_rect(pic, inside, true);
}

// A key: an outlined box with a shadow line along its right and bottom edges, so that it
// stands up from the panel.
void raised_key(uint8_t* pic, const Rect& in) {
  outlined_box(pic, in);
  constexpr int kShadow = 2;  // the shadow's distance from the inside
  fill_rect(pic, {in.x1 + kShadow, in.y0, in.x1 + kShadow, in.y1 + kShadow}, false);
  fill_rect(pic, {in.x0, in.y1 + kShadow, in.x1 + kShadow, in.y1 + kShadow}, false);
}

void centred_text(uint8_t* pic, const Rect& inside, const char* text, int sx, int gap) {
  const int w = face_text_width(text, sx, gap);
  const int x = inside.x0 + (inside.x1 - inside.x0 + 1 - w) / 2;
  const int y = inside.y0 + (inside.y1 - inside.y0 + 1 - kFaceFontHeight) / 2;
  draw_face_text(pic, x, y, text, sx, 1, gap);
}

// Solid triangles for the arrow keys, centred in the key's inside.
void arrow_horizontal(uint8_t* pic, const Rect& in, bool left) {
  constexpr int kHalfHeight = 4, kStep = 3;
  const int len = kHalfHeight * kStep;
  const int cy = (in.y0 + in.y1) / 2;
  const int x0 = in.x0 + (in.x1 - in.x0 + 1 - (len + 1)) / 2;
  for (int d = -kHalfHeight; d <= kHalfHeight; ++d) {
    const int cut = (d < 0 ? -d : d) * kStep;
    if (left)
      fill_rect(pic, {x0 + cut, cy + d, x0 + len, cy + d}, false);
    else
      fill_rect(pic, {x0, cy + d, x0 + len - cut, cy + d}, false);
  }
}

void arrow_vertical(uint8_t* pic, const Rect& in, bool up) {
  constexpr int kRows = 5;
  constexpr int kHalfWidths[kRows] = {0, 2, 4, 6, 8};
  const int cx = (in.x0 + in.x1 + 1) / 2;
  const int y0 = in.y0 + (in.y1 - in.y0 + 1 - kRows) / 2;
  for (int i = 0; i < kRows; ++i) {
    const int hw = kHalfWidths[i];
    const int y = up ? y0 + i : y0 + kRows - 1 - i;
    fill_rect(pic, {cx - hw - 1, y, cx + hw, y}, false);
  }
}

// The arrows stay flat: shadows would close the gap in the middle of the cluster into what
// looks like a fifth key.
void arrow_key(uint8_t* pic, const Rect& in, int pos) {
  outlined_box(pic, in);
  if (pos == kKeyPosLeft || pos == kKeyPosRight)
    arrow_horizontal(pic, in, pos == kKeyPosLeft);
  else
    arrow_vertical(pic, in, pos == kKeyPosUp);
}

void buttons(uint8_t* pic, const char* first_label) {
  for (int i = 0; i < 3; ++i) {
    const int pos = kKeyPosDisplay + i;
    Rect in{};
    key_rectangle(View::kCalculator, pos, &in.x0, &in.y0, &in.x1, &in.y1);
    raised_key(pic, in);
    centred_text(pic, in, i == 0 ? first_label : kKeyTable[pos].legend, kLegendSx, kLegendGap);
  }
}

void lcd_window(uint8_t* pic, const Rect& frame, const Rect& window) {
  fill_rect(pic, grown(frame, 1), true);  // a white line sets the frame off the background
  fill_rect(pic, frame, false);
  fill_rect(pic, window, true);
}

void grid_key(uint8_t* pic, int pos) {
  Rect in{};
  key_rectangle(View::kCalculator, pos, &in.x0, &in.y0, &in.x1, &in.y1);
  raised_key(pic, in);
  const KeyInfo& k = kKeyTable[pos];
  const int text_y = in.y0 + kLegendTopInset;
  const int w = face_text_width(k.legend, kLegendSx, kLegendGap);
  draw_face_text(pic, in.x0 + (layout::kKeyInsideWidth - w) / 2, text_y, k.legend, kLegendSx, 1,
                 kLegendGap);
  // 2nd legends stand at the left of the key, ALPHA legends at the right, so the side tells
  // which shift key gives them.
  const int small_y = in.y0 - kSmallLegendRise;
  if (k.second_legend[0])
    draw_face_text(pic, in.x0 - 1, small_y, k.second_legend, 1, 1, kSmallLegendGap);
  if (k.alpha_legend[0]) {
    const int aw = face_text_width(k.alpha_legend, 1, kSmallLegendGap);
    draw_face_text(pic, in.x1 + 1 - aw + 1, small_y, k.alpha_legend, 1, 1, kSmallLegendGap);
  }
}

// The logo: the name in wide letters of its own over a rule and a subtitle, on a framed plate.
constexpr FaceGlyph kLogoLetters[] = {
    face_glyph_from_picture("#...# #...# .#.#. .#.#. ..#.."),  // V
    face_glyph_from_picture("#### #... ###. #... ####"),       // E
    face_glyph_from_picture("#...# .#.#. ..#.. .#.#. #...#"),  // X
    face_glyph_from_picture("..#.. .#.#. #...# ##### #...#"),  // A
};

void logo(uint8_t* pic) {
  constexpr const char* kSubtitle = "GRAPHING CALCULATOR";
  constexpr int kSx = 4, kSy = 4, kGap = 5, kTop = 3;
  const Rect& a = layout::kLogo;
  const int width = a.x1 - a.x0 + 1;
  int name_w = -kGap;
  for (const FaceGlyph& g : kLogoLetters) name_w += g.width * kSx + kGap;
  outlined_box(pic, grown(a, -1));
  int x = a.x0 + (width - name_w) / 2;
  for (const FaceGlyph& g : kLogoLetters) {
    draw_face_glyph(pic, x, a.y0 + kTop, g, kSx, kSy);
    x += g.width * kSx + kGap;
  }
  const int rule_y = a.y0 + kTop + kFaceFontHeight * kSy + 1;
  fill_rect(pic, {a.x0 + 4, rule_y, a.x1 - 4, rule_y}, false);
  const int sub_w = face_text_width(kSubtitle, 1, 1);
  draw_face_text(pic, a.x0 + (width - sub_w) / 2, rule_y + 2, kSubtitle, 1, 1, 1);
}

// The name in bold letters under the large LCD, right-aligned with its frame.
void name_plate(uint8_t* pic) {
  constexpr const char* kName = "VEXA";
  const int w = face_text_width(kName, kLegendSx, kLegendGap);
  const Rect in{layout::kLargeLcdFrame.x1 - w - 5, layout::kLargeLcdFrame.y1 + 6,
                layout::kLargeLcdFrame.x1 - 1, layout::kLargeLcdFrame.y1 + 6 + 8};
  outlined_box(pic, in);
  centred_text(pic, in, kName, kLegendSx, kLegendGap);
}

Picture make_calculator_face() {
  Picture pic{};
  checkerboard(pic.data());
  const Rect& p = layout::kPanel;
  fill_rect(pic.data(), grown(p, 1), true);
  fill_rect(pic.data(), p, false);
  fill_rect(pic.data(), grown(p, -1), true);
  for (int pos = 0; pos < kGridKeys; ++pos) {
    if (is_arrow_position(pos)) {
      Rect in{};
      key_rectangle(View::kCalculator, pos, &in.x0, &in.y0, &in.x1, &in.y1);
      arrow_key(pic.data(), in, pos);
    } else {
      grid_key(pic.data(), pos);
    }
  }
  buttons(pic.data(), kKeyTable[kKeyPosDisplay].legend);
  lcd_window(pic.data(), layout::kSmallLcdFrame, layout::kSmallLcdWindow);
  logo(pic.data());
  return pic;
}

Picture make_display_face() {
  Picture pic{};
  checkerboard(pic.data());
  for (int pos : {kKeyPosLeft, kKeyPosUp, kKeyPosDown, kKeyPosRight}) {
    Rect in{};
    key_rectangle(View::kDisplay, pos, &in.x0, &in.y0, &in.x1, &in.y1);
    arrow_key(pic.data(), in, pos);
  }
  raised_key(pic.data(), layout::kDispEnter);
  centred_text(pic.data(), layout::kDispEnter, kKeyTable[kKeyPosEnter].legend, kLegendSx,
               kLegendGap);
  buttons(pic.data(), "CALC");
  lcd_window(pic.data(), layout::kLargeLcdFrame, layout::kLargeLcdWindow);
  name_plate(pic.data());
  return pic;
}

}  // namespace

const uint8_t* calculator_face() {
  static const Picture face = make_calculator_face();
  return face.data();
}

const uint8_t* display_face() {
  static const Picture face = make_display_face();
  return face.data();
}

}  // namespace vexa
