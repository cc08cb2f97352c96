// Program files: their bytes, every rejection of the import check, the free-memory test and
// putting an accepted file into memory.
#include "utilities/program_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/access/access.h"
#include "core/memory/areas.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "utilities/utility_file_names.h"

namespace vexa {
namespace {

// A name is eight bytes padded with this one. Eight of them make the name the tests use for an
// empty slot.
constexpr uint8_t kBlank = 0x56;
const uint8_t kBlankName[8] = {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank};
const uint8_t kAreaName[8] = {0x59, 0x6A, 0x5D, 0x59, kBlank, kBlank, kBlank, kBlank};
const std::vector<uint8_t> kAreaBody = {0xB7, 0x59, 0xEC, 0xBB, 0xEC};

// A file is the body plus 22 bytes: 8 of signature, a 0, the type mark 0x6E, a two-byte length, 8
// of name and, after the body, a two-byte checksum. The buffer has exactly that size, so the
// returned count must equal it.
std::vector<uint8_t> file_of(const uint8_t* name, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> file(body.size() + 22);
  EXPECT_EQ(build_program_file(name, body.data(), body.size(), file.data(), file.size()),
            static_cast<int>(file.size()));
  return file;
}

// The check over an exactly sized copy, so that reading past the file is caught.
PrgCheck check(const std::vector<uint8_t>& file, int* n = nullptr) {
  std::vector<uint8_t> copy(file);
  // Starts at a value no body length can have, so a caller that asks for the length can tell
  // whether the check set it.
  int length = -1;
  PrgCheck result = check_program_file(copy.data(), copy.size(), &length);
  if (n) *n = length;
  return result;
}

TEST(ProgramFile, AnEmptySlotGivesA22ByteFile) {
  std::vector<uint8_t> expected = {'*', '*', 'V', 'E', 'X', 'A', '*', '*', 0, 0x6E, 0, 0};
  expected.insert(expected.end(), kBlankName, kBlankName + 8);
  expected.push_back(0xB0);  // 8 x 0x56 = 0x2B0
  expected.push_back(0x02);
  EXPECT_EQ(file_of(kBlankName, {}), expected);
}

TEST(ProgramFile, TheAreaProgramsBytes) {
  std::vector<uint8_t> file = file_of(kAreaName, kAreaBody);
  ASSERT_EQ(file.size(), 27u);
  // The length counts body bytes only, low byte first. The body starts at offset 20, and the
  // checksum follows it directly, also low byte first.
  EXPECT_EQ(file[10], 5);
  EXPECT_EQ(file[11], 0);
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 20, file.begin() + 25), kAreaBody);
  // Name 721 + body 931 = 1652 = 0x0674.
  EXPECT_EQ(file[25], 0x74);
  EXPECT_EQ(file[26], 0x06);
  int n = -1;
  EXPECT_EQ(check(file, &n), PrgCheck::kAccepted);
  EXPECT_EQ(n, 5);
}

TEST(ProgramFile, BuildRefusesWhatNoFileCanHold) {
  std::vector<uint8_t> body(2401, 0x11);
  std::vector<uint8_t> out(3000);
  // Here the output has room to spare, so the refusal comes from the body being one byte over
  // 2400. The next call has a legal body but one byte too little room, as 2400 + 22 = 2422.
  EXPECT_EQ(build_program_file(kAreaName, body.data(), 2401, out.data(), out.size()), -1);
  EXPECT_EQ(build_program_file(kAreaName, body.data(), 2400, out.data(), 2421), -1);
  EXPECT_EQ(build_program_file(kAreaName, body.data(), 2400, out.data(), 2422), 2422);
  EXPECT_EQ(check(std::vector<uint8_t>(out.begin(), out.begin() + 2422)), PrgCheck::kAccepted);
}

