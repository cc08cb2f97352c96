// Exporting and importing programs through the utility screen of the vexa binary: the files
// written, the replace prompts, every rejection with memory left as it was, the free-memory
// test both ways, theta's file, and disk errors with retry.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/memory/ram_map.h"
#include "fixtures.h"
#include "menu_support.h"
#include "support/memory_file_layout.h"

namespace vexa::test {
namespace {

// Each test runs the real program in a temporary directory with scripted keys and judges it from
// outside, by the files it leaves, the captured text screens and two dumps of its RAM. The
// dialog() helper does the shared work: it places a memory file, builds the key script around the
// test's own keys and collects the results in a DialogRun. Files to import are built by
// prg_file(), independently of the program's own writer, so exports and imports are both held to
// the same bytes. The slot readers then look into the dumps, and comparing the dump before with
// the one after proves that a refused operation changed nothing.
constexpr int kImportItem = 19, kExportItem = 20;
// When this text is the first line of the message area, the normal help is showing, so the tests
// use it as the sign that no message or prompt is open.
const std::string kHelpFirstLine = "Use the ↑ and ↓ keys to position";

// A program file made by hand: signature, type mark, length, name, body, checksum.
Bytes prg_file(const Tokens& name, const Tokens& body) {
  // The length is stored low byte first and counts the body alone. The name must be 8 tokens long,
  // which is not checked here; a file is then 12 + 8 + n + 2 = n + 22 bytes.
  Bytes f = {'*', '*', 'V', 'E', 'X', 'A', '*', '*', 0, 0x6E, static_cast<uint8_t>(body.size()),
             static_cast<uint8_t>(body.size() >> 8)};
  f.insert(f.end(), name.begin(), name.end());
  f.insert(f.end(), body.begin(), body.end());
  unsigned sum = 0;
  // The sum starts at index 12, the first name byte, so the header is not covered by it. A test
  // can therefore falsify the length field and still have a correct checksum.
  for (size_t i = 12; i < f.size(); ++i) sum += f[i];
  f.push_back(static_cast<uint8_t>(sum));
  f.push_back(static_cast<uint8_t>(sum >> 8));
  return f;
}

// Words lie low byte first: the bytes 0x47, 0x13 give 0x1347. The shift binds tighter than the |,
// so no parentheses are needed.
int word(const Bytes& ram, int off) { return ram[static_cast<size_t>(off)] | ram[static_cast<size_t>(off) + 1] << 8; }

// The body and the name of a program slot in a RAM image.
Tokens slot_body(const Bytes& ram, int slot) {
  int from = word(ram, ram::kProgramOffsets + 2 * slot),
      to = word(ram, ram::kProgramOffsets + 2 * slot + 2);
  return Tokens(ram.begin() + from, ram.begin() + to);
}
Tokens slot_name(const Bytes& ram, int slot) {
  return Tokens(ram.begin() + ram::kProgramNames + 8 * slot,
                ram.begin() + ram::kProgramNames + 8 * slot + 8);
}

struct DialogRun {
  RunResult result;
  // One entry for each {textscreen} in the keys, in order, each a list of screen rows.
  std::vector<std::vector<std::string>> screens;
  Bytes before, after;  // the RAM image before F9 and after leaving the screen
};

// A warm start from `mem` (a cold start when it is empty), F9, item, Enter, keys, ESC.
DialogRun dialog(RunDir& dir, const Bytes& mem, int item, const std::string& keys,
                 const std::vector<std::string>& args = {}) {
  // The memory file has to be in place before the program starts, since its presence decides
  // between a warm and a cold start. The start keys and the start text below follow the same
  // choice.
  if (!mem.empty()) dir.write("VEXA.MEM", mem);
  DialogRun r;
  const std::string start = mem.empty() ? std::string(kStart) : "";
  // The closing {Esc} is meant to leave the utility screen, so `keys` must already have answered
  // every prompt they open. A test that cancels a prompt passes its own {Esc} in addition to this
  // one.
  r.result = dir.run(start + "{ram before.ram}{F9}" + to_item(item) + "{Enter}" + keys + "{Esc}{ram after.ram}{F10}", args);
  // EXPECT is used because gtest's ASSERT macros need a function returning void; a failed run is
  // reported here and the test goes on with whatever was collected.
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  r.screens = text_screens(r.result.out, mem.empty() ? kColdStartText : kWarmStartText);
  r.before = dir.read("before.ram");
  r.after = dir.read("after.ram");
  EXPECT_EQ(r.before.size(), 7728u);
  return r;
}

// The name is padded with 0x56 to the full 8 tokens, as it lies in memory and in the file.
const Tokens kAreaName = {0x59, 0x6A, 0x5D, 0x59, 0x56, 0x56, 0x56, 0x56};
const Tokens kAreaBody = {0xB7, 0x59, 0xEC, 0xBB, 0xEC};
// Parentheses ask for eight copies of 0x56; braces would make a list of two tokens.
const Tokens kBlankName(8, 0x56);

TEST(ProgramDialog, ExportingAnEmptySlotWritesA22ByteFile) {
  RunDir dir;
  DialogRun r = dialog(dir, {}, kExportItem, "{Enter}{textscreen}");
  Bytes expected = {'*', '*', 'V', 'E', 'X', 'A', '*', '*', 0, 0x6E, 0, 0, 0x56, 0x56, 0x56, 0x56,
                    0x56, 0x56, 0x56, 0x56, 0xB0, 0x02};  // the checksum: 8 x 0x56 = 0x2B0
  EXPECT_EQ(dir.read("VEXA_1.PRG"), expected);
  EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(message_area(r.screens[0])[0], kHelpFirstLine);  // nothing is said on success
  EXPECT_EQ(r.before, r.after);
}

TEST(ProgramDialog, ExportWritesTheSlotsNameAndBody) {
  RunDir dir;
  // Programs on both sides of slot 10 make a wrong start or end offset show up as foreign or
  // missing bytes in the file.
  Bytes mem = memory_file([] { put_programs({{3, "X", {0x12}}, {10, "AREA", kAreaBody}, {20, "K", {0x13, 0x14}}}); });
  // The letter is typed in lower case, yet it selects slot 10 and the file name carries the
  // capital A.
  dialog(dir, mem, kExportItem, "a{Enter}");
  EXPECT_EQ(dir.read("VEXA_A.PRG"), prg_file(kAreaName, kAreaBody));
}

TEST(ProgramDialog, ImportingIntoAnOccupiedSlotAsksFirst) {
  Bytes mem = memory_file([] { put_programs({{1, "AREA", kAreaBody}, {2, "TWO", {0x12}}}); });
  const Tokens new_name = {0x67, 0x6E, 0x5D, 0x56, 0x56, 0x56, 0x56, 0x56};  // ONE
  {
    // ESC keeps the program.
    RunDir dir;
    dir.write("VEXA_1.PRG", prg_file(new_name, {}));
    DialogRun r = dialog(dir, mem, kImportItem, "{Enter}{textscreen}{Esc}{textscreen}");
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(cells(r.screens[0][16], 44, 36), "WARNING.  VEXA_1.PRG already exists.");
    std::vector<std::string> area = message_area(r.screens[0]);
    EXPECT_EQ(std::vector<std::string>(area.begin() + 1, area.end()),
              (std::vector<std::string>{"", "", "Press the ESC key to cancel the", " operation or any other key to",
                                        " replace the program."}));
    EXPECT_EQ(r.before, r.after);
    // The help box is whole again afterwards.
    EXPECT_EQ(cells(r.screens[1][16], 77, 4), "║   ");
  }
  {
    // Any other key replaces it: the empty program of the file, with the file's name.
    RunDir dir;
    dir.write("VEXA_1.PRG", prg_file(new_name, {}));
    DialogRun r = dialog(dir, mem, kImportItem, "{Enter}{Enter}");
    EXPECT_EQ(slot_body(r.after, 1), Tokens{});
    EXPECT_EQ(slot_name(r.after, 1), new_name);
    EXPECT_EQ(slot_body(r.after, 2), Tokens{0x12});
    EXPECT_EQ(word(r.after, ram::kProgramEndWord), ram::kProgramArea + 1);
  }
}

TEST(ProgramDialog, ImportingIntoAnEmptySlotAsksNothing) {
  RunDir dir;
  Bytes mem = memory_file([] { put_programs({{2, "TWO", {0x12}}, {30, "U", {0x13, 0x14}}}); });
  dir.write("VEXA_B.PRG", prg_file(kAreaName, kAreaBody));
  DialogRun r = dialog(dir, mem, kImportItem, "b{Enter}{textscreen}");
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(message_area(r.screens[0])[0], kHelpFirstLine);
  EXPECT_EQ(slot_body(r.after, 11), kAreaBody);
  EXPECT_EQ(slot_name(r.after, 11), kAreaName);
  EXPECT_EQ(slot_body(r.after, 2), Tokens{0x12});
  EXPECT_EQ(slot_body(r.after, 30), (Tokens{0x13, 0x14}));
  // The memory file saved at the end holds the program too.
  Bytes saved = dir.read("VEXA.MEM");
  ASSERT_EQ(saved.size(), static_cast<size_t>(mem_file::kFileSize));
  EXPECT_EQ(Bytes(saved.begin() + mem_file::kHeaderSize, saved.end()), r.after);
}

TEST(ProgramDialog, EveryRejectionLeavesMemoryAsItWas) {
  const Bytes good = prg_file(kAreaName, kAreaBody);  // 27 bytes
  auto changed = [&](size_t at, uint8_t v) {
    Bytes f = good;
    f[at] = v;
    return f;
  };
  Bytes lying = prg_file(kBlankName, {});
  lying[10] = 1;  // 22 bytes whose length field says 1
  // One byte more than the largest file: 22 bytes around a body of 2400 make 2422.
  Bytes big(2423, 0x11);
  // prg_file() gives this body a correct length and checksum, so nothing but its content can cause
  // the rejection.
  Bytes not_tokens = prg_file(kAreaName, {0xB7, 0x00, 0xFF});
  // A file of impossible size is reported as an invalid format, while a file of possible size with
  // wrong contents is reported as corrupted. The table below depends on this split.
  const std::vector<std::string> corrupted = {"ERROR reading file: VEXA_1.PRG", " The data in this file has been",
                                              " corrupted.", "", "", "Press any key to continue."};
  const std::vector<std::string> invalid = {"ERROR reading file: VEXA_1.PRG", " This file does not have a valid",
                                            " program file format.", "", "", "Press any key to continue."};
  const std::vector<std::string> missing = {"ERROR opening file: VEXA_1.PRG", " This file does not exist.", "", "", "",
                                            "Press any key to continue."};
  const std::vector<std::string> folder = {"ERROR opening file: VEXA_1.PRG", " The file is a directory name.", "", "", "",
                                           "Press any key to continue."};
  struct Case {
    const char* what;
    Bytes file;  // empty: no file; {0}: a folder
    const std::vector<std::string>* box;
  };
  // Each changed() case spoils one byte of the 27: 0 to 8 are the signature and its 0, 9 the type
  // mark, 10 and 11 the length, 12 to 19 the name, 20 to 24 the body, 25 and 26 the checksum. The
  // 21-byte case is one byte short of the smallest file.
  const Case cases[] = {
      {"2423 bytes", big, &invalid},
      {"21 bytes", Bytes(good.begin(), good.begin() + 21), &invalid},
      {"lying length field", lying, &corrupted},
      {"a name byte changed", changed(13, 0x5A), &corrupted},
      {"a body byte changed", changed(21, 0x5A), &corrupted},
      {"the last body byte changed", changed(24, 0xBB), &corrupted},
      {"a checksum byte changed", changed(25, static_cast<uint8_t>(good[25] + 1)), &corrupted},
      {"the other checksum byte", changed(26, static_cast<uint8_t>(good[26] ^ 0x40)), &corrupted},
      {"signature", changed(2, 'v'), &corrupted},
      {"signature end", changed(8, ' '), &corrupted},
      {"type mark", changed(9, 'N'), &corrupted},
      {"bytes that are no tokens", not_tokens, &corrupted},
      {"no file", {}, &missing},
      {"a folder", {0}, &folder},
  };
  Bytes mem = memory_file([] { put_programs({{1, "OLD", {0x11, 0x12}}}); });
  for (const Case& c : cases) {
    RunDir dir;
    // A single zero byte stands for a folder, so the table cannot also use it as real file
    // contents.
    if (c.file == Bytes{0})
      std::filesystem::create_directory(dir.path() / "VEXA_1.PRG");
    else if (!c.file.empty())
      dir.write("VEXA_1.PRG", c.file);
    // The second {Enter} dismisses the error box, and the second screen shows that the help text
    // has come back.
    DialogRun r = dialog(dir, mem, kImportItem, "{Enter}{textscreen}{Enter}{textscreen}");
    ASSERT_EQ(r.screens.size(), 2u) << c.what;
    EXPECT_EQ(message_area(r.screens[0]), *c.box) << c.what;
    EXPECT_EQ(message_area(r.screens[1])[0], kHelpFirstLine) << c.what;
    // Slot 1 is occupied in this memory, and the whole image is compared, so a rejected file may
    // not disturb the old program, its name or any offset.
    EXPECT_EQ(r.before, r.after) << c.what;
  }
}

// Programs of n bytes: alternating digit tokens.
Tokens body_of(int n) {
  Tokens t;
  // The tokens run from 0x10 to 0x19 and start over, so a body copied from the wrong place shows
  // up unless it is off by a multiple of ten.
  for (int i = 0; i < n; ++i) t.push_back(static_cast<uint8_t>(0x10 + i % 10));
  return t;
}

TEST(ProgramDialog, TheFreeMemoryTestCountsTheSlotsOldProgram) {
  const Bytes file = prg_file(kAreaName, body_of(2000));
  // 500 bytes free; slot 3 holds 1600: 500 + 1600 = 2100 >= 2000, the import fits.
  {
    RunDir dir;
    Bytes mem = memory_file([] { put_programs({{3, "P", body_of(1600)}, {5, "Q", body_of(300)}}); });
    dir.write("VEXA_3.PRG", file);
    DialogRun r = dialog(dir, mem, kImportItem, "3{Enter}{Enter}{textscreen}");
    EXPECT_EQ(slot_body(r.after, 3), body_of(2000));
    EXPECT_EQ(slot_body(r.after, 5), body_of(300));
    EXPECT_EQ(word(r.after, ram::kProgramEndWord), ram::kProgramArea + 2300);
  }
  // Slot 3 holds 1400, slot 5 500: 500 + 1400 = 1900 < 2000, not enough memory.
  {
    RunDir dir;
    Bytes mem = memory_file([] { put_programs({{3, "P", body_of(1400)}, {5, "Q", body_of(500)}}); });
    dir.write("VEXA_3.PRG", file);
    DialogRun r = dialog(dir, mem, kImportItem, "3{Enter}{textscreen}{Enter}");
    ASSERT_EQ(r.screens.size(), 1u);
    EXPECT_EQ(message_area(r.screens[0]),
              (std::vector<std::string>{"ERROR, not enough memory.", " The program is too big to fit",
                                        " in the program memory.", "", "", "Press any key to continue."}));
    EXPECT_EQ(r.before, r.after);
  }
  // Statistics points take 16 bytes each: with 10 points and 1600 + 240 bytes of programs 400
  // are free, 400 + 1600 = 2000 just fits, and the points stay where they are.
  {
    RunDir dir;
    std::vector<std::pair<std::string, std::string>> points;
    for (int i = 1; i <= 10; ++i) points.push_back({std::to_string(i), std::to_string(-i)});
    Bytes mem = memory_file([&] {
      put_programs({{3, "P", body_of(1600)}, {5, "Q", body_of(240)}});
      put_stat_points(points);
    });
    dir.write("VEXA_3.PRG", file);
    DialogRun r = dialog(dir, mem, kImportItem, "3{Enter}{Enter}");
    EXPECT_EQ(slot_body(r.after, 3), body_of(2000));
    EXPECT_EQ(slot_body(r.after, 5), body_of(240));
    EXPECT_EQ(
        Bytes(r.after.begin() + ram::kProgramAreaEnd - 160, r.after.begin() + ram::kProgramAreaEnd),
        Bytes(r.before.begin() + ram::kProgramAreaEnd - 160,
              r.before.begin() + ram::kProgramAreaEnd));
    EXPECT_EQ(word(r.after, ram::kProgramEndWord),
              ram::kProgramAreaEnd - 160);  // no byte left free
  }
}

TEST(ProgramDialog, ThetaIsTheAtSignInTheFileName) {
  RunDir dir;
  // Slot 36 is the last one, so its end comes from the word at 0x1345 and not from another
  // program's start.
  Bytes mem = memory_file([] { put_programs({{36, "T", {0xB7, 0x73}}}); });
  dialog(dir, mem, kExportItem, "@{Enter}");
  const Tokens theta_name = {0x6C, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56};
  EXPECT_EQ(dir.read("VEXA_@.PRG"), prg_file(theta_name, {0xB7, 0x73}));
  // Read back into slot 36 of a fresh memory.
  RunDir other;
  other.write("VEXA_@.PRG", dir.read("VEXA_@.PRG"));
  DialogRun r = dialog(other, memory_file(), kImportItem, "@{Enter}");
  EXPECT_EQ(slot_body(r.after, 36), (Tokens{0xB7, 0x73}));
  EXPECT_EQ(slot_name(r.after, 36), theta_name);
}

TEST(ProgramDialog, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  RunDir dir;
  const Bytes old = {'o', 'l', 'd'};
  dir.write("VEXA_1.PRG", old);
  // The first {Esc} cancels the replacement, and the one added by dialog() leaves the screen.
  DialogRun r = dialog(dir, {}, kExportItem, "{Enter}{textscreen}{Esc}");
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(message_area(r.screens[0]),
            (std::vector<std::string>{"ERROR opening file: VEXA_1.PRG", " This file already exists.", "",
                                      "Press the ESC key to cancel the", " operation or any other key to",
                                      " replace the file."}));
  EXPECT_EQ(dir.read("VEXA_1.PRG"), old);
  // The first run has saved a memory file in this directory, so a second cold start is not
  // possible here; a fresh memory file is passed instead. Its slot 1 is empty, which gives the 22
  // bytes expected below.
  dialog(dir, memory_file(), kExportItem, "{Enter}{Enter}");
  EXPECT_EQ(dir.read("VEXA_1.PRG").size(), 22u);
}

TEST(ProgramDialog, AFileThatCannotBeCreated) {
  const std::vector<std::string> box = {"ERROR opening file: VEXA_1.PRG", " This file is a directory name",
                                        " or is a read-only file.", "", "", "Press any key to continue."};
  {
    RunDir dir;
    std::filesystem::create_directory(dir.path() / "VEXA_1.PRG");
    DialogRun r = dialog(dir, {}, kExportItem, "{Enter}{textscreen}{Enter}");
    ASSERT_EQ(r.screens.size(), 1u);
    EXPECT_EQ(message_area(r.screens[0]), box);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "VEXA_1.PRG"));
    EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
  }
  if (geteuid() != 0) {  // the superuser writes read-only files
    RunDir dir;
    dir.write("VEXA_1.PRG", {'r', 'o'});
    chmod((dir.path() / "VEXA_1.PRG").c_str(), 0444);
    DialogRun r = dialog(dir, {}, kExportItem, "{Enter}{Enter}{textscreen}{Enter}");
    ASSERT_EQ(r.screens.size(), 1u);
    EXPECT_EQ(message_area(r.screens[0]), box);
    EXPECT_EQ(dir.read("VEXA_1.PRG"), (Bytes{'r', 'o'}));
  }
}

