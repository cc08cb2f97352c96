// Program identifiers and the names of the files the utilities write: "VEXA_1.PRG",
// "VEXA_1.TIF" and "VEXA_1.EPS" with the identifier in place of the 1.
#pragma once
#include <string>

namespace vexa {

inline constexpr char kThetaIdentifier = '@';

// '0'-'9' for slots 0-9, 'A'-'Z' for 10-35, '@' (theta) for 36; 0 for other slots.
char program_identifier(int slot);
// The inverse; -1 for any other character.
int slot_of_identifier(char identifier);

// The file name for an identifier and an extension ("PRG", "TIF", "EPS").
std::string utility_file_name(char identifier, const char* extension);

}  // namespace vexa
