// log10, 10^x and x^y where the exact result lies close to half a unit of the 13th digit.
// Each expected value is the exact value rounded half up to 13 digits (worked out to 60
// digits, shown to 20 in the comment): a change in the number or the order of the digit steps
// (the doublings of the logarithm, the factors of the reconstruction) moves the last digit.
#include <gtest/gtest.h>

#include "core/real/logarithm.h"
#include "function_case.h"

namespace vexa {
namespace {

class RoundingBoundary : public test::ElementaryTest {};

TEST_F(RoundingBoundary, ResultsNextToAHalfAreTheExactValueRounded) {
  struct Case {
    void (*op)();
    const char* x;
    const char* y;
    const char* expected;
  };
  const Case cases[] = {
      {real_log10, "1.17301E-28", nullptr, "-2.793069828548E1"},  // -2.7930698285475001862E+1
      {real_pow, "1.1684731E-1", "-5.14807674139E1", "9.993183953178E47"},  // 9.9931839531780034148E+47
      {real_pow, "1.061565519893E3", "1.6789991057E1", "6.391749973829E50"},  // 6.3917499738293208436E+50
      {real_pow, "1.17179E-1", "5.74727001E1", "3.049882341412E-54"},  // 3.0498823414116257048E-54
      {real_pow, "1.17901634915E7", "-5.12420E0", "5.809223699333E-37"},  // 5.8092236993325968297E-37
      {real_pow, "1.060190190408E7", "9.92707462E-1", "9.422169296621E6"},  // 9.4221692966206090827E+6
      {real_pow, "1.2491614E-16", "2.1402E0", "9.195662704056E-35"},  // 9.1956627040560842762E-35
      {real_pow, "1.20830E2", "2.9258E1", "8.322802350096E60"},  // 8.3228023500958434296E+60
      {real_pow, "1.179177893E-10", "-3.460638212087E0", "2.283873058307E34"},  // 2.2838730583066010054E+34
      {real_pow, "1.12865718245E-17", "1.144029387616E0", "4.089149041232E-20"},  // 4.0891490412324302467E-20
      {real_pow, "1.18880E-4", "-4.7391888E0", "3.988415847834E18"},  // 3.9884158478336296235E+18
      {real_pow, "1.1514787526E4", "-2.291099163112E1", "8.966013878453E-94"},  // 8.9660138784526554210E-94
      {real_pow10, "3.6028960142E-1", nullptr, "2.292395785874E0"},  // 2.2923957858735212479E+0
      {real_pow10, "3.008E-2", nullptr, "1.071716704569E0"},  // 1.0717167045685261411E+0
      {real_pow10, "-3.879007E-3", nullptr, "9.911080258371E-1"},  // 9.9110802583705746781E-1
      {real_pow10, "5.48E-4", nullptr, "1.001262613057E0"},  // 1.0012626130565115967E+0
      {real_pow10, "-3.09E-7", nullptr, "9.999992885015E-1"},  // 9.9999928850145938005E-1
      {real_pow10, "1.789838809E0", nullptr, "6.163661913957E1"},  // 6.1636619139565511294E+1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(test::run_op(c.op, c.x, c.y), test::expected_text(c.expected)) << c.x << (c.y ? " ^ " : "") << (c.y ? c.y : "");
  }
}

}  // namespace
}  // namespace vexa