TEST(ProgramDialog, DiskErrorsAskToRetryAndRetryWorks) {
  // The start-up reads VEXA.MEM first: the import's calls are the second of their kind; the
  // export's create and write are the first.
  struct Case {
    int item;
    const char* fault;
    const char* second_line;
  };
  const Case cases[] = {
      {kExportItem, "create:1:2", " Disk Drive not Ready."},
      {kExportItem, "write:1:10", " Disk Write Error."},
      {kExportItem, "close:2:0", " Write Protected Disk."},
      {kImportItem, "open:2:2", " Disk Drive not Ready."},
      {kImportItem, "length:2:12", " General Disk Failure."},
      {kImportItem, "read:2:11", " Disk Read Error."},
  };
  // The export writes slot 1's AREA program; the import reads a program into empty slot 1.
  Bytes area = memory_file([] { put_programs({{1, "AREA", kAreaBody}}); });
  Bytes empty = memory_file();
  for (const Case& c : cases) {
    for (bool retry : {true, false}) {
      RunDir dir;
      if (c.item == kImportItem) dir.write("VEXA_1.PRG", prg_file(kBlankName, {0x11}));
      DialogRun r = dialog(dir, c.item == kExportItem ? area : empty, c.item, std::string("{Enter}{textscreen}") + (retry ? "r" : "{Esc}"),
                           {"--disk-fault", c.fault});
      ASSERT_EQ(r.screens.size(), 1u) << c.fault;
      EXPECT_EQ(message_area(r.screens[0]),
                (std::vector<std::string>{"A Disk ERROR Occurred:", c.second_line, "", "", " Press the ESC key to cancel,",
                                          "  or R to retry the operation."}))
          << c.fault;
      if (c.item == kExportItem) {
        EXPECT_EQ(dir.read("VEXA_1.PRG"), retry ? prg_file(kAreaName, kAreaBody) : Bytes{}) << c.fault;
        EXPECT_EQ(dir.exists("VEXA_1.PRG"), retry)
            << c.fault << ": a cancelled export leaves no file, not an empty one";
        EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{}) << c.fault;
        EXPECT_EQ(r.before, r.after);
      } else {
        EXPECT_EQ(slot_body(r.after, 1), retry ? Tokens{0x11} : Tokens{}) << c.fault;
      }
    }
  }
  // A device that is no disk.
  RunDir dir;
  DialogRun r = dialog(dir, area, kExportItem, "{Enter}{textscreen}r", {"--disk-fault", "create:1:9:device"});
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(message_area(r.screens[0])[0], "An Unknown ERROR Occurred:");
  EXPECT_EQ(message_area(r.screens[0])[1], " Printer Not Ready.");
}

}  // namespace
}  // namespace vexa::test
