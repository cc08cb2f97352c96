// The four handler tables of the 12 contexts, and the cursor drawing of the screens that own
// a cursor of their own.
#include "core/display/contexts.h"
#include "core/display/cursor.h"
#include "core/display/error_menu.h"
#include "core/display/function_editor.h"
#include "core/display/home_screen.h"
#include "core/display/menu_screen.h"
#include "core/display/mode_screen.h"
#include "core/display/placeholder_screens.h"
#include "core/display/range_editor.h"
#include "core/display/zoom_factor_editor.h"

namespace vexa {

const ContextHandler kSuspendHandlers[ctx::kCount] = {
    /*  0 home          */ home_suspend,
    /*  1 graph         */ placeholder_suspend,
    /*  2 program editor*/ placeholder_suspend,
    /*  3 Y= editor     */ function_editor_suspend,
    /*  4 RANGE editor  */ range_editor_suspend,
    /*  5 zoom factors  */ zoom_factor_suspend,
    /*  6 stat editor   */ placeholder_suspend,
    /*  7 matrix editor */ placeholder_suspend,
    /*  8 MODE screen   */ mode_screen_suspend,
    /*  9 error menu    */ error_menu_suspend,
    /* 10 program input */ placeholder_suspend,
    /* 11 menu          */ error_menu_suspend,
};

const ContextHandler kLeaveHandlers[ctx::kCount] = {
    /*  0 home          */ home_leave,
    /*  1 graph         */ placeholder_leave,
    /*  2 program editor*/ placeholder_leave,
    /*  3 Y= editor     */ function_editor_leave,
    /*  4 RANGE editor  */ range_editor_leave,
    /*  5 zoom factors  */ zoom_factor_leave,
    /*  6 stat editor   */ placeholder_leave,
    /*  7 matrix editor */ placeholder_leave,
    /*  8 MODE screen   */ mode_screen_leave,
    /*  9 error menu    */ error_menu_leave,
    /* 10 program input */ placeholder_leave,
    /* 11 menu          */ error_menu_leave,
};

const ContextHandler kEnterHandlers[ctx::kCount] = {
    /*  0 home          */ home_enter,
    /*  1 graph         */ placeholder_enter,
    /*  2 program editor*/ placeholder_enter,
    /*  3 Y= editor     */ function_editor_enter,
    /*  4 RANGE editor  */ range_editor_enter,
    /*  5 zoom factors  */ zoom_factor_enter,
    /*  6 stat editor   */ placeholder_enter,
    /*  7 matrix editor */ placeholder_enter,
    /*  8 MODE screen   */ mode_screen_enter,
    /*  9 error menu    */ overlay_enter,
    /* 10 program input */ placeholder_enter,
    /* 11 menu          */ overlay_enter,
};

const KeyHandler kKeyHandlers[ctx::kCount] = {
    /*  0 home          */ home_key,
    /*  1 graph         */ placeholder_key,
    /*  2 program editor*/ placeholder_key,
    /*  3 Y= editor     */ function_editor_key,
    /*  4 RANGE editor  */ range_editor_key,
    /*  5 zoom factors  */ zoom_factor_key,
    /*  6 stat editor   */ placeholder_key,
    /*  7 matrix editor */ placeholder_key,
    /*  8 MODE screen   */ mode_screen_key,
    /*  9 error menu    */ error_menu_key,
    /* 10 program input */ placeholder_key,
    /* 11 menu          */ menu_key,
};

const ScreenCursorHooks kScreenCursorHooks = {
    /* graph_blink  */ placeholder_graph_cursor,
    /* graph_steady */ placeholder_graph_cursor,
    /* mode_choice  */ mode_draw_current_choice,
};

}  // namespace vexa
