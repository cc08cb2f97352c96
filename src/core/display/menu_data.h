// The menus as constant data. A menu is its submenu count followed by its submenus; a submenu
// is its item count, its title (a message number), its prefix token (0 = none) and the item
// tokens. Choosing an item hands the prefix (if any) and then the item to the screen below.
#pragma once
#include <cstdint>

namespace vexa {

namespace menu_id {
inline constexpr int kMode = 0;         // MODE in the program editor
inline constexpr int kZoom = 1;
inline constexpr int kDraw = 2;
inline constexpr int kMath = 3;
inline constexpr int kTest = 4;
inline constexpr int kYVars = 5;
inline constexpr int kVars = 6;
inline constexpr int kMatrix = 7;
inline constexpr int kStat = 8;
inline constexpr int kReset = 9;
inline constexpr int kPrgm = 10;
inline constexpr int kPrgmEditor = 11;  // PRGM in the program editor
inline constexpr int kKeyMenuCount = 12;
// The small menus that no menu key opens.
inline constexpr int kErrorGoTo = 12;   // go to the error, QUIT
inline constexpr int kErrorQuit = 13;   // QUIT only
inline constexpr int kEraseConfirm = 14;
inline constexpr int kCount = 15;
}  // namespace menu_id

// Byte offsets inside a submenu record (in the constant data and in its RAM copy).
inline constexpr int kSubmenuItemCount = 0;
inline constexpr int kSubmenuTitle = 1;
inline constexpr int kSubmenuPrefix = 2;
inline constexpr int kSubmenuItems = 3;
inline constexpr int kSubmenuHeader = 3;
inline constexpr int kMenuMaxItems = 37;
inline constexpr int kMenuMaxSubmenus = 5;

// The definition of menu `id` (0 .. menu_id::kCount - 1): submenu count, then the submenus.
const uint8_t* menu_definition(int id);
// Size in bytes of the submenu record that starts at `sub`.
inline int submenu_size(const uint8_t* sub) { return kSubmenuHeader + sub[kSubmenuItemCount]; }

}  // namespace vexa
