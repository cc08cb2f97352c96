// Operations whose modules are still being written: dispatching to one raises error 0x86.
#pragma once

namespace vexa::eval {

[[noreturn]] void operation_unavailable();

}  // namespace vexa::eval
