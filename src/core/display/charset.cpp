/*
 * Guards the table lookup: codes from ch::kCount up yield "".
 */
#include "core/display/charset.h"

#include "core/display/charset_utf8.h"

namespace vexa {

const char* char_utf8(uint8_t code) { return code < ch::kCount ? ch::kUtf8[code] : ""; }

}  // namespace vexa
