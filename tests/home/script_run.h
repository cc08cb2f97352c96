// Runs the vexa executable on a key script in a temporary directory and reads back the RAM
// image it saved, with the text the LCD shows read from its pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::test {

struct ScriptResult {
  int status = -1;
  std::vector<uint8_t> ram;  // the RAM image at the script's end ({ram} output)
};

// Runs the keys after a cold start (the first key answers the new-file prompt, the second
// takes the start message away) and returns the RAM image at the last key wait.
ScriptResult run_keys(const std::string& keys);
// Two runs in the same directory: the first as above, ending with the normal shutdown that
// saves VEXA.MEM; the second a warm start from that file, then `second` keys.
ScriptResult run_keys_twice(const std::string& first, const std::string& second);

// Text row `row` of the LCD in `ram`, read cell by cell against the font (inverse cells too);
// a cell that matches no glyph reads as "?".
std::string lcd_row_text(const std::vector<uint8_t>& ram, int row);
// Text row `row` of the text shadow.
std::string shadow_row_text(const std::vector<uint8_t>& ram, int row);

}  // namespace vexa::test