TEST(ProgramFile, EveryRejection) {
  std::vector<uint8_t> good = file_of(kAreaName, kAreaBody);
  // Works on a fresh copy each time, so a case differs from the good file in just the byte it
  // names.
  auto changed = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> f = good;
    f[at] = value;
    return f;
  };
  std::vector<uint8_t> empty22 = file_of(kBlankName, {});
  std::vector<uint8_t> lying = empty22;
  lying[10] = 1;  // says one body byte, has none
  std::vector<uint8_t> lying_big = empty22;
  // 0x0960 is 2400, itself a legal body length, so the rejection must come from comparing the
  // field with the real file size.
  lying_big[10] = 0x60;  // says 2400
  lying_big[11] = 0x09;
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    PrgCheck result;
  };
  // Sizes 21 and 2423 lie just outside the range 22 to 2422. The 2423 zero bytes have no signature
  // either, so that case also shows the size being tested first. A high length byte of 1 claims 5
  // + 256 = 261 body bytes. Changing the last body byte from 0xEC to 0xEB lowers the sum by one,
  // which the stored checksum no longer matches.
  const Case cases[] = {
      {"21 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 21), PrgCheck::kBadSize},
      {"2423 bytes", std::vector<uint8_t>(2423, 0), PrgCheck::kBadSize},
      {"nothing", {}, PrgCheck::kBadSize},
      {"signature", changed(0, '+'), PrgCheck::kBadSignature},
      {"signature end", changed(7, 'X'), PrgCheck::kBadSignature},
      {"no 0 after it", changed(8, ' '), PrgCheck::kBadSignature},
      {"type mark", changed(9, 'N'), PrgCheck::kBadTypeMark},
      {"length field 1 in 22 bytes", lying, PrgCheck::kBadLengthField},
      {"length field 2400 in 22 bytes", lying_big, PrgCheck::kBadLengthField},
      {"length high byte", changed(11, 1), PrgCheck::kBadLengthField},
      {"name byte", changed(12, 0x5A), PrgCheck::kBadChecksum},
      {"body byte", changed(24, 0xEB), PrgCheck::kBadChecksum},
      {"checksum low", changed(25, 0x75), PrgCheck::kBadChecksum},
      {"checksum high", changed(26, 0x07), PrgCheck::kBadChecksum},
      // Tested in order: the signature before the checksum.
      {"signature and body", [&] {
         std::vector<uint8_t> f = changed(0, 0);
         f[20] = 0;
         return f;
       }(), PrgCheck::kBadSignature},
  };
  for (const Case& c : cases) EXPECT_EQ(check(c.file), c.result) << c.what;
  EXPECT_TRUE(rejected_before_reading(PrgCheck::kBadSize));
  EXPECT_FALSE(rejected_before_reading(PrgCheck::kBadChecksum));
}

TEST(ProgramFile, AnyOneByteChangeIsRejected) {
  std::vector<uint8_t> good = file_of(kAreaName, kAreaBody);
  for (size_t at = 0; at < good.size(); ++at)
    for (uint8_t flip : std::initializer_list<uint8_t>{0x01, 0x80, 0xFF}) {
      std::vector<uint8_t> f = good;
      // A change to one name or body byte moves the sum by 1 to 255, which a 16-bit checksum
      // cannot miss. The header bytes are outside the sum and are caught by their fixed values or
      // by the file size.
      f[at] ^= flip;
      EXPECT_NE(check(f), PrgCheck::kAccepted) << "byte " << at << " ^ " << int(flip);
    }
}

TEST(ProgramFile, TheFreeMemoryTestCountsTheSlotsOldSize) {
  // The arguments are the free bytes, the size of the program now in the slot and the size of the
  // new one. The old program's bytes count as free because the import replaces it.
  EXPECT_TRUE(program_fits(500, 1600, 2000));   // 2100 >= 2000
  EXPECT_TRUE(program_fits(500, 1500, 2000));   // exactly
  EXPECT_FALSE(program_fits(500, 1400, 2000));  // 1900
  EXPECT_TRUE(program_fits(0, 0, 0));
  EXPECT_FALSE(program_fits(0, 0, 1));
}

TEST(ProgramFile, IdentifiersAndFileNames) {
  struct Case {
    char id;
    int slot;
  };
  for (Case c : {Case{'0', 0}, Case{'9', 9}, Case{'A', 10}, Case{'B', 11}, Case{'Z', 35},
                 Case{'@', 36}}) {
    EXPECT_EQ(slot_of_identifier(c.id), c.slot) << c.id;
    EXPECT_EQ(program_identifier(c.slot), c.id) << c.slot;
  }
  // Three of these are neighbours of the accepted ranges: '/' comes just before '0', ':' just
  // after '9' and '[' just after 'Z'. Lower-case letters are not folded to upper case.
  for (char bad : {'a', 'z', '[', ':', '/', ' ', '\0'}) EXPECT_EQ(slot_of_identifier(bad), -1);
  // Slots run from 0 to 36, and a number outside them gives the character 0.
  EXPECT_EQ(program_identifier(37), 0);
  EXPECT_EQ(program_identifier(-1), 0);
  EXPECT_EQ(utility_file_name(program_identifier(36), "PRG"), "VEXA_@.PRG");
  EXPECT_EQ(utility_file_name('B', "PRG"), "VEXA_B.PRG");
  EXPECT_EQ(utility_file_name('7', "TIF"), "VEXA_7.TIF");
}

// Each test starts from reset memory, with all 2400 bytes free for programs. An ASSERT that fails
// inside put() leaves only put(), and the test itself goes on.
class ProgramImport : public ::testing::Test {
 protected:
  void SetUp() override { reset_memory(); }

