// The backups of a refused memory file across exits cut short: an exit killed between keeping
// VEXA.MEM as VEXA.BK1 (a second name of the same file) and replacing it leaves both names on
// one file. The next exit finds the file already kept and keeps it no second time, so the
// older backups stay where they are.
#include "shared_files.h"

namespace vexa::test {

TEST(Backups, AFileKeptAlreadyIsNotKeptAgain) {
  RunDir dir;
  const Bytes refused(8192, 0x42);
  dir.write("VEXA.MEM", refused);
  for (int k = 2; k <= 9; ++k)
    dir.write("VEXA.BK" + std::to_string(k), Bytes(10, static_cast<uint8_t>(k)));
  // What an exit cut short after the second name leaves, three times over.
  for (int cut = 0; cut < 3; ++cut) {
    fs::remove(dir.path() / "VEXA.BK1");
    fs::create_hard_link(dir.path() / "VEXA.MEM", dir.path() / "VEXA.BK1");
  }
  RunResult r = dir.run("{Enter}{F10}");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(dir.read("VEXA.BK1"), refused);
  for (int k = 2; k <= 9; ++k)
    EXPECT_EQ(dir.read("VEXA.BK" + std::to_string(k)), Bytes(10, static_cast<uint8_t>(k))) << k;
  EXPECT_EQ(dir.read("VEXA.MEM").size(), 8192u);
  EXPECT_NE(dir.read("VEXA.MEM"), refused);
  // The next refused file is kept as ever: the others move up, the oldest goes.
  dir.write("VEXA.MEM", Bytes(8192, 0x43));
  ASSERT_EQ(dir.run("{Enter}{F10}").status, 0);
  EXPECT_EQ(dir.read("VEXA.BK1"), Bytes(8192, 0x43));
  EXPECT_EQ(dir.read("VEXA.BK2"), refused);
  EXPECT_EQ(dir.read("VEXA.BK9"), Bytes(10, 8));
}

}  // namespace vexa::test
