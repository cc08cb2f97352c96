/*
 * Builds one report at a time as zero-terminated ASCII in the shared transfer buffer. build_report
 * picks the builder for the requested item; the builders write labels and formatted values through
 * a Text object, and display_char turns the calculator's display codes into ASCII. The returned
 * pointer leads into the buffer itself, so the report must be used before anything else fills that
 * buffer, another report included.
 */
#include "utilities/report_text.h"

#include <algorithm>
#include <iterator>
#include <cstring>

#include "core/access/access.h"
#include "core/access/settings.h"
#include "core/access/value_text.h"
#include "core/base/chars.h"
#include "core/base/error.h"
#include "core/base/sizes.h"
#include "core/base/tokens.h"
#include "utilities/transfer_buffer.h"

namespace vexa {
namespace {

constexpr const char* kCrLf = "\r\n";

// Appends to the transfer buffer, always leaving room for the terminating 0.
class Text {
 public:
  Text() { g_transfer[0] = 0; }
  Text& operator<<(const char* s) {
    while (*s) *this << *s++;
    return *this;
  }
  Text& operator<<(char c) {
    // Once kTransferSize - 1 characters are in, further ones are dropped without notice: a report
    // that is too long is cut short but still ends in 0.
    if (n_ + 1 < kTransferSize) {
      g_transfer[n_++] = static_cast<uint8_t>(c);
      g_transfer[n_] = 0;
    }
    return *this;
  }
  // For values of 0 and up. Digits are gathered from the last to the first and then written
  // backwards: 12 gives '2', '1' and prints "12". The loop body runs once even for 0, so that
  // prints "0".
  Text& number(int v) {
    char digits[12];
    int k = 0;
    do {
      digits[k++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v > 0 && k < 11);
    while (k > 0) *this << digits[--k];
    return *this;
  }
  const char* str() const { return reinterpret_cast<const char*>(g_transfer); }

 private:
  int n_ = 0;
};

// The field the formatter writes, as ASCII. A value the core cannot format (a damaged stored
// real) shows as a field of "?".
template <typename Format>
void value_field(Text& out, int width, Format format) {
  // The field is complete before a character of it is written. A CalcError therefore leaves no
  // half value behind, and the question marks take the full width so that later columns stay in
  // place.
  ValueField field;
  try {
    field = format();
  } catch (const CalcError&) {
    for (int i = 0; i < width; ++i) out << '?';
    return;
  }
  for (const uint8_t c : field) out << display_char(c);
}

void variable_value(Text& out, uint8_t code) {
  value_field(out, kVariableTextWidth, [code] { return format_variable(code); });
}

// The labels within a table are padded to equal length so that the values line up; a new entry has
// to keep to that width.
struct Labelled {
  const char* label;
  uint8_t code;
};

void labelled_lines(Text& out, const char* heading, const Labelled* lines, int n) {
  out << heading << kCrLf;
  for (int i = 0; i < n; ++i) {
    out << lines[i].label;
    variable_value(out, lines[i].code);
    out << kCrLf;
  }
}

constexpr Labelled kFunctionRanges[] = {
    {" Xmin =", tok::kXmin}, {" Xmax =", tok::kXmax}, {" Xscl =", tok::kXscl}, {" Ymin =", tok::kYmin},
    {" Ymax =", tok::kYmax}, {" Yscl =", tok::kYscl}, {" Xres =", tok::kXres},
};
constexpr Labelled kParametricRanges[] = {
    {" Tmin =", tok::kTmin}, {" Tmax =", tok::kTmax}, {" Tstep=", tok::kTstep},
    {" Xmin =", tok::kXmin}, {" Xmax =", tok::kXmax}, {" Xscl =", tok::kXscl},
    {" Ymin =", tok::kYmin}, {" Ymax =", tok::kYmax}, {" Yscl =", tok::kYscl},
};
constexpr Labelled kOneVarResults[] = {
    {" Xmean   =", tok::kXBar}, {" Sum X   =", tok::kSumX}, {" Sum X^2 =", tok::kSumXSq},
    {" Sx      =", tok::kSx},   {" Sigma X =", tok::kSigmaX}, {" N       =", tok::kStatN},
};
constexpr Labelled kTwoVarResults[] = {
    {" Xmean   =", tok::kXBar},   {" Ymean   =", tok::kYBar},  {" Sum X   =", tok::kSumX},
    {" Sum X^2 =", tok::kSumXSq}, {" Sum Y   =", tok::kSumY},  {" Sum Y^2 =", tok::kSumYSq},
    {" Sum XY  =", tok::kSumXY},  {" Sx      =", tok::kSx},    {" Sigma X =", tok::kSigmaX},
    {" Sy      =", tok::kSy},     {" Sigma Y =", tok::kSigmaY}, {" N       =", tok::kStatN},
    {" a       =", tok::kRegA},   {" b       =", tok::kRegB},  {" r       =", tok::kRegR},
};

// Any state other than "not valid" and one-variable gets the two-variable table.
void stat_results_lines(Text& out) {
  const StatResults results = stat_results();
  if (results == StatResults::kNotValid) {
    out << "Stat Results:" << kCrLf << " Results are not valid" << kCrLf;
  } else if (results == StatResults::kOneVariable) {
    labelled_lines(out, "Stat Results:", kOneVarResults, static_cast<int>(std::size(kOneVarResults)));
  } else {
    labelled_lines(out, "Stat Results:", kTwoVarResults, static_cast<int>(std::size(kTwoVarResults)));
  }
}

// list 0 x, 1 y, 2 both.
void stat_points(Text& out, int lists) {
  static constexpr const char* kHeadings[] = {"Stat {X} Elements:", "Stat {Y} Elements:", "Stat {X,Y} Elements:"};
  out << kHeadings[lists] << kCrLf;
  int n = stat_point_count();
  if (n == 0) out << " No elements found" << kCrLf;
  // Points are counted from 1, both in the printed number and in the call to format_stat_point.
  // With no points the loop doesn't run and only the notice appears.
  for (int i = 1; i <= n; ++i) {
    out << ' ';
    out.number(i) << ") ";
    if (lists != 1) value_field(out, kVariableTextWidth, [i] { return format_stat_point(0, i); });
    if (lists == 2) out << ", ";
    if (lists != 0) value_field(out, kVariableTextWidth, [i] { return format_stat_point(1, i); });
    out << kCrLf;
  }
}

const char* const kMatrixNames[] = {"[A]", "[B]", "[C]"};

void matrix_elements(Text& out, int m) {
  out << "Matrix " << kMatrixNames[m] << " Elements:" << kCrLf;
  const MatrixSize size = matrix_size(m);
  // Rows and columns count from 1, as format_matrix_element is given them. Each row becomes one
  // text line.
  for (int r = 1; r <= size.rows; ++r) {
    for (int c = 1; c <= size.cols; ++c) {
      out << ' ';
      value_field(out, kMatrixElementTextWidth,
                  [m, r, c] { return format_matrix_element(m, r, c); });
    }
    out << kCrLf;
  }
}

void matrix_dimensions(Text& out) {
  out << "Matrix Dimensions:" << kCrLf;
  for (int m = 0; m < kMatrixCount; ++m) {
    // One digit each: dimensions are 1 to 6.
    const MatrixSize size = matrix_size(m);
    out << ' ' << kMatrixNames[m] << "  " << static_cast<char>('0' + size.rows) << " by "
        << static_cast<char>('0' + size.cols) << kCrLf;
  }
}

// Counts on the letter codes following one another from kA: kA + 2 gives 'C'. Theta has no ASCII
// letter and is shown as '@'.
char variable_letter(uint8_t code) { return code == tok::kTheta ? '@' : static_cast<char>('A' + code - tok::kA); }

void variable_line(Text& out, uint8_t code) {
  out << ' ' << variable_letter(code) << "= ";
  variable_value(out, code);
  out << kCrLf;
}

void mode_settings(Text& out) {
  out << "Mode Settings:" << kCrLf;
  switch (notation()) {
    case Notation::kNormal:
      out << " Normal";
      break;
    case Notation::kScientific:
      out << " Scientific";
      break;
    case Notation::kEngineering:
      out << " Engineering";
      break;
    // Prints no name, but the line end below still follows, so the settings after it keep their
    // line positions.
    case Notation::kUnknown:
      break;
  }
  out << kCrLf;
  const int fix = decimals();
  // The number of decimals is written as a single character, which is right for 0 to 9 only.
  if (fix >= 0) out << " Fix " << static_cast<char>('0' + fix);
  if (fix == kFloatDecimals) out << " Float";
  out << kCrLf;
  struct SettingText {
    Setting setting;
    const char* clear;
    const char* set;
  };
  static constexpr SettingText kSettings[] = {
      {Setting::kDegree, " Radian", " Degrees"},
      {Setting::kParametric, " Function", " Parametric"},
      {Setting::kDot, " Connected", " Dot"},
      {Setting::kSimultaneous, " Sequential", " Simultaneous"},
      {Setting::kGrid, " Grid Off", " Grid On"},
      {Setting::kPolar, " Rectangular", " Polar"},
  };
  // Each setting prints one of its two texts, so this part has the same number of lines in every
  // mode.
  for (const SettingText& s : kSettings) out << (setting_on(s.setting) ? s.set : s.clear) << kCrLf;
}

}  // namespace

char display_char(uint8_t code) {
  // The top bit must go before the comparisons, or a marked code would match none of them and come
  // out as '?'. Digits are shifted from their display codes to ASCII: kDigit0 + 7 gives '7'.
  code &= ch::kCodeMask;
  if (code == ch::kBlank) return ' ';
  if (code == ch::kNegative) return '-';
  if (code == ch::kPoint) return '.';
  if (code == ch::kExponentMark) return 'E';
  if (code >= ch::kDigit0 && code <= ch::kDigit0 + 9) return static_cast<char>('0' + code - ch::kDigit0);
  return '?';
}

const char* build_report(Report report, uint8_t variable) {
  // Whatever the transfer buffer held is lost from this point on, even if the report turns out
  // short.
  Text out;
  switch (report) {
    case Report::kFunctionRanges:
      labelled_lines(out, "Ranges:", kFunctionRanges, static_cast<int>(std::size(kFunctionRanges)));
      break;
    case Report::kParametricRanges:
      labelled_lines(out, "Ranges:", kParametricRanges, static_cast<int>(std::size(kParametricRanges)));
      break;
    case Report::kStatX: stat_points(out, 0); break;
    case Report::kStatY: stat_points(out, 1); break;
    case Report::kStatXY: stat_points(out, 2); break;
    case Report::kStatResults:
      stat_results_lines(out);
      break;
    case Report::kMatrixA: matrix_elements(out, 0); break;
    case Report::kMatrixB: matrix_elements(out, 1); break;
    case Report::kMatrixC: matrix_elements(out, 2); break;
    case Report::kAllMatrices:
      for (int m = 0; m < kMatrixCount; ++m) {
        matrix_elements(out, m);
        // The empty line goes between matrices only; the one after the last matrix comes from the
        // common ending below.
        if (m + 1 < kMatrixCount) out << kCrLf;
      }
      break;
    case Report::kMatrixDimensions: matrix_dimensions(out); break;
    case Report::kOneVariable: variable_line(out, variable); break;
    case Report::kAllVariables:
      out << "All Variables:" << kCrLf;
      // Steps through kLetterVarCount consecutive codes from kA; `variable` plays no part in this
      // report.
      for (int k = 0; k < kLetterVarCount; ++k)
        variable_line(out, static_cast<uint8_t>(tok::kA + k));
      break;
    case Report::kModeSettings: mode_settings(out); break;
  }
  out << kCrLf;  // every report ends with an empty line
  return out.str();
}

}  // namespace vexa