  // Puts a body of `n` copies of `token` into `slot` through a file.
  void put(int slot, size_t n, uint8_t token = 0x11, const uint8_t* name = kAreaName) {
    std::vector<uint8_t> file = file_of(name, std::vector<uint8_t>(n, token));
    int length = -1;
    ASSERT_EQ(check(file, &length), PrgCheck::kAccepted);
    // The import gets the whole file but the length of the body alone, as the check reported it.
    ASSERT_TRUE(import_checked_program(file.data(), length, slot));
  }

  std::vector<uint8_t> body_of(int slot) {
    // The start is looked up on each call, so the result stays right if an import into another
    // slot has moved this body.
    int start = ram_word(ram::program_offset_word(slot));
    return std::vector<uint8_t>(g_ram + start, g_ram + start + program_size(slot));
  }
};

TEST_F(ProgramImport, ReplacesAProgramInPlaceAndTakesTheFilesName) {
  put(3, 10, 0x12);
  put(7, 4, 0x13);
  const uint8_t name[8] = {0x5A, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank};
  // The body shrinks from 10 bytes to 6 while slot 7 must keep its own 4, which leaves 6 + 4 = 10
  // bytes in use.
  put(3, 6, 0x14, name);
  EXPECT_EQ(body_of(3), std::vector<uint8_t>(6, 0x14));
  EXPECT_EQ(body_of(7), std::vector<uint8_t>(4, 0x13));
  EXPECT_EQ(0, std::memcmp(g_ram + ram::program_name(3), name, 8));
  EXPECT_EQ(free_program_memory(), 2400 - 10);
}

TEST_F(ProgramImport, AnEmptyFileEmptiesTheSlot) {
  put(36, 50);
  put(36, 0, 0x11, kBlankName);
  EXPECT_EQ(program_size(36), 0);
  EXPECT_EQ(0, std::memcmp(g_ram + ram::program_name(36), kBlankName, 8));
  EXPECT_EQ(free_program_memory(), 2400);
}

TEST_F(ProgramImport, TheFreeMemoryArithmeticBothWays) {
  // 500 bytes free, slot 3 holds 1600: a 2000-byte program fits.
  put(3, 1600);
  put(20, 300);
  // 2400 - 1600 - 300 = 500. With the old 1600 that makes 2100, enough for 2000, and afterwards
  // 2400 - 2000 - 300 = 100 bytes are left.
  ASSERT_EQ(free_program_memory(), 500);
  put(3, 2000, 0x15);
  EXPECT_EQ(body_of(3), std::vector<uint8_t>(2000, 0x15));
  EXPECT_EQ(body_of(20), std::vector<uint8_t>(300, 0x11));
  EXPECT_EQ(free_program_memory(), 100);

  // 500 bytes free, slot 3 holds 1400: it does not, and nothing changes.
  reset_memory();
  put(3, 1400);
  put(20, 500);
  ASSERT_EQ(free_program_memory(), 500);
  std::vector<uint8_t> file = file_of(kBlankName, std::vector<uint8_t>(2000, 0x15));
  // Comparing the whole memory image shows that the refusal comes before anything is written: 500
  // + 1400 = 1900 is less than 2000.
  std::vector<uint8_t> before(g_ram, g_ram + ram::kImageSize);
  EXPECT_FALSE(import_checked_program(file.data(), 2000, 3));
  EXPECT_EQ(std::vector<uint8_t>(g_ram, g_ram + ram::kImageSize), before);
}

TEST_F(ProgramImport, StatisticsPointsTakeFromTheFreeMemory) {
  // 100 points use 1600 bytes: 800 remain for programs.
  std::vector<uint8_t> file = file_of(kBlankName, std::vector<uint8_t>(801, 0x11));
  // Setting the point count is enough to take the memory, at 16 bytes a point. The 801-byte body
  // is then one byte too long, and 800 fits exactly.
  store_decimal_real(ram::kDimX, "100");
  ASSERT_EQ(free_program_memory(), 800);
  std::vector<uint8_t> before(g_ram, g_ram + ram::kImageSize);
  EXPECT_FALSE(import_checked_program(file.data(), 801, 0));
  EXPECT_EQ(std::vector<uint8_t>(g_ram, g_ram + ram::kImageSize), before);
  put(0, 800);
  EXPECT_EQ(free_program_memory(), 0);
  // With the 800 bytes filled, the programs end 1600 bytes below the end of the area, short of the
  // space the points take.
  EXPECT_EQ(ram_word(ram::kProgramEndWord), ram::kProgramAreaEnd - 1600);
}

}  // namespace
}  // namespace vexa
