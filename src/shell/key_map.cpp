#include "shell/key_map.h"

namespace vexa {

int map_pc_key(int, bool) { return kNoKey; }
int apply_shift(int pos) { return pos; }
int lookup_key_code(int) { return 0; }
int hit_test_face(int, int) { return kNoKey; }
int key_position_by_name(const char*, View) { return kNoKey; }

}  // namespace vexa
