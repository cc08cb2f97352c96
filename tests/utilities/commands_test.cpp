// The vexa binary's utility commands: prg2txt, txt2prg and render-print.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_vexa.h"
#include "utilities/program_file.h"
#include "utilities_support.h"

namespace vexa {
namespace {

using test::TempDir;

struct CommandRun {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs `vexa ARGS` (after the words of `prefix`, a timeout say) through the shell.
CommandRun vexa(const TempDir& dir, const std::string& args, const std::string& prefix = "") {
  CommandRun r;
  std::string err_file = dir.file("stderr.txt");
  // ARGS reach the shell unquoted, so a case can add a redirection of its own such as >/dev/full,
  // but a path with a blank would split into two words. A prefix must end with a blank, or its
  // last word runs into the binary's path.
  r.out = test::run_command(prefix + VEXA_BINARY + " " + args + " 2>" + err_file, &r.status);
  std::vector<uint8_t> err = test::read_file(err_file);
  r.err.assign(err.begin(), err.end());
  return r;
}

// Eight bytes of 0x56, the byte that also fills up the name after AREA further down. The array is
// static, so the pointer stays valid after the return.
const uint8_t* kNoName() {
  static const uint8_t name[8] = {0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56};
  return name;
}

// The 22 extra bytes are 20 before the body and 2 after it: a one-byte body gives 23 bytes and is
// itself file[20], the byte the checksum case changes.
std::vector<uint8_t> file_of(const uint8_t* name, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> file(body.size() + 22);
  build_program_file(name, body.data(), body.size(), file.data(), file.size());
  return file;
}

// The body has 256 + 230 * 3 = 946 bytes and the file 968. What passes between the two commands is
// the first one's standard output, put into P.TXT unchanged.
TEST(Commands, EveryByteThroughPrg2txtAndTxt2prgGivesTheSameFile) {
  TempDir dir;
  const uint8_t name[8] = {0x73, 0x10, 0x56, 0x1B, 0x30, 0xE9, 0xEB, 0x56};
  std::vector<uint8_t> body;
  for (int b = 0; b < 256; ++b) body.push_back(static_cast<uint8_t>(b));
  // The first loop puts a value only beside its numeric neighbours. Here 0x11 and 0x27 enclose it,
  // so a text that let a token run together with the next one would come back as other bytes.
  for (int b = 0x07; b <= 0xEC; ++b) {  // each token again between joinable neighbours
    body.push_back(0x11);
    body.push_back(static_cast<uint8_t>(b));
    body.push_back(0x27);
  }
  std::vector<uint8_t> file = file_of(name, body);
  test::write_file(dir.file("VEXA_@.PRG"), file);
  CommandRun text = vexa(dir, "prg2txt " + dir.file("VEXA_@.PRG"));
  ASSERT_EQ(text.status, 0) << text.err;
  test::write_file(dir.file("P.TXT"), text.out);
  CommandRun back = vexa(dir, "txt2prg " + dir.file("P.TXT") + " " + dir.file("BACK.PRG"));
  ASSERT_EQ(back.status, 0) << back.err;
  // The whole file is compared, so the name and the checksum have to come back too.
  EXPECT_EQ(test::read_file(dir.file("BACK.PRG")), file);
}

TEST(Commands, Prg2txtWritesTheProgramAsText) {
  TempDir dir;
  const uint8_t name[8] = {0x59, 0x6A, 0x5D, 0x59, 0x56, 0x56, 0x56, 0x56};
  test::write_file(dir.file("VEXA_A.PRG"), file_of(name, {0xB7, 0x59, 0xEC, 0xBB, 0xEC}));
  CommandRun r = vexa(dir, "prg2txt " + dir.file("VEXA_A.PRG"));
  EXPECT_EQ(r.status, 0);
  // The name is the first line. 0xEC ends a line, once after Disp A and once after Stop, and one
  // more newline closes the text, hence the two at the end.
  EXPECT_EQ(r.out, "AREA\nDisp A\nStop\n\n");
}

TEST(Commands, Prg2txtRefusesFilesTheImportRefuses) {
  TempDir dir;
  std::vector<uint8_t> file = file_of(kNoName(), {0x11});
  file[20] = 0x12;  // body changed, checksum not
  test::write_file(dir.file("BAD.PRG"), file);
  test::write_file(dir.file("BIG.PRG"), std::vector<uint8_t>(2423, 0));
  struct Case {
    const char* file;
    const char* says;
  };
  for (Case c : {Case{"BAD.PRG", "corrupted (checksum mismatch)"},
                 Case{"BIG.PRG", "not a valid program file"},
                 Case{"NONE.PRG", "cannot open"}}) {
    CommandRun r = vexa(dir, std::string("prg2txt ") + dir.file(c.file));
    EXPECT_EQ(r.status, 1) << c.file;
    // A refused file must give no text at all, not even the part before the fault.
    EXPECT_EQ(r.out, "") << c.file;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST(Commands, Txt2prgStopsAtAnUnknownNameAndWritesNothing) {
  TempDir dir;
  test::write_file(dir.file("P.TXT"), std::string("AREA\nDisp A\n1+sine X\n"));
  CommandRun r = vexa(dir, "txt2prg " + dir.file("P.TXT") + " " + dir.file("OUT.PRG"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(dir.file("P.TXT") + ":3:3: no token name matches \"sine X\""),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.file("OUT.PRG")));
  EXPECT_EQ(test::temp_files_in(dir.file("")), std::vector<std::string>{});
}

TEST(Commands, RenderPrintWritesThePages) {
  TempDir dir;
  // The literal is split after \x1b because a hex escape takes in each hex digit that follows, and
  // 2 is one; y is not, so the last escape needs no split. The form feed starts the second page.
  test::write_file(dir.file("VEXA.PRN"), std::string("\x1b" "2Hello\r\n\fSecond page\r\n\x1by"));
  CommandRun r = vexa(dir, "render-print " + dir.file("VEXA.PRN") + " " + dir.file("out.png"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, dir.file("out-1.png") + "\n" + dir.file("out-2.png") + "\n");
  // An unknown sequence is only reported: the status is still 0 and both pages are written.
  EXPECT_NE(r.err.find("unknown control sequence ESC \"y\""), std::string::npos) << r.err;
  EXPECT_EQ(test::read_png(dir.file("out-2.png")).width, 1224);

  r = vexa(dir, "render-print " + dir.file("NONE.PRN") + " " + dir.file("x.pdf"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot open"), std::string::npos);
  // Without an output name the status is 2, distinct from the 1 of a file that fails.
  r = vexa(dir, "render-print " + dir.file("VEXA.PRN"));
  EXPECT_EQ(r.status, 2);
}

// A file that cannot be read or written: one line on standard error that names the command,
// the file and the reason, and status 1. A folder or a FIFO is refused without being waited on
// (the timeout would end a command that waited), and a full standard output is told.
TEST(Commands, EachFailureIsOneLineNamingTheFileAndTheReason) {
  VEXA_NEED_TOOL("timeout", "coreutils");
  TempDir dir;
  std::filesystem::create_directory(dir.file("folder"));
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here.
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
  test::write_file(dir.file("VEXA_A.PRG"), file_of(kNoName(), {0xB7, 0x59, 0xEC}));
  test::write_file(dir.file("P.TXT"), std::string("AREA\nDisp A\n"));
  test::write_file(dir.file("VEXA.PRN"), std::string("Hello\r\n"));
  struct Case {
    std::string args;
    std::string says;  // after "vexa COMMAND: "
  };
  const Case cases[] = {
      {"prg2txt " + dir.file("folder"), dir.file("folder") + ": a folder, not a file"},
      {"prg2txt " + dir.file("fifo"), dir.file("fifo") + ": not a regular file"},
      {"txt2prg " + dir.file("folder") + " " + dir.file("o.prg"), dir.file("folder") + ": a folder, not a file"},
      {"txt2prg " + dir.file("fifo") + " " + dir.file("o.prg"), dir.file("fifo") + ": not a regular file"},
      {"txt2prg " + dir.file("P.TXT") + " " + dir.file("folder"), "cannot write " + dir.file("folder") + ": Is a directory"},
      {"render-print " + dir.file("folder") + " " + dir.file("out.pdf"), dir.file("folder") + ": a folder, not a file"},
      {"render-print " + dir.file("VEXA.PRN") + " " + dir.file("none/out.pdf"), "cannot write " + dir.file("none/out.pdf") + ": No such file or directory"},
      {"prg2txt " + dir.file("VEXA_A.PRG") + " >/dev/full", "cannot write the text to standard output: No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // timeout sends TERM after 20 seconds and KILL 2 seconds later; the status would then be 124
    // or 137, not the 1 expected.
    CommandRun r = vexa(dir, c.args, "timeout -k 2 20 ");
    EXPECT_EQ(r.status, 1);
    const std::string command = c.args.substr(0, c.args.find(' '));
    EXPECT_EQ(r.err, "vexa " + command + ": " + c.says + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("o.prg")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder")));
}

// The files the commands write are new files that take their names: a link planted under the
// name is replaced, never written through.
TEST(Commands, WrittenFilesNeverGoThroughALink) {
  TempDir dir;
  test::write_file(dir.file("P.TXT"), std::string("AREA\nDisp A\n"));
  test::write_file(dir.file("VEXA.PRN"), std::string("Hello\r\n"));
  test::write_file(dir.file("victim.txt"), std::string("mine"));
  for (const char* out : {"o.prg", "out.pdf", "out.png"}) {
    SCOPED_TRACE(out);
    std::filesystem::create_symlink(dir.file("victim.txt"), dir.file(out));
    // VEXA.PRN holds one page here, so out.png keeps its plain name, without the -1 and -2 that
    // two pages get.
    const std::string args = std::string(out) == "o.prg" ? "txt2prg " + dir.file("P.TXT") : "render-print " + dir.file("VEXA.PRN");
    CommandRun r = vexa(dir, args + " " + dir.file(out));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::read_file(dir.file("victim.txt")), std::vector<uint8_t>({'m', 'i', 'n', 'e'}));
    // symlink_status looks at the name itself; following a link left in place would find
    // victim.txt, a regular file, and pass.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file(out))));
  }
}

}  // namespace
}  // namespace vexa
