// Writes the binary seed inputs of the fuzz targets into DIR/<target>/ (fuzz/corpus in the
// tree): memory files, program files, evaluator texts and number texts, each made with the
// program's own routines and offsets so that the seeds follow the formats when they change.
//   vexa_make_fuzz_seeds DIR
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "core/real/format.h"
#include "shell/memory_file.h"
#include "utilities/program_file.h"
#include "utilities/program_plain_text.h"

using namespace vexa;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

fs::path g_out;

void write(const std::string& target, const std::string& name, const Bytes& bytes) {
  fs::create_directories(g_out / target);
  FILE* f = std::fopen((g_out / target / name).c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "vexa_make_fuzz_seeds: cannot write %s\n", (g_out / target / name).c_str());
    std::exit(1);
  }
}

// Program lines in the text form of the program files, as tokens.
Bytes tokens_of(std::string_view text) {
  Bytes tokens;
  TextError error;
  if (!text_to_tokens(text, &tokens, kPrgMaxBody, &error)) {
    std::fprintf(stderr, "vexa_make_fuzz_seeds: %s\n",
                 format_text_error(std::string(text), error).c_str());
    std::exit(1);
  }
  return tokens;
}

// ---- Memory files ------------------------------------------------------------------------

Bytes memory_file_of_core() {
  write_new_header();
  copy_core_to_image();
  return Bytes(g_memory_file, g_memory_file + kMemoryFileSize);
}

void put_program(int slot, const char* name, std::string_view lines) {
  uint8_t name8[ram::kProgramNameSize];
  std::memset(name8, tok::kSpace, sizeof name8);
  Bytes n = tokens_of(name);
  std::memcpy(name8, n.data(), n.size());
  Bytes body = tokens_of(lines);
  static uint8_t file[kPrgMaxSize];
  int size = build_program_file(name8, body.data(), body.size(), file, sizeof file);
  if (size < 0 || !import_checked_program(file, static_cast<int>(body.size()), slot)) {
    std::fprintf(stderr, "vexa_make_fuzz_seeds: program %s does not fit\n", name);
    std::exit(1);
  }
}

void put_function(std::string_view text) {
  Bytes t = tokens_of(text);
  std::memcpy(g_ram + ram::kFunctionArea, t.data(), t.size());
  for (int f = 1; f <= ram::kFunctionCount; ++f)
    set_ram_word(ram::function_offset_word(f), static_cast<uint16_t>(ram::kFunctionArea + t.size()));
}

