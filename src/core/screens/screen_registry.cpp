// The twelve screens by context number.
#include "core/screens/error_menu.h"
#include "core/screens/function_editor.h"
#include "core/screens/graph_screen.h"
#include "core/screens/home_screen.h"
#include "core/screens/key_loop.h"
#include "core/screens/matrix_editor.h"
#include "core/screens/menu_screen.h"
#include "core/screens/mode_screen.h"
#include "core/screens/program_editor.h"
#include "core/screens/program_input.h"
#include "core/screens/range_editor.h"
#include "core/screens/screen.h"
#include "core/screens/stat_editor.h"
#include "core/screens/zoom_factor_editor.h"

namespace vexa {
namespace {

// Finds a screen by using its context number as an array index, so the order of the entries is
// what ties a context to its handlers. The key loop's context numbers and this order must change
// together.
const Screen* const kScreens[ctx::kCount] = {
    /*  0 */ &kHomeScreen,
    /*  1 */ &kGraphScreen,
    /*  2 */ &kProgramEditorScreen,
    /*  3 */ &kFunctionEditorScreen,
    /*  4 */ &kRangeEditorScreen,
    /*  5 */ &kZoomFactorScreen,
    /*  6 */ &kStatEditorScreen,
    /*  7 */ &kMatrixEditorScreen,
    /*  8 */ &kModeScreen,
    /*  9 */ &kErrorMenuScreen,
    /* 10 */ &kProgramInputScreen,
    /* 11 */ &kMenuScreen,
};

}  // namespace

// The index is not checked, so the context must be below ctx::kCount. Raising that count without
// adding an entry leaves a null pointer here.
const Screen& screen_for(uint8_t context) { return *kScreens[context]; }

}  // namespace vexa
