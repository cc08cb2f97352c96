// Runs shell code in-process on a headless PC fed from a key script, in a temporary
// working directory (shutdown writes VEXA.MEM there).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "hosts/headless/headless_pc.h"

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Installs a fresh PC with this script and a shell in the calculator view, as after
  // start-up, over a freshly reset memory; `compute_budget` is the PC's (0: none), and
  // `screen_seen` whether it shows the screen while the calculator computes.
  void start(const std::string& script, bool mouse = true, long compute_budget = 0,
             bool screen_seen = true);
  // Lets the PC deliver its next n scripted steps without anyone reading them.
  void deliver(int n);

  std::unique_ptr<vexa::headless::HeadlessPc> pc_;
  std::filesystem::path dir_, old_dir_;
};