void memory_file_seeds() {
  const std::string target = "memory_file";
  reset_memory();
  const Bytes reset = memory_file_of_core();
  write(target, "reset.mem", reset);

  // A memory with programs, Y1, statistics points and a variable.
  put_program(0, "ONE", "B+1->B");
  put_program(2, "SQ", "A^2->B\nPrgm1\nDisp B");
  put_program(20, "LOOP", "Lbl 1\nIS>(A,9)\nGoto 1\nDisp A");
  put_function("X^2-3X");
  store_decimal_real(ram::kDimX, "3");
  store_decimal_real(ram::kLetterVars, "2.5");
  const Bytes used = memory_file_of_core();
  write(target, "programs.mem", used);

  Bytes short_file(used.begin(), used.end() - 1);
  write(target, "short.mem", short_file);
  Bytes long_file = used;
  long_file.push_back(0);
  write(target, "long.mem", long_file);
  Bytes signature = used;
  signature[0] ^= 1;
  write(target, "signature.mem", signature);
  Bytes terminator = used;
  terminator[kSignatureLength] = 1;
  write(target, "terminator.mem", terminator);
  Bytes version = used;
  version[kVersionOffset] = kFormatVersion - 1;
  write(target, "version.mem", version);

  // Tables out of order: a program that starts after the next one, a function after the end.
  auto word_at = [](Bytes& f, int ram_offset) -> uint8_t* { return f.data() + kMemoryHeaderSize + ram_offset; };
  Bytes programs = used;
  std::swap(*word_at(programs, ram::program_offset_word(2)), *word_at(programs, ram::program_offset_word(20)));
  std::swap(*word_at(programs, ram::program_offset_word(2) + 1),
            *word_at(programs, ram::program_offset_word(20) + 1));
  write(target, "program-order.mem", programs);
  Bytes functions = used;
  *word_at(functions, ram::function_offset_word(1)) += 1;
  *word_at(functions, ram::function_offset_word(2)) -= 1;
  write(target, "function-order.mem", functions);
  Bytes matrix = used;
  *word_at(matrix, ram::matrix_record(0)) = 0xFF;  // a dimension no matrix has
  write(target, "matrix.mem", matrix);

  // A disk error in one call of the load, chosen by the last byte: 0xE0 + the call (0 open,
  // 1 length, 2 read, 3 close), + 0x10 when it is answered with Retry.
  constexpr uint8_t kFault = 0xE0, kRetry = 0x10;
  const std::pair<const char*, uint8_t> faults[] = {
      {"open-retry.mem", kFault | kRetry | 0}, {"length-esc.mem", kFault | 1},
      {"read-retry.mem", kFault | kRetry | 2}, {"close-esc.mem", kFault | 3}};
  for (const auto& [name, choice] : faults) {
    Bytes faulty = used;
    faulty.back() = choice;
    write(target, name, faulty);
  }

  // Patch lists over the reset image: (offset high, offset low, value).
  auto patch = [](int offset, uint8_t value) {
    return Bytes{static_cast<uint8_t>(offset >> 8), static_cast<uint8_t>(offset), value};
  };
  write(target, "patch-program-offset", patch(ram::program_offset_word(5), 0x50));
  write(target, "patch-function-offset", patch(ram::function_offset_word(3) + 1, 0x10));
  Bytes two = patch(ram::kDimX, 0x81);
  Bytes more = patch(ram::kDimX + 1, 0x30);
  two.insert(two.end(), more.begin(), more.end());
  write(target, "patch-points", two);
}

// ---- Program files -----------------------------------------------------------------------

void prg_import_seeds() {
  const std::string target = "prg_import";
  struct Program {
    const char* file;
    const char* name;
    const char* lines;
  };
  const Program programs[] = {
      {"one", "ONE", "B+1->B"},
      {"sq", "SQ", "A^2->B\nPrgm1\nDisp B"},
      {"loop", "LOOP", "Lbl 1\nIS>(A,9)\nGoto 1\nDisp A"},
      {"matrix", "M", "[A]*[B]->[C]\ndet[C]"},
      {"empty", "E", ""},
  };
  for (const Program& p : programs) {
    uint8_t name8[ram::kProgramNameSize];
    std::memset(name8, tok::kSpace, sizeof name8);
    Bytes n = tokens_of(p.name);
    std::memcpy(name8, n.data(), n.size());
    Bytes body = tokens_of(p.lines);
    uint8_t file[kPrgMaxSize];
    int size = build_program_file(name8, body.data(), body.size(), file, sizeof file);
    write(target, std::string(p.file) + ".prg", Bytes(file, file + size));
    std::string text = program_to_text(name8, body.data(), body.size());
    write(target, std::string(p.file) + ".txt", Bytes(text.begin(), text.end()));
  }
}

// ---- Evaluator texts ---------------------------------------------------------------------

void evaluator_seeds() {
  const std::string target = "evaluator";
  // The first byte: the length of the Y1 text, plus 0x80 when it is program 1 instead.
  constexpr uint8_t kProgramBit = 0x80;
  struct Text {
    const char* file;
    const char* y1;
    const char* entry;
    bool program = false;
  };
  const Text texts[] = {
      {"sum", "", "1+2*3"},
      {"functions", "", "sin (30)+ln (2)-e^(1)/sqrt (4)"},
      {"store", "", "2.5->A\nA^2+A!"},
      {"y1", "X^2-3X", "4->X\nY1"},
      {"nderiv", "X^3", "NDeriv(Y1,X,2)"},
      {"matrix", "", "[A]*[A]+[B]"},
      {"round", "", "Round(Pi,3)+IPart ~2.5"},
      {"nested", "", "((((1+2)*3)-4)/5)^2"},
      {"compare", "", "3<4=1"},
      {"ans", "", "5\nAns*2\nAns-1"},
      {"statistics", "", "3->Dim{x}\n1-Var\nxSort\nSumx +1"},
      {"drawing", "", "Line(0,0,1,1)\nClrDraw"},
      {"program-loop", "Lbl 1\nIS>(A,5)\nGoto 1\nDisp A", "0->A\nPrgm1", true},
      {"program-input", "Input B\nDisp B", "Prgm1", true},
      {"program-stop", "If A=0\nStop\nPrgm1", "Prgm1", true},
  };
  for (const Text& t : texts) {
    Bytes y1 = tokens_of(t.y1);
    Bytes entry = tokens_of(t.entry);
    Bytes input{static_cast<uint8_t>(y1.size() | (t.program ? kProgramBit : 0))};
    input.insert(input.end(), y1.begin(), y1.end());
    input.insert(input.end(), entry.begin(), entry.end());
    write(target, t.file, input);
  }
}

