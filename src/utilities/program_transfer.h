// PROGRAM FILES: items 19 and 20 of the utility screen move one program between a program
// slot and its file VEXA_x.PRG in the current directory.
#pragma once

namespace vexa {

// Item 19: reads VEXA_x.PRG, checks it and puts its program into slot x. Memory changes only
// after every check has passed and the user has agreed to replace a program.
void load_program_file();
// Item 20: writes slot x's program as VEXA_x.PRG.
void save_program_file();

}  // namespace vexa