// ---- Number texts ------------------------------------------------------------------------

// The input of the display round trip for a value of 13 digits and exponent e, in a setting.
Bytes display_input(const char* digits13, int e, bool negative, uint8_t notation, uint8_t decimals, int width) {
  constexpr int kLowestExponent = -99;
  constexpr uint8_t kFloatChoice = 10;
  constexpr uint8_t kWidthOf = 0x80;  // a width byte from here on gives 1 + byte % 16
  Bytes in{0, 0, static_cast<uint8_t>(negative ? 0x80 : 0), static_cast<uint8_t>(e - kLowestExponent)};
  for (int i = 0; i < 13; ++i) in.push_back(static_cast<uint8_t>(digits13[i] - '0'));
  static constexpr uint8_t kNotations[] = {numfmt::kNormal, numfmt::kSci, numfmt::kEng};
  uint8_t n = 0;
  while (kNotations[n] != notation) ++n;
  in.push_back(n);
  in.push_back(decimals == numfmt::kFloat ? kFloatChoice : decimals);
  in.push_back(width == numfmt::kMaxWidth ? 0 : static_cast<uint8_t>(kWidthOf + width - 1));
  return in;
}

void number_text_seeds() {
  const std::string target = "number_text";
  struct Value {
    const char* name;
    const char* digits;
    int e;
    bool negative;
  };
  const Value values[] = {
      {"pi", "3141592653590", 0, false},      {"two-thirds", "6666666666667", -1, false},
      {"carry", "9999999999500", 9, false},   {"thousandth", "9900000000000", -4, false},
      {"tiny", "1000000000000", -99, true},   {"top", "9999999999995", 99, false},
      {"half", "5000000000000", -1, true},    {"twelve", "1234567890120", 11, false},
  };
  struct Setting {
    const char* name;
    uint8_t notation, decimals;
  };
  const Setting settings[] = {
      {"normal-float", numfmt::kNormal, numfmt::kFloat}, {"sci-fix3", numfmt::kSci, 3},
      {"eng-fix2", numfmt::kEng, 2},                     {"normal-fix0", numfmt::kNormal, 0},
  };
  for (const Value& v : values)
    for (const Setting& s : settings)
      write(target, std::string(v.name) + "-" + s.name,
            display_input(v.digits, v.e, v.negative, s.notation, s.decimals, numfmt::kMaxWidth));
  write(target, "narrow", display_input("1234567000000", 6, true, numfmt::kNormal, numfmt::kFloat, 7));

  // Entry texts: a first byte that is odd, then one byte per token (0-9 digits, 10 the point,
  // 11 EE, 12 the negation, 0xF0 and up any token).
  const Bytes entries[][1] = {
      {{1, 1, 2, 10, 5}},                 // 12.5
      {{1, 11, 12, 7}},                   // E~7
      {{1, 9, 9, 11, 9, 9}},              // 99E99
      {{1, 10, 0, 0, 0, 1, 2, 11, 12, 9, 9}},  // .00012E~99
      {{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 0xF1}},  // 16 digits, then a token
  };
  int k = 0;
  for (const auto& e : entries) write(target, "entry-" + std::to_string(++k), e[0]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vexa_make_fuzz_seeds DIR\n");
    return 2;
  }
  g_out = argv[1];
  memory_file_seeds();
  prg_import_seeds();
  evaluator_seeds();
  number_text_seeds();
  return 0;
}
